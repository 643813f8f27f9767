// The herd zombie's attack drive on the real zombie template: detection, chase, the strike on
// the attack animation's event frames, and the removal zone seen by the detection trigger.
#include <gtest/gtest.h>

#include "animation/SpriteAnimator.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/volumes/BoxVolume.h"
#include "herd/AttackDrive.h"
#include "herd/AttackMode.h"
#include "herd/Cell.h"
#include "tests/herd/CombatWorld.h"

using nlohmann::json;

namespace {

class AttackDriveWorld : public CombatWorld {
 protected:
  void SetUp() override {
    CombatWorld::SetUp();
    LoadZombieAnimations();
  }

  Cell* Zombie() {
    engine::SceneObject* o = engine::Template::Load("Prefabs/Bonetide/ZombieCell")->Instantiate(engine::Vec3{0, 0, 0});
    Cell* zombie = o->GetComponent<Cell>();
    zombie->WakeUp();
    return zombie;
  }
  static AttackDrive& Drive(Cell* zombie) {
    return *zombie->Object().FindChild("AttackDrive")->GetComponent<AttackDrive>();
  }
  Cell* Enemy(float x) { return MakeCell("Enemy", {{"Group", 2}, {"Health", 100000}}, {x, 0}, 9); }
};

TEST_F(AttackDriveWorld, TheClawIsOutExactlyOnTheEventFramesAndEachStepOutHits) {
  Cell* zombie = Zombie();
  Cell* enemy = Enemy(-1);
  Run(1);  // the cell makes its look
  auto* claw = zombie->Object().FindChild("Zombie1_1/Claw")->GetComponent<engine::BoxVolume>();
  auto* animator = zombie->Object().FindChild("Zombie1_1")->GetComponent<Orvane::Animation::SpriteAnimator>();
  int clawFrames = 0;
  bool shownBefore = false;  // the look's animator updates after the drive: the claw follows its last frame
  for (int i = 0; i < 150; ++i) {
    Run(1);
    const bool striking = Drive(zombie).State() != AttackDrive::STATE::IDLE;
    EXPECT_EQ(claw->Enabled(), striking && shownBefore) << i;
    shownBefore = animator->IsEventFrame();
    clawFrames += claw->Enabled();
  }
  EXPECT_GT(clawFrames, 0);
  // The claw touches the enemy's shape at every step it is out; each update takes one hit.
  EXPECT_EQ(enemy->Health, 100000 - 100 * clawFrames);
}

struct ChaseCase {
  const char* name;
  float enemyX;
  bool chased;
};

void PrintTo(const ChaseCase& c, std::ostream* os) { *os << c.name; }

class AttackDriveChase : public AttackDriveWorld, public ::testing::WithParamInterface<ChaseCase> {};

TEST_P(AttackDriveChase, AttacksWhatItDetectsAndChasesOnlyWhatIsAhead) {
  const ChaseCase& c = GetParam();
  Cell* enemy = Enemy(c.enemyX);
  Run(2);  // active before it is seen
  Cell* zombie = Zombie();
  Run(4);  // active, then it sees the enemy
  EXPECT_NE(Drive(zombie).State(), AttackDrive::STATE::IDLE);
  EXPECT_EQ(Drive(zombie).ChaseState() == AttackDrive::CHASE_STATE::CHASING, c.chased);
  if (c.chased) {
    EXPECT_EQ(Drive(zombie).Target(), enemy);
  }
  const float x = zombie->Object().Position().x;
  Run(10);
  if (c.chased)
    EXPECT_LT(zombie->Object().Position().x, x - 0.05f);  // towards the enemy
  else
    EXPECT_GE(zombie->Object().Position().x, x);
}

INSTANTIATE_TEST_SUITE_P(Cells, AttackDriveChase,
                         ::testing::Values(ChaseCase{"Ahead", -1, true}, ChaseCase{"Behind", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttackDriveWorld, TheSameEnemyDetectedAgainIsNotChasedAgain) {
  Cell* enemy = Enemy(-1);
  Run(2);
  Cell* zombie = Zombie();
  Run(3);
  ASSERT_EQ(Drive(zombie).ChaseState(), AttackDrive::CHASE_STATE::CHASING);
  enemy->Sleep();  // no longer active: the chase ends
  Run(2);
  EXPECT_EQ(Drive(zombie).ChaseState(), AttackDrive::CHASE_STATE::IDLE);
  enemy->WakeUp();
  Run(5);
  ASSERT_TRUE(enemy->IsActive());
  EXPECT_EQ(Drive(zombie).ChaseState(), AttackDrive::CHASE_STATE::IDLE);
}

// A recruit waiting on its victim's corpse (INERT) beside an enemy neither strikes nor chases;
// once it is playing it does.
TEST_F(AttackDriveWorld, ARecruitStillWaitingNeverAttacks) {
  Cell* enemy = Enemy(-1);
  Cell* victim = MakeCell("Victim", {{"Group", 2}}, {4, 4});
  Run(2);
  victim->Die();
  engine::SceneObject* o = engine::Template::Load("Prefabs/Bonetide/ZombieCell")->Instantiate(engine::Vec3{0, 0, 0});
  Cell* recruit = o->GetComponent<Cell>();
  recruit->WakeOnDone(victim);
  for (int i = 0; i < 100; ++i) {
    Run(1);
    ASSERT_EQ(recruit->State(), Cell::STATE::INERT) << i;
    ASSERT_EQ(Drive(recruit).State(), AttackDrive::STATE::IDLE) << i;
    ASSERT_EQ(Drive(recruit).ChaseState(), AttackDrive::CHASE_STATE::IDLE) << i;
  }
  EXPECT_EQ(enemy->Health, 100000);
  EXPECT_TRUE(enemy->IsActive());

  engine::Destroy(&victim->Object());  // the corpse gone: the recruit wakes where it is
  Run(6);
  ASSERT_TRUE(recruit->IsActive());
  EXPECT_NE(Drive(recruit).State(), AttackDrive::STATE::IDLE);
}

TEST_F(AttackDriveWorld, ARemovalZoneInDetectionRangeRemovesTheZombieAtOnce) {
  Cell* zombie = Zombie();
  // Within the detection radius, clear of the zombie's own body.
  Make({{"name", "Removal"},
        {"layer", 20},
        {"position", {-1.2, 0}},
        {"components", {{{"type", "BoxCollider2D"}, {"size", {0.4, 0.4}}, {"trigger", true}}}}});
  const engine::Ref<Cell> ref(zombie);
  Run(1);
  EXPECT_FALSE(ref);
}

}  // namespace

namespace {

// The herd zombie's animator takes the look of its shape, and the shape's still picture hides
// under it; looks without a death animation leave that slot empty.
// Each look's shape carries its animations, its attack mode and its weapon: the sword looks
// strike with a zombie sword, the others with a claw.
TEST_F(AttackDriveWorld, EachLookAnimatesAndFightsAsItsShapeSays) {
  using Orvane::Animation::ANIMATION_ID;
  struct Case {
    Cell::SHAPE shape;
    std::vector<ANIMATION_ID> ids;
    AttackMode::MODE mode;
    const char* weapon;
  };
  const Case cases[] = {
      {Cell::SHAPE::ZOMBIE_1_3,
       {ANIMATION_ID::ZOMBIE1_3_IDLE, ANIMATION_ID::ZOMBIE1_3_WALK, ANIMATION_ID::ZOMBIE1_3_ATTACK,
        ANIMATION_ID::ZOMBIE1_3_DIE},
       AttackMode::MODE::SWORD, "Sword"},
      {Cell::SHAPE::ZOMBIE_1_7,
       {ANIMATION_ID::ZOMBIE1_7_IDLE, ANIMATION_ID::ZOMBIE1_7_WALK, ANIMATION_ID::ZOMBIE1_7_ATTACK, ANIMATION_ID::NONE},
       AttackMode::MODE::CLAW, "Claw"},
      {Cell::SHAPE::ZOMBIE_2,
       {ANIMATION_ID::ZOMBIE1_1_IDLE, ANIMATION_ID::ZOMBIE1_1_WALK, ANIMATION_ID::ZOMBIE1_1_ATTACK,
        ANIMATION_ID::ZOMBIE1_1_DIE},
       AttackMode::MODE::CLAW, "Claw"},
  };
  for (const Case& c : cases) {
    Cell* zombie = Zombie();
    zombie->SetShape(c.shape);
    Run(3);
    const std::string shapeName = CellShapeList::ShapePrefab(c.shape).substr(std::string("Prefabs/BaseCells/").size());
    engine::SceneObject* look = zombie->Object().FindChild(shapeName);
    ASSERT_NE(look, nullptr) << shapeName;
    EXPECT_EQ(look->GetComponent<Orvane::Animation::SpriteAnimator>()->Animations, c.ids) << shapeName;
    EXPECT_TRUE(look->GetComponent<engine::SpriteRenderer>()->Enabled()) << shapeName;
    EXPECT_EQ(look->GetComponent<AttackMode>()->Mode, c.mode) << shapeName;
    engine::SceneObject* weapon = look->FindChild(c.weapon);
    ASSERT_NE(weapon, nullptr) << shapeName;
    EXPECT_EQ(weapon->CompareTag("ZOMBIE_SWORD"), c.mode == AttackMode::MODE::SWORD) << shapeName;
    engine::Destroy(&zombie->Object());
    Run(1);
  }
}

}  // namespace
