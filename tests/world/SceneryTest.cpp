// Scenery components: the colour cycle's pace and order, the self-destruct time, a fence that
// stands still without a herd, and the objects that travel with the world.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Reflection.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/anim/StateMachineAnimator.h"
#include "tests/support/GameWorldTest.h"
#include "world/BackgroundColor.h"
#include "world/EnvironmentObject.h"
#include "world/EnvironmentSettings.h"
#include "world/Fence.h"
#include "world/SelfDestruct.h"

namespace {

constexpr float kDt = engine::Time::kPhysicsStep;

class SceneryTest : public GameWorldTest {
 protected:
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(kDt);
  }
};

}  // namespace

TEST_F(SceneryTest, TheColourCycleRaisesRedFromZeroToItsSecondTargetInAboutFiftyFiveSeconds) {
  auto* colour = world.CreateObject("Backdrop")->AddComponent<BackgroundColor>();
  Run(1);
  EXPECT_EQ(colour->Current(), (engine::Color{0, 0.2734375f, 0.6953125f, 1}));  // target colour 0
  // Colour 0 is reached at once: its six steps pass through to the next colour.
  Run(8);
  EXPECT_EQ(colour->State(), BackgroundColor::STATE::INCREASING_RED);
  int frames = 0;
  while (colour->State() == BackgroundColor::STATE::INCREASING_RED && frames < 5000) {
    Run(1);
    ++frames;
  }
  EXPECT_NEAR(frames * kDt, 0.13671875f / 0.0025f, 0.1f);
  EXPECT_EQ(colour->State(), BackgroundColor::STATE::DECREASING_BLUE);
  EXPECT_NEAR(colour->Current().b, 0.6953125f, 1e-6);  // only one channel moves at a time
}

TEST_F(SceneryTest, SelfDestructRemovesItsObjectInTheFirstFrameAtLeastItsTimeAfterItsFirstFrame) {
  engine::SceneObject* object = world.CreateObject("Splinter");
  object->AddComponent<SelfDestruct>();
  const engine::Ref<engine::SceneObject> ref(object);
  Run(150);  // 3 s after the first frame is frame 151
  EXPECT_TRUE(ref);
  Run(2);
  EXPECT_FALSE(ref);
}

TEST_F(SceneryTest, AFenceStandsStillWhileNoHerdIsThere) {
  const nlohmann::json json = {{"name", "Fence"},
                               {"components",
                                {{{"type", "StateMachineAnimator"}, {"speed", 1}},
                                 {{"type", "Fence"}, {"_animator", {{"ref", ".:StateMachineAnimator"}}}}}}};
  auto tmpl = engine::Template::FromJson(json, "fence.json");
  ASSERT_NE(tmpl, nullptr);
  auto* animator = tmpl->Instantiate(engine::Vec3{})->GetComponent<engine::StateMachineAnimator>();
  Run(2);
  EXPECT_EQ(animator->Speed(), 0);
}

TEST_F(SceneryTest, AnEnvironmentObjectTakesItsTilesPlaceMovesAndLeavesPastTheEndOfTheWorld) {
  engine::SceneObject* tile = world.CreateObject("Tile");
  tile->SetPosition({-3, 0, 0});
  engine::SceneObject* object = world.CreateObject("Rock");
  engine::SceneObject* graphic = world.CreateObject("Graphic", object);
  auto* renderer = graphic->AddComponent<engine::SpriteRenderer>();
  auto* environment = object->AddComponent<EnvironmentObject>();
  environment->Go(tile, -1, {0.5f, 0.5f, 0.7f, 1});
  EXPECT_EQ(renderer->GetColor(), (engine::Color{0.5f, 0.5f, 0.7f, 1}));
  EnvironmentSettings::Distance = 0.5f;
  Run(2);  // LIMBO, then IDLE takes the tile's place
  EXPECT_EQ(object->Position().x, -3);
  EXPECT_FALSE(environment->Move());
  EXPECT_FALSE(environment->Move());
  EXPECT_FLOAT_EQ(object->Position().x, -2);
  EXPECT_FALSE(environment->Move());  // at -1.5
  EXPECT_FALSE(environment->Move());  // exactly at the end stays
  EXPECT_TRUE(environment->Move());
  EXPECT_EQ(environment->State(), EnvironmentObject::STATE::DESTROYED);
  EnvironmentSettings::Distance = 0;
}
