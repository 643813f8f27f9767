// Hits recorded on a cell and how its next update resolves them: shields, invincibility, the
// sides of attacker and victim, the herd's take-over and the world zones.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/BoxCollider2D.h"
#include "game/PowerUpManager.h"
#include "herd/Cell.h"
#include "tests/herd/CombatWorld.h"
#include "world/EffectManager.h"

using nlohmann::json;
using STATE = Cell::STATE;

namespace {

// Stages single contacts between cells and reads the outcome after the cell's next update. The
// tests build cells with chosen fields, run a few frames until they are active, and then call
// HitBySomething, Die or OnOverlapStay2D directly instead of waiting for physics to find a
// contact. The layer of the touching object decides what the contact means: 13 is a sword, 21 a
// claw, 14 a projectile, and 16, 20 and 29 are zones. Results are read from the cell, from weak
// references and from the manager singletons.
enum class HIT { SWORD, CLAW, CLAW_WITHOUT_ATTACKER, BULLET, DIE };

// One row of the table below: the first fields set up the victim, then come the hit and its
// attacker, then what must hold one update later.
struct HitCase {
  const char* name;
  int victimGroup;
  bool shield;
  // Gives the victim 10 s of invincibility, far longer than the test runs; otherwise the duration
  // is zero.
  bool invincible;
  bool swordFighter;  // the victim's shape fights with a sword
  HIT hit;
  const char* attackerFunction;
  int attackerGroup;
  // Cells start at 100 and a hit that counts takes 100, so the value is 0 or 100. A death request
  // leaves health alone: that row expects 100 together with DYING.
  int health;  // expected after the next update
  STATE state;
  int herded;    // OnHerd raised on the attacker
  int powerUps;  // power-ups requested
};
// GoogleTest finds this overload by argument type and prints the row's name instead of its raw
// bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }


// clang-format off
const HitCase kHitCases[] = {
  {"HerdClawKillsAndHerdsAPirate",      2, false, false, false, HIT::CLAW,   "HERD", 1,   0, STATE::DYING,  1, 0},
  {"HerdClawOnGroup3GivesAPowerUp",     3, false, false, false, HIT::CLAW,   "HERD", 1,   0, STATE::DYING,  0, 1},
  {"HerdSwordKillsAndHerdsAPirate",     2, false, false, false, HIT::SWORD,  "HERD", 1,   0, STATE::DYING,  1, 0},
  {"ShieldBlocksAClaw",                 2, true,  false, false, HIT::CLAW,   "HERD", 1, 100, STATE::ACTIVE, 0, 0},
  {"ShieldBlocksASword",                2, true,  false, false, HIT::SWORD,  "HERD", 1, 100, STATE::ACTIVE, 0, 0},
  {"ShieldBlocksAProjectile",           1, true,  false, false, HIT::BULLET, "EAT",  2, 100, STATE::ACTIVE, 0, 0},
  {"ShieldDoesNotBlockADeathRequest",   1, true,  false, false, HIT::DIE,    "EAT",  2, 100, STATE::DYING,  0, 0},
  {"InvincibleZombieLosesASwordHit",    1, false, true,  false, HIT::SWORD,  "EAT",  2, 100, STATE::ACTIVE, 0, 0},
  {"InvincibleZombieLosesADeath",       1, false, true,  false, HIT::DIE,    "EAT",  2, 100, STATE::ACTIVE, 0, 0},
  {"SwordZombieIsImmuneToSwords",       1, false, false, true,  HIT::SWORD,  "EAT",  2, 100, STATE::ACTIVE, 0, 0},
  {"ClawZombieDiesByASword",            1, false, false, false, HIT::SWORD,  "EAT",  2,   0, STATE::DYING,  0, 0},
  {"SameGroupNeverHurts",               2, false, false, false, HIT::SWORD,  "EAT",  2, 100, STATE::ACTIVE, 0, 0},
  {"HerdClawNeverHurtsAHerdZombie",     1, false, false, false, HIT::CLAW,   "HERD", 1, 100, STATE::ACTIVE, 0, 0},
  {"EnemyClawDoesNotHurt",              2, false, false, false, HIT::CLAW,   "EAT",  2, 100, STATE::ACTIVE, 0, 0},
  {"ClawWithoutAttackerIsConsumed",     2, false, false, false, HIT::CLAW_WITHOUT_ATTACKER, "HERD", 1, 100, STATE::ACTIVE, 0, 0},
  {"BulletHurtsAHerdZombie",            1, false, false, false, HIT::BULLET, "EAT",  2,   0, STATE::DYING,  0, 0},
  {"BulletDoesNotHurtAPirate",          2, false, false, false, HIT::BULLET, "EAT",  2, 100, STATE::ACTIVE, 0, 0},
};
// clang-format on

class HitResolution : public CombatWorld, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitResolution, ResolvesInTheFixedOrder) {
  const HitCase& c = GetParam();
  // Has to exist before the hit is resolved, and the last check reads its requests through
  // Instance().
  world.CreateObject("PowerUps")->AddComponent<PowerUpManager>();
  json children = json::array();
  json victimFields = {{"Group", c.victimGroup}, {"_invincibleDuration", c.invincible ? 10 : 0}};
  if (c.shield) {
    children.push_back({{"name", "Shield"}, {"components", {{{"type", "Body2D"}, {"kinematic", true}}}}});
    // The reference is resolved by name among the victim's children, so the Shield child must be
    // part of the same template.
    victimFields["_shieldContainer"] = {{"ref", "Shield"}};
  }
  if (c.swordFighter)
    children.push_back({{"name", "Weapon"}, {"components", {{{"type", "AttackMode"}, {"Mode", "SWORD"}}}}});
  // A group 1 victim goes on layer 11, the herd's follower layer, and the others on layer 9.
  Cell* victim = MakeCell("Victim", victimFields, {0, 0}, c.victimGroup == 1 ? 11 : 9, json::array(), children);
  Cell* attacker = MakeCell("Attacker", {{"Group", c.attackerGroup}, {"_function", c.attackerFunction}}, {5, 0});
  ASSERT_TRUE(victim && attacker);
  int herded = 0;
  // Adds 1 only when the event names this victim, so a take-over of some other cell would not
  // satisfy the check.
  attacker->OnHerd.Subscribe([&](Cell* v) { herded += v == victim; });
  Run(3);  // both active; a zero invincibility is over
  ASSERT_EQ(victim->State(), STATE::ACTIVE);

  switch (c.hit) {
    case HIT::SWORD:
      victim->HitBySomething(Touching(13, &attacker->Object()));
      break;
    case HIT::CLAW:
      // Claw hits name their attacker, whose function and group decide the result: HERD kills a
      // group 2 victim, while EAT leaves it at 100.
      victim->HitBySomething(Touching(21, &attacker->Object()));
      break;
    case HIT::CLAW_WITHOUT_ATTACKER:
      // The same layer without an attacker: there is nobody to judge the sides by, and the victim
      // must stay unhurt.
      victim->HitBySomething(Touching(21));
      break;
    case HIT::BULLET:
      // No attacker is passed, so the attacker columns of the bullet rows play no part in the hit;
      // the victim's group makes the difference.
      victim->HitBySomething(Touching(14));
      break;
    case HIT::DIE:
      // A death request rather than a hit, which is why a shield does not stop it but
      // invincibility does.
      victim->Die();
      break;
  }
  // The calls above only record; this one update resolves them. The victim is therefore expected
  // in DYING, not yet DEAD.
  Run(1);

  EXPECT_EQ(victim->Health, c.health);
  EXPECT_EQ(victim->State(), c.state);
  EXPECT_EQ(herded, c.herded);
  EXPECT_EQ(PowerUpManager::Instance()->Requests().size(), static_cast<std::size_t>(c.powerUps));
}

// The row's name becomes part of the test name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cells, HitResolution, ::testing::ValuesIn(kHitCases),
                         [](const auto& info) { return std::string(info.param.name); });

using HitTiming = CombatWorld;

TEST_F(HitTiming, HitsDuringInvincibilityAreNotReplayedAfterIt) {
  Cell* zombie = MakeCell("Zombie", {{"Group", 1}}, {0, 0}, 11);
  Cell* pirate = MakeCell("Pirate", {{"Group", 2}}, {5, 0});
  Run(2);
  // The default invincibility must still be running here, or the sword hit would simply kill the
  // zombie and the test would prove nothing.
  ASSERT_TRUE(zombie->IsInvincible());
  zombie->HitBySomething(Touching(13, &pirate->Object()));
  // This update has to discard the hit. If it were only postponed, it would land during the next
  // 100 frames and bring health to 0.
  Run(1);
  Run(100);  // past the 2 s of invincibility
  EXPECT_FALSE(zombie->IsInvincible());
  EXPECT_EQ(zombie->Health, 100);
  EXPECT_EQ(zombie->State(), STATE::ACTIVE);
}

TEST_F(HitTiming, ABulletIsUsedUpAndABombBlastIsNot) {
  // Health of 300 lets the zombie survive both hits: 300 - 2 * 100 = 100. At the usual 100 the
  // first hit would already start its death.
  Cell* zombie = MakeCell("Zombie", {{"Group", 1}, {"_invincibleDuration", 0}, {"Health", 300}}, {0, 0}, 11);
  Run(3);
  engine::SceneObject* bullet = Touching(14);
  // Same layer as the bullet; only the last argument differs, and that is what must spare the
  // blast from being used up.
  engine::SceneObject* blast = Touching(14, nullptr, "WEAPON_BOMB");
  // These references turn empty when their object is destroyed, so they can be tested after the
  // raw pointers may have gone stale.
  const engine::Ref<engine::SceneObject> bulletRef(bullet), blastRef(blast);
  zombie->HitBySomething(bullet);
  Run(1);
  zombie->HitBySomething(blast);
  Run(1);
  EXPECT_FALSE(bulletRef);
  EXPECT_TRUE(blastRef);
  EXPECT_EQ(zombie->Health, 100);  // two projectile hits
}

// The body's 2D triggers: deadly zones for herd zombies, removal zones for every cell or for
// the enemy behaviour's cells.
class ZoneContacts : public CombatWorld {
 protected:
  // Returns the collider because that is what the overlap handlers take; the layer of its object
  // tells them which kind of zone it is.
  engine::Collider2D& Zone(int layer) {
    engine::SceneObject* zone = Touching(layer);
    return *zone->AddComponent<engine::BoxCollider2D>();
  }
};

TEST_F(ZoneContacts, DeadlyZoneWaitsForTheInvincibilityToEndAndPutsTheDeathPuffAtFixedX) {
  world.CreateObject("Effects")->AddComponent<EffectManager>();
  Cell* zombie = MakeCell("Zombie", {{"Group", 1}}, {-2, 1.5f, 0.5f}, 11);
  engine::Collider2D& zone = Zone(16);
  Run(2);
  const engine::Ref<Cell> ref(zombie);
  int frames = 0;
  // The reference is tested before the pointer is used, in case the cell is removed, and the limit
  // of 200 frames ends the loop if the zombie never dies.
  while (ref && zombie->State() == STATE::ACTIVE && frames < 200) {
    zombie->OnOverlapStay2D(zone);  // the zone keeps touching the body every step
    Run(1);
    ++frames;
  }
  EXPECT_EQ(zombie->State(), STATE::DYING);
  // The contact is repeated from the start, yet death comes only after about 2 s, the length of
  // the invincibility.
  EXPECT_NEAR(frames * kFrame, 2.0f, 0.05f);
  const json effects = Field(*EffectManager::Instance(), "_requestedEffects");
  const json positions = Field(*EffectManager::Instance(), "_requestedPositions");
  // Exactly one puff, although the zone touched the zombie in every frame of the loop.
  EXPECT_EQ(effects, json::array({"DEATH"}));
  // Only x is replaced: the zombie stood at (-2, 1.5, 0.5), and the puff keeps its y and z.
  EXPECT_EQ(positions, json::parse("[[5.5, 1.5, 0.5]]"));
}

struct RemovalCase {
  int zoneLayer;
  int group;
  bool removed;
};
void PrintTo(const RemovalCase& c, std::ostream* os) {
  *os << "zone layer " << c.zoneLayer << ", group " << c.group << (c.removed ? ": removed" : ": stays");
}

class RemovalZones : public ZoneContacts, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalZones, RemoveByLayerAndGroup) {
  const RemovalCase& c = GetParam();
  // Without invincibility and after three frames the cell is active, so only the zone's layer and
  // the cell's group can decide the outcome.
  Cell* cell = MakeCell("Cell", {{"Group", c.group}, {"_invincibleDuration", 0}}, {0, 0});
  engine::Collider2D& zone = Zone(c.zoneLayer);
  Run(3);
  const engine::Ref<Cell> ref(cell);
  cell->OnOverlapStay2D(zone);
  Run(1);
  // Removal destroys the cell within one update, which empties the reference; the raw pointer must
  // not be used after that.
  EXPECT_EQ(!ref, c.removed);
}

// Layer 20 removes both groups tried, layer 29 only group 2, and layer 16, deadly to herd zombies,
// leaves a group 2 cell in place.
INSTANTIATE_TEST_SUITE_P(Cells, RemovalZones,
                         ::testing::Values(RemovalCase{20, 1, true}, RemovalCase{20, 2, true}, RemovalCase{29, 2, true},
                                           RemovalCase{29, 1, false}, RemovalCase{29, 3, false},
                                           RemovalCase{16, 2, false}),
                         [](const auto& info) {
                           const RemovalCase& c = info.param;
                           // Builds names such as Layer20Group1Removed, because the text from
                           // PrintTo holds spaces and commas that a test name may not contain.
                           return "Layer" + std::to_string(c.zoneLayer) + "Group" + std::to_string(c.group) +
                                  (c.removed ? "Removed" : "Stays");
                         });

TEST_F(ZoneContacts, ADyingCellIgnoresRemovalAndDriftsWithTheWorld) {
  EnvironmentSettings::Speed = 2;
  Cell* cell = MakeCell("Cell", {{"Group", 2}}, {0, 0});
  engine::Collider2D& zone = Zone(20);
  Run(2);
  cell->Die();
  Run(1);
  ASSERT_EQ(cell->State(), STATE::DYING);
  // Measured once the cell is already dying, so the distance covers just the ten frames of the
  // loop.
  const float x = cell->Object().Position().x;
  for (int i = 0; i < 10; ++i) {
    // The same contact removes a living group 2 cell in one update, as the layer 20 rows above
    // show.
    cell->OnOverlapStay2D(zone);
    Run(1);
  }
  EXPECT_EQ(cell->State(), STATE::DYING);
  // The world's speed of 2 moves the body along +x by 2 * kFrame per frame, ten times over.
  EXPECT_NEAR(cell->Object().Position().x - x, 10 * 2 * kFrame, 1e-4);
  cell->DoneDying();
  const engine::Ref<Cell> ref(cell);
  Run(1);
  // The end takes two updates after DoneDying: the first sets DEAD with the object still there,
  // the second destroys it.
  EXPECT_EQ(cell->State(), STATE::DEAD);
  Run(1);
  EXPECT_FALSE(ref);
}

}  // namespace
