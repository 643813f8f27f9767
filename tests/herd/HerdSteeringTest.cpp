// Herd steering: the bounded step of a follower or the leader towards its place, and the
// jitter of the wander component that rides on top of a follower's step.
#include <gtest/gtest.h>

#include <vector>

#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "herd/HerdInstinct.h"
#include "herd/WanderAroundPoint.h"
#include "tests/support/GameWorldTest.h"

namespace {

constexpr float kDt = engine::Time::kPhysicsStep;

class HerdSteeringTest : public GameWorldTest {
 protected:
  // One physics step; nothing moves the objects, so every step starts from the same place.
  void Step() { world.RunFrame(kDt); }

};

}  // namespace

TEST_F(HerdSteeringTest, StepTowardsThePlaceIsTwoPercentCappedAsymmetrically) {
  struct Case {
    const char* what;
    engine::Vec2 zombie;  // the place is (0, 0): the parent at (-0.7, 0.7) plus (0.7, -0.7)
    engine::Vec2 expected;
  };
  const std::vector<Case> cases = {
      {"1 ahead moves back by the backward cap", {-1, 0}, {0.01f, 0}},
      {"1 behind closes 2 %", {1, 0}, {-0.02f, 0}},
      {"3 behind is capped forward", {3, 0}, {-0.025f, 0}},
      {"0.4 ahead closes 2 % backward, under the cap", {-0.4f, 0}, {0.008f, 0}},
      {"2 above is capped vertically", {0, 2}, {0, -0.025f}},
      {"0.5 below closes 2 % upward", {0, -0.5f}, {0, 0.01f}},
      {"at its place it stays", {0, 0}, {0, 0}},
  };
  engine::SceneObject* parent = world.CreateObject("Parent");
  parent->SetPosition({-0.7f, 0.7f, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SceneObject* zombie = world.CreateObject("Zombie");
    zombie->SetPosition(c.zombie);
    auto* instinct = zombie->AddComponent<HerdInstinct>();
    instinct->SetTarget(parent, 0.7f, -0.7f);
    Step();
    EXPECT_NEAR(instinct->Offset.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(instinct->Offset.y, c.expected.y, 1e-6f);
    engine::Destroy(zombie);
  }
}

TEST_F(HerdSteeringTest, LeaderSteersOnlyItsXTowardsTheAbsoluteTarget) {
  engine::SceneObject* leader = world.CreateObject("Leader");
  leader->SetPosition({-3, 1.5f, 0});
  auto* instinct = leader->AddComponent<HerdInstinct>();
  leader->AddComponent<WanderAroundPoint>();
  instinct->SetTarget(nullptr, -3.7f, 4);
  for (int i = 0; i < 150; ++i) {  // long enough for the jitter to have started
    Step();
    ASSERT_NEAR(instinct->Offset.x, -0.014f, 1e-6f) << "step " << i;
    ASSERT_EQ(instinct->Offset.y, 0) << "step " << i;
  }
}

TEST_F(HerdSteeringTest, FollowerAddsTheJitterOfItsWanderComponentOnly) {
  engine::SceneObject* parent = world.CreateObject("Parent");
  engine::SceneObject* plain = world.CreateObject("Plain");
  engine::SceneObject* jittery = world.CreateObject("Jittery");
  auto* plainInstinct = plain->AddComponent<HerdInstinct>();
  auto* jitteryInstinct = jittery->AddComponent<HerdInstinct>();
  engine::Random::InjectValues({0});  // the jitter starts on the first step
  auto* wander = jittery->AddComponent<WanderAroundPoint>();
  plainInstinct->SetTarget(parent, 0, 0);
  jitteryInstinct->SetTarget(parent, 0, 0);
  engine::Random::InjectValues({0.6f, 0.5f});  // UP, a leg of 0.03
  Step();                                      // the jitter picks its direction
  Step();                                      // and makes its first step, which the instinct reads on the next step
  Step();
  EXPECT_EQ(plainInstinct->Offset.x, 0);
  EXPECT_EQ(plainInstinct->Offset.y, 0);
  EXPECT_NEAR(jitteryInstinct->Offset.y, 0.5f * kDt, 1e-6f);
  EXPECT_EQ(jitteryInstinct->Offset.x, 0);
  EXPECT_EQ(wander->Offset.y, 0.5f * kDt);
}

TEST_F(HerdSteeringTest, ExcursionGoesOutByItsLegAndBackInAsManySteps) {
  struct Case {
    float directionDraw;
    engine::Vec3 unit;  // the direction of the outward leg
  };
  // LEFT moves along +x, as its steps are written; the others as named.
  const std::vector<Case> cases = {{0.1f, {1, 0, 0}}, {0.3f, {-1, 0, 0}}, {0.6f, {0, 1, 0}}, {0.9f, {0, -1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directionDraw);
    engine::SceneObject* object = world.CreateObject("Wanderer");
    engine::Random::InjectValues({0});
    auto* wander = object->AddComponent<WanderAroundPoint>();
    engine::Random::InjectValues({c.directionDraw, 1.0f});  // the longest leg, 0.05
    const float leg = 0.05f;
    const float step = 0.5f * kDt;
    Step();  // picks
    engine::Vec3 out;
    int outSteps = 0, backSteps = 0;
    engine::Vec3 back;
    for (int i = 0; i < 100; ++i) {
      Step();
      if (engine::Vec3::Dot(wander->Offset, c.unit) > 0) {
        out += wander->Offset;
        ++outSteps;
      } else {
        back += wander->Offset;
        ++backSteps;
        if (backSteps == outSteps) break;
      }
    }
    const float outDistance = engine::Vec3::Dot(out, c.unit);
    EXPECT_GE(outDistance, leg - 1e-6f);
    EXPECT_LE(outDistance, leg + step + 1e-6f);
    EXPECT_EQ(backSteps, outSteps);
    EXPECT_NEAR(engine::Vec3::Dot(back, c.unit), -outDistance, 1e-6f);
    // Idle again: the last step of the way back keeps pushing.
    Step();
    EXPECT_NEAR(engine::Vec3::Dot(wander->Offset, c.unit), -step, 1e-6f);
    engine::Destroy(object);
  }
}
