// The scripted scenes' protocol with the game: the self-running intro acts on its triggers in
// order whatever order they came in, logs every trigger, and a skipped intro of the other kind
// hands its start graphic to the level without saying it is done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/anim/StateMachineAnimator.h"
#include "tests/support/GameWorldTest.h"
#include "world/AnimatorSetter.h"
#include "world/GenericIntroAnimation.h"

namespace {

constexpr float kDt = engine::Time::kPhysicsStep;

class LevelAnimationTest : public GameWorldTest {
 protected:
  // Instantiates a shipped level tile at the origin, or returns null when its template does not
  // load.
  engine::SceneObject* Tile(const std::string& name) {
    auto tmpl = engine::Template::Load("Prefabs/Bonetide/LevelTiles/" + name);
    return tmpl ? tmpl->Instantiate(engine::Vec3{}) : nullptr;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(kDt);
  }
};

}  // namespace

TEST_F(LevelAnimationTest, AnAnnouncementBeforeTheStartIsActedOnRightAfterTheSceneStarts) {
  engine::SceneObject* tile = Tile("IntroAnimation1");
  ASSERT_NE(tile, nullptr);
  auto* intro = tile->GetComponentInChildren<GenericIntroAnimation>();
  auto* animator = tile->FindChild("Scene")->GetComponent<engine::StateMachineAnimator>();
  ASSERT_NE(tile->FindChild("Scene/Zombie/Zombie1_1"), nullptr);  // the figure in the herd's shape
  int started = 0;
  intro->OnStart.Subscribe([&](ILevelAnimation*) { ++started; });
  std::vector<std::string> logged;
  // The sink writes to a local vector by reference, so it has to be removed before that vector
  // goes out of scope.
  engine::SetLogSink([&](std::string_view line) { logged.emplace_back(line); });
  // Trigger 1 arrives before trigger 0, and no frame runs in between. All three are logged at
  // once, in the order they came, but acting on them waits for the frames below.
  intro->OnTrigger(1);
  intro->OnTrigger(0);
  intro->OnTrigger(7);
  engine::SetLogSink(nullptr);
  EXPECT_EQ(logged, (std::vector<std::string>{"Trigger:1", "Trigger:0", "Trigger:7"}));
  Run(1);
  // One step per frame: the first frame acts on trigger 0 and sets the animator going, the second
  // acts on trigger 1 and raises OnStart. The order of arrival does not matter.
  EXPECT_TRUE(animator->GetBool("start"));
  EXPECT_EQ(started, 0);
  Run(1);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(intro->State(), GenericIntroAnimation::STATE::TOLD_GAME);
}

TEST_F(LevelAnimationTest, TheSelfRunningIntroTellsTheGameOnlyAtItsSecondTriggerAndEndsThroughItsClip) {
  engine::SceneObject* tile = Tile("IntroAnimation1");
  auto* intro = tile->GetComponentInChildren<GenericIntroAnimation>();
  int started = 0, done = 0;
  intro->OnStart.Subscribe([&](ILevelAnimation*) { ++started; });
  intro->OnDone.Subscribe([&](ILevelAnimation*) { ++done; });
  intro->OnTrigger(0);
  // Ten frames with only trigger 0 show that the intro waits for trigger 1 and does not move on by
  // itself.
  Run(10);
  EXPECT_EQ(intro->State(), GenericIntroAnimation::STATE::STARTED);
  EXPECT_EQ(started, 0);
  intro->OnTrigger(1);
  Run(2);
  EXPECT_EQ(started, 1);
  // With the 12 frames before, this makes 202 frames of 0.02 s, or 4.04 s.
  Run(190);  // 4 s: the doomed pirate has started to swim
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(tile->FindChild("Scene/DoomedPirate")->GetComponent<engine::StateMachineAnimator>()->GetBool("swim"));
  Run(100);
  // No further trigger was sent, so the end comes from the running scene, and it is raised exactly
  // once.
  EXPECT_EQ(done, 1);
}

TEST_F(LevelAnimationTest, SkippingHandsTheStartGraphicToItsTileWithoutRaisingDone) {
  engine::SceneObject* level = world.CreateObject("Environment");
  engine::SceneObject* tile = Tile("IntroAnimation2");
  tile->SetParent(level);
  auto* setter = tile->GetComponentInChildren<AnimatorSetter>();
  int done = 0;
  setter->OnDone.Subscribe([&](ILevelAnimation*) { ++done; });
  setter->StartAnimation();
  ASSERT_NE(tile->FindChild("Scene/Zombie/Zombie1_1"), nullptr);
  setter->Skip();
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tile->FindChild("Scene/StartGraphic"), nullptr);
  engine::SceneObject* marker = tile->FindChild("StartGraphic");
  ASSERT_NE(marker, nullptr);
  tile->FindChild("Scene")->SetActive(false);  // as when play starts
  // The marker scrolls with its tile, not with the level's still container.
  const float x = marker->Position().x;
  tile->SetPosition(tile->Position() + engine::Vec3(2, 0, 0));
  EXPECT_FLOAT_EQ(marker->Position().x, x + 2);
  EXPECT_TRUE(marker->ActiveInHierarchy());
}
