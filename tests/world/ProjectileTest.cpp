// Bullets and bombs: the bullet's flight, stall rule and lifetime; the bomb's arch, delay,
// growing blast that hides its picture and goes, and the push of its blast on cells.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics2d/CircleCollider2D.h"
#include "engine/volumes/SphereVolume.h"
#include "tests/herd/CombatWorld.h"
#include "world/Bomb.h"
#include "world/Bullet.h"

using nlohmann::json;

namespace {

class ProjectileWorld : public CombatWorld {
 protected:
  engine::SceneObject* Shot(json speed) {
    return Make({{"name", "Shot"}, {"components", {{{"type", "Bullet"}, {"_speed", speed}}}}});
  }
  engine::SceneObject* ThrownBomb(engine::Vec3 at = {}) {
    return engine::Template::Load("Prefabs/Bonetide/Bomb")->Instantiate(at);
  }
  static float X(engine::SceneObject* o) { return o->Position().x; }
};

struct StallCase {
  const char* name;
  float frame;
  float moved;
};
void PrintTo(const StallCase& c, std::ostream* os) { *os << c.name; }

class BulletFrames : public ProjectileWorld, public ::testing::WithParamInterface<StallCase> {};

TEST_P(BulletFrames, FliesAlongItsAxesExceptInAStalledFrame) {
  engine::SceneObject* shot = Shot({-3, 0, 0});
  world.RunFrame(0.02f);
  const float x = X(shot);
  world.RunFrame(GetParam().frame);
  EXPECT_NEAR(X(shot) - x, GetParam().moved, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Frames, BulletFrames,
                         ::testing::Values(StallCase{"ATenthOfASecond", 0.1f, -0.3f},
                                           StallCase{"JustUnderTheStall", 0.49f, -1.47f},
                                           StallCase{"HalfASecondStalls", 0.5f, 0},
                                           StallCase{"ALongerStall", 0.6f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectileWorld, ABulletGoesInTheFirstFrameItsLifetimeHasPassed) {
  engine::Ref<engine::SceneObject> shot = Shot({1, 0, 0});
  Run(499);
  EXPECT_TRUE(shot);
  Run(2);  // ten seconds since it was made, give or take the rounding of frame times
  EXPECT_FALSE(shot);
}

TEST_F(ProjectileWorld, ABombArchesForwardLiesStillExplodesAndGoes) {
  EnvironmentSettings::Speed = 0;
  engine::Ref<engine::SceneObject> bomb = ThrownBomb();
  Bomb* b = bomb->GetComponent<Bomb>();
  float top = 0;
  int frames = 0;
  while (b->State() != Bomb::STATE::DELAYING && frames < 200) {
    Run(1);
    ++frames;
    top = std::max(top, bomb->Position().y);
  }
  // One second of arch at 2 + 1 units per second; it rises by the amplitude and lands level.
  EXPECT_NEAR(frames, 52, 2);
  EXPECT_NEAR(X(bomb.Get()), 3, 0.1f);
  EXPECT_NEAR(top, 1, 0.01f);
  EXPECT_NEAR(bomb->Position().y, 0, 0.1f);
  const engine::Vec3 landed = bomb->Position();
  Run(45);
  EXPECT_EQ(bomb->Position(), landed);
  EXPECT_EQ(b->State(), Bomb::STATE::DELAYING);
  Run(10);
  ASSERT_EQ(b->State(), Bomb::STATE::EXPLODING);
  EXPECT_TRUE(bomb->FindChild("Push")->ActiveSelf());
  EXPECT_TRUE(bomb->FindChild("Damage")->ActiveSelf());
  EXPECT_EQ(bomb->FindChild("Damage")->Tag(), "WEAPON_BOMB");
  EXPECT_NE(bomb->FindChild("Explosion"), nullptr);

  // The blast picture grows with the damage sphere and hides once the sphere is full.
  auto* damage = bomb->FindChild("Damage")->GetComponent<engine::SphereVolume>();
  engine::SceneObject* sprite = bomb->FindChild("Blast");
  float lastScale = sprite->LocalScale().x;
  while (damage->Radius() < b->BlastRange) {
    Run(1);
    EXPECT_GT(sprite->LocalScale().x, lastScale);
    lastScale = sprite->LocalScale().x;
  }
  Run(1);
  EXPECT_FALSE(sprite->ActiveSelf());
  while (bomb && b->State() != Bomb::STATE::DONE) Run(1);
  ASSERT_TRUE(bomb);
  EXPECT_FALSE(bomb->FindChild("Push")->ActiveSelf());
  Run(1);
  EXPECT_FALSE(bomb) << "destroyed one frame after it is done";
}

TEST_F(ProjectileWorld, ABombDriftsWithTheWorld) {
  EnvironmentSettings::Speed = 1;
  engine::SceneObject* bomb = ThrownBomb();
  Run(60);  // landed and waiting
  const float x = X(bomb);
  Run(10);
  EXPECT_NEAR(X(bomb) - x, 0.2f, 1e-4);
}

TEST_F(ProjectileWorld, TheBlastPushesCellsAwayFromItsCentre) {
  EnvironmentSettings::Speed = 0;
  // Enemies: the damage sphere spares them, so only the push moves them.
  Cell* near = MakeCell("Near", {{"Group", 2}}, {3.4f, 0.3f}, 9);
  Cell* far = MakeCell("Far", {{"Group", 2}}, {8, 0}, 9);
  near->WakeUp();
  far->WakeUp();
  ThrownBomb();
  Run(110);
  ASSERT_TRUE(near->IsActive());
  const engine::Vec3 before = near->Object().Position();
  Run(20);
  const engine::Vec3 after = near->Object().Position();
  EXPECT_GT(after.x, before.x + 0.05f);  // away from the blast at x = 3
  EXPECT_GT(after.y, before.y);
  EXPECT_EQ(far->Object().Position(), (engine::Vec3{8, 0, 0}));
}

}  // namespace
