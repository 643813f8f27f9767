// Destructibles: damage from the hitter's mass and the herd's size, which hits count, the
// destruction in the frame after the health is gone, the payout walk over the reward table,
// and the destroy effect placed beside the holder.
#include "world/DestructableObject.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/volumes/BoxVolume.h"
#include "herd/Cell.h"
#include "tests/support/GameWorldTest.h"
#include "world/EffectManager.h"

namespace {

constexpr float kDt = engine::Time::kPhysicsStep;

// One hit: the hitter's mass, the size of the herd and whether it burns, with the damage expected
// from them.
struct DamageCase {
  const char* name;
  float mass;
  int herdSize;
  bool burning;
  float damage;
};
// GoogleTest finds this by argument lookup and prints the case's name in its messages; without it
// the struct would be shown as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DestructibleHitDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DestructibleHitDamage, GrowsWithMassHerdAndFire) {
  const DamageCase& c = GetParam();
  DestructableObject::SetHerdDamageMultiplier(c.herdSize);
  EXPECT_FLOAT_EQ(DestructableObject::HitDamage(c.mass, c.burning), c.damage);
  // The multiplier is static, so it goes back to that of a herd of one before other tests run.
  DestructableObject::SetHerdDamageMultiplier(1);
}

// Mass alone gives mass / 20, so 100 makes 5 and 200 makes 10. A herd of 11 doubles the 5 to 10,
// and fire doubles that again to 20.
INSTANTIATE_TEST_SUITE_P(Cases, DestructibleHitDamage,
                         ::testing::Values(DamageCase{"Mass100Alone", 100, 1, false, 5},
                                           DamageCase{"Mass100HerdOf11", 100, 11, false, 10},
                                           DamageCase{"Mass100HerdOf11Burning", 100, 11, true, 20},
                                           DamageCase{"Mass200Alone", 200, 1, false, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RollCase {
  const char* name;
  std::vector<int> reward;
  float roll;
  int coins;
};
void PrintTo(const RollCase& c, std::ostream* os) { *os << c.name; }

class DestructibleRewardWalk : public ::testing::TestWithParam<RollCase> {};

TEST_P(DestructibleRewardWalk, PaysTheFirstNonZeroSlotTheRollFallsInto) {
  const RollCase& c = GetParam();
  // RewardForRoll needs nothing but the Reward table, so the object can stand on the stack without
  // a world.
  DestructableObject object;
  object.Reward = c.reward;
  EXPECT_EQ(object.RewardForRoll(c.roll), c.coins);
}

// A slot takes the rolls from its lower sum up to, but not including, its upper one. With {2, 3,
// 5} a roll of 0.64 pays 2 and 0.65 already pays 3; 0.95 falls into the last slot, and 1.0 is past
// them all and pays 0. With a zero in the first slot, a roll of 0.1 pays the 3 of the next one.
INSTANTIATE_TEST_SUITE_P(Cases, DestructibleRewardWalk,
                         ::testing::Values(RollCase{"FirstSlot", {2, 3, 5}, 0.0f, 2},
                                           RollCase{"JustBelowTheFirstSum", {2, 3, 5}, 0.64f, 2},
                                           RollCase{"FirstSumStartsTheSecondSlot", {2, 3, 5}, 0.65f, 3},
                                           RollCase{"LastSlot", {2, 3, 5}, 0.95f, 5},
                                           RollCase{"TheWholeSumPaysNothing", {2, 3, 5}, 1.0f, 0},
                                           RollCase{"AnEmptySlotIsSkipped", {0, 3, 5}, 0.1f, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A holder with its destructible child under a container, an effect manager and a zombie
// whose claw and sword volumes do the hitting.
class DestructibleInWorld : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    DestructableObject::SetHerdDamageMultiplier(1);
    world.CreateObject("Effects")->AddComponent<EffectManager>();
    // Rock is the holder that gets destroyed; its child Hit has the volume and the destructible.
    // Container stays behind, so a test can look there for what was spawned in the rock's place.
    // The health of 10 is two claw hits of 5.
    const nlohmann::json json = {
        {"name", "Container"},
        {"children",
         {{{"name", "Rock"},
           {"position", {1, -2}},
           {"components", {{{"type", "ClipPlayer"}, {"clip", {{"resource", "Clips/HitWobble"}}}}}},
           {"children",
            {{{"name", "Graphic"}},
             {{"name", "Hit"},
              {"components",
               {{{"type", "BoxVolume"}, {"size", {1, 1, 1}}},
                {{"type", "DestructableObject"},
                 {"_health", 10},
                 {"DestroyEffect", "WOOD_HIT"},
                 {"_animation", {{"ref", "Rock:ClipPlayer"}}}}}}}}}}}}};
    std::vector<std::string> errors;
    auto tmpl = engine::Template::FromJson(json, "rock.json", &errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    container = tmpl->Instantiate(engine::Vec3{});
    destructible = container->FindChild("Rock/Hit")->GetComponent<DestructableObject>();
    auto zombieTemplate = engine::Template::Load("Prefabs/Bonetide/ZombieCell");
    // Four units to the left of the rock: the tests deliver their hits by calling OnVolumeBegin
    // themselves instead of letting the volumes meet.
    zombie = zombieTemplate->Instantiate(engine::Vec3{-3, 0, 0});
    claw = zombie->FindChild("Graphic/Claw")->GetComponent<engine::BoxVolume>();
    Run(8);  // the effect manager has made its pools
  }
  void TearDown() override {
    DestructableObject::SetHerdDamageMultiplier(1);
    GameWorldTest::TearDown();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(kDt);
  }
  engine::SceneObject* container = nullptr;
  engine::SceneObject* zombie = nullptr;
  engine::BoxVolume* claw = nullptr;
  DestructableObject* destructible = nullptr;
};

}  // namespace

TEST_F(DestructibleInWorld, OnlyClawsAndTaggedSwordsOfACellHurt) {
  engine::SceneObject* stick = world.CreateObject("Stick");
  stick->SetLayer(DestructableObject::kSwordLayer);  // a sword layer without the zombie tag
  // The layer by itself must not count as a hit, so the health stays at the full 10.
  destructible->OnVolumeBegin(*stick->AddComponent<engine::BoxVolume>());
  EXPECT_FLOAT_EQ(destructible->Health(), 10);
  destructible->OnVolumeBegin(*claw);
  EXPECT_FLOAT_EQ(destructible->Health(), 5);  // mass 100 / 20
  // Made under the zombie, because the damage comes from the mass of the cell that holds the
  // sword: 100 / 20 = 5 takes the remaining health to 0.
  engine::SceneObject* sword = world.CreateObject("Sword", zombie);
  sword->SetLayer(DestructableObject::kSwordLayer);
  sword->SetTag(DestructableObject::kSwordTag);
  destructible->OnVolumeBegin(*sword->AddComponent<engine::BoxVolume>());
  EXPECT_FLOAT_EQ(destructible->Health(), 0);
}

TEST_F(DestructibleInWorld, AHitPlaysTheAnimationAndFurtherHitsDuringItDoNotRestartIt) {
  destructible->OnVolumeBegin(*claw);
  // The state is read after a frame, once the hit has been taken up by the update.
  Run(1);
  EXPECT_EQ(destructible->State(), DestructableObject::STATE::TAKING_DAMAGE);
  destructible->TakeHit(1);  // inside the animation: counted, no restart
  // 20 frames are 0.4 s.
  Run(20);                   // the 0.3 s wobble is over
  EXPECT_EQ(destructible->State(), DestructableObject::STATE::IDLE);
  // 10 - 5 for the claw - 1 for the hit during the animation.
  EXPECT_FLOAT_EQ(destructible->Health(), 4);
}

TEST_F(DestructibleInWorld, AKillingHitDestroysTheHolderNextFramePaysAndSpawnsTheEffectBesideIt) {
  DestructableObject::SetHerdDamageMultiplier(11);  // a claw of mass 100 now takes all 10
  std::vector<int> paid;
  const auto token = DestructableObject::OnReward.Subscribe([&](int coins, engine::Vec3) { paid.push_back(coins); });
  // The first draw passes the check for a reward; the second lies past 0.65, where the second slot
  // begins, and so pays 3.
  engine::Random::InjectValues({0.2f, 0.7f});  // reward at all, then the second slot
  // Turns false when the rock is destroyed, which a plain pointer could not show.
  const engine::Ref<engine::SceneObject> rock(container->FindChild("Rock"));
  destructible->OnVolumeBegin(*claw);
  // The hit only takes the health; the destruction and the payout come with this frame.
  Run(1);
  // OnReward is static and the callback refers to the local list, so it must be removed before the
  // test returns.
  DestructableObject::OnReward.Unsubscribe(token);
  EXPECT_FALSE(rock);
  EXPECT_EQ(paid, std::vector<int>{3});
  // The effect was merely requested when the rock went; the manager creates it in a later update,
  // hence one more frame.
  Run(1);
  const EffectPool* pool = EffectManager::Instance()->Pool(EffectManager::EFFECT::WOOD_HIT);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->LiveEffects(), 1);
  ASSERT_EQ(container->Children().size(), 1u);  // the splinters, under the holder's parent
  EXPECT_EQ(container->Children()[0]->Name(), "WoodHit");
  // The rock stood at x = 1 in a container at the origin, so the effect must be there too.
  EXPECT_NEAR(container->Children()[0]->Position().x, 1, 1e-4);
}
