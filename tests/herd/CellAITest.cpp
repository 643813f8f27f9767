// The enemy behaviour on small cells: the move of every behaviour and state, the run-away rules,
// the blocked berserker, sword strokes and their weapon, shots and bombs, the mass-driven speed
// and the score on death.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "animation/SpriteAnimator.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/volumes/BoxVolume.h"
#include "herd/CellAI.h"
#include "herd/PirateList.h"
#include "tests/herd/CombatWorld.h"

using nlohmann::json;

namespace {

// Builds one enemy at a time and drives it by hand: a test hands colliders straight to the AI,
// runs a number of steps and reads the result. A step lasts 0.02 s, so 50 steps are one second.
// The end-of-level flag, the world speed and the two projectile templates are static, which is why
// they are set afresh for each test.
class CellAIWorld : public CombatWorld {
 protected:
  void SetUp() override {
    CombatWorld::SetUp();
    LoadZombieAnimations();
    CellAI::EndOfLevel = false;
    EnvironmentSettings::Speed = 1;
    // The projectiles are bare named objects, so the tests can tell shots from bombs, and count
    // them, by the names Shot and Thrown.
    PirateList::BulletPrefab = engine::Template::FromJson(json{{"name", "Shot"}}, "shot");
    PirateList::BombPrefab = engine::Template::FromJson(json{{"name", "Thrown"}}, "bomb");
  }
  void TearDown() override {
    PirateList::BulletPrefab.reset();
    PirateList::BombPrefab.reset();
    CellAI::EndOfLevel = false;
    CombatWorld::TearDown();
  }

  // An enemy at x = 0 whose look carries an animator with four slots, the attack mode and,
  // for a sword, a weapon volume; aiFields configure its CellAI.
  CellAI* Enemy(json aiFields, const std::string& mode = "SWORD", bool shapeOnWake = false) {
    // aiFields is taken by value, so the type and the cell reference can be added here without
    // changing the caller's json.
    aiFields["type"] = "CellAI";
    aiFields["_cell"] = {{"ref", ".:Cell"}};
    // The four animations stand in the order idle, walk, attack, die. CellAI picks them by slot
    // number, so tests comparing with kWalkSlot or kAttackSlot depend on this order.
    json look = {{"name", "Look"},
                 {"components",
                  {{{"type", "SpriteRenderer"}},
                   {{"type", "SpriteAnimator"},
                    {"Animations", {"ZOMBIE1_1_IDLE", "ZOMBIE1_1_WALK", "ZOMBIE1_1_ATTACK", "ZOMBIE1_1_DIE"}}},
                   {{"type", "AttackMode"}, {"Mode", mode}}}},
                 {"children", {{{"name", "Weapon"}, {"layer", 13},
                                {"components", {{{"type", "BoxVolume"}, {"enabled", false}}}}}}}};
    // A kinematic body without gravity does not fall, so the changes of x that the tests measure
    // come from the AI's own movement.
    json components = {{{"type", "Body2D"}, {"kinematic", true}, {"gravityScale", 0}},
                       {{"type", "CircleCollider2D"}, {"radius", 0.4}, {"trigger", true}},
                       {{"type", "CellShape"}},
                       {{"type", "Cell"}, {"_body", {{"ref", ".:Body2D"}}}, {"_gravityMode", "OFF"},
                        {"SetShapeOnWake", shapeOnWake}},
                       aiFields};
    engine::SceneObject* o = Make({{"name", "Enemy"}, {"layer", 9}, {"components", components}, {"children", {look}}});
    // Gives null when Make produced no object.
    return o ? o->GetComponent<CellAI>() : nullptr;
  }

  // A collider on a layer, handed to the AI by the test; far away, so physics never reports it.
  engine::Collider2D& Seen(int layer) {
    // The layer alone decides what the AI takes the collider for. These tests use 11 and 12 for
    // the herd, 23 for water and 26 for the zone that unblocks attacks.
    engine::SceneObject* o = world.CreateObject("Seen" + std::to_string(layer));
    o->SetLayer(layer);
    o->SetPosition({50, 50, 0});
    return *o->AddComponent<engine::CircleCollider2D>();
  }

  int Count(const std::string& name) {
    int n = 0;
    for (engine::SceneObject* o : world.Roots())
      if (o->Name() == name && !o->IsDestroyed()) ++n;
    return n;
  }
  static float X(const CellAI* ai) { return ai->Object().Position().x; }
  static engine::BoxVolume* Weapon(CellAI* ai) {
    return ai->Object().FindChild("Look/Weapon")->GetComponent<engine::BoxVolume>();
  }
  static Orvane::Animation::SpriteAnimator* Animator(CellAI* ai) {
    return ai->Object().FindChild("Look")->GetComponent<Orvane::Animation::SpriteAnimator>();
  }
};

// ---- the move of each behaviour in each state ----

struct MoveCase {
  const char* name;
  const char* behaviour;
  // The state that must be reached before the distance is measured; the test stops if it is not.
  CellAI::BEHAVIOUR_STATE state;
  bool endOfLevel;
  float perSecond;  // with world speed 1, own speed 0.8 and run-away speed -0.5
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class CellAIMove : public CellAIWorld, public ::testing::WithParamInterface<MoveCase> {};

// Expected speeds are sums along x: standing gives the world speed 1, charging 1 + 0.8 = 1.8, and
// running away 1 - 0.5 = 0.5. A runner at the end of the level stays where it is.
TEST_P(CellAIMove, MovesAlongXByWorldAndOwnSpeed) {
  const MoveCase& c = GetParam();
  using BS = CellAI::BEHAVIOUR_STATE;
  const bool stopAndGo = std::string(c.behaviour) == "STOP_N_GO";
  const bool runs = c.state == BS::RUNNING_AWAY;
  // The state is reached the way play reaches it: a new enemy is MOVING, SetBehaviour makes it
  // stand, a herd zombie in range (or the end of the level) turns a gunner into a runner; a
  // stop-and-go enemy holds its state when the next change is 1000 s away. Attacks stay blocked.
  json fields = {{"_behaviour", c.behaviour}, {"SpeedMode", "SET"}, {"_minSpeed", 0.8}};
  if (stopAndGo) {
    const bool stands = c.state == BS::STANDING_STILL;
    // To hold the standing state the moving spell is 0 s and the standing one 1000 s; for the
    // moving state it is the other way round. Equal minimum and maximum leave nothing to chance.
    fields["_stopTimeMin"] = fields["_stopTimeMax"] = stands ? 1000 : 0;
    fields["_moveTimeMin"] = fields["_moveTimeMax"] = stands ? 0 : 1000;
  }
  // A sword fighter never turns to run, so the running cases need a gunner.
  CellAI* ai = Enemy(fields, runs ? "GUN" : "SWORD");
  // SetBehaviour leaves the enemy standing, so it is skipped for cases that want it MOVING.
  // Stop-and-go is skipped too, as its spell times already bring about the state.
  if (!stopAndGo && c.state != BS::MOVING) ai->SetBehaviour(*engine::EnumFromName<CellAI::BEHAVIOUR>(c.behaviour));
  Run(3);
  // Set only after the first steps, once the enemy is under way. At the end of the level this flag
  // alone makes the gunner run, so no herd collider is handed over then.
  CellAI::EndOfLevel = c.endOfLevel;
  if (runs && !c.endOfLevel) ai->OnOverlapStay2D(Seen(11));
  Run(2);
  ASSERT_EQ(ai->State(), CellAI::STATE::MOVING);
  ASSERT_EQ(ai->BehaviourState(), c.state);
  const float x = X(ai);
  // Fifty steps make one second, so the distance covered equals the speed.
  Run(50);
  EXPECT_NEAR(X(ai) - x, c.perSecond, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    AllStates, CellAIMove,
    ::testing::Values(
        MoveCase{"StationaryStanding", "STATIONARY", CellAI::BEHAVIOUR_STATE::STANDING_STILL, false, 1},
        MoveCase{"StationaryMoving", "STATIONARY", CellAI::BEHAVIOUR_STATE::MOVING, false, 1},
        MoveCase{"RunAwayStanding", "STATIONARY_RUN_AWAY", CellAI::BEHAVIOUR_STATE::STANDING_STILL, false, 1},
        MoveCase{"RunAwayMovingStaysPut", "STATIONARY_RUN_AWAY", CellAI::BEHAVIOUR_STATE::MOVING, false, 0},
        MoveCase{"RunAwayRunning", "STATIONARY_RUN_AWAY", CellAI::BEHAVIOUR_STATE::RUNNING_AWAY, false, 0.5f},
        MoveCase{"RunAwayRunningAtTheEndOfTheLevel", "STATIONARY_RUN_AWAY", CellAI::BEHAVIOUR_STATE::RUNNING_AWAY,
                 true, 0},
        MoveCase{"BerserkerStanding", "BERSERKER", CellAI::BEHAVIOUR_STATE::STANDING_STILL, false, 1},
        MoveCase{"BerserkerCharging", "BERSERKER", CellAI::BEHAVIOUR_STATE::MOVING, false, 1.8f},
        MoveCase{"StopAndGoStanding", "STOP_N_GO", CellAI::BEHAVIOUR_STATE::STANDING_STILL, false, 1},
        MoveCase{"StopAndGoCharging", "STOP_N_GO", CellAI::BEHAVIOUR_STATE::MOVING, false, 1.8f}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- running away ----

struct RunAwayCase {
  const char* name;
  const char* mode;
  // Picks which of the two triggers the case uses; they are never combined, so each is shown to
  // work by itself.
  bool endOfLevel;  // else a herd zombie comes in range
  bool runs;
  float perSecond;
};
void PrintTo(const RunAwayCase& c, std::ostream* os) { *os << c.name; }

class CellAIRunAway : public CellAIWorld, public ::testing::WithParamInterface<RunAwayCase> {};

// The look is flipped exactly when the enemy runs. A sword fighter ignores both triggers and goes
// on drifting at the world speed of 1, while the others slow to 0.5, or to 0 at the end of the
// level.
TEST_P(CellAIRunAway, OnlyGunnersAndTheUnarmedTurnAndRun) {
  const RunAwayCase& c = GetParam();
  CellAI* ai = Enemy({{"SpeedMode", "SET"}, {"_minSpeed", 0.8}}, c.mode);
  ai->SetBehaviour(CellAI::BEHAVIOUR::STATIONARY_RUN_AWAY);
  Run(3);
  if (c.endOfLevel) CellAI::EndOfLevel = true;
  else ai->OnOverlapStay2D(Seen(11));
  Run(1);
  EXPECT_EQ(ai->BehaviourState() == CellAI::BEHAVIOUR_STATE::RUNNING_AWAY, c.runs);
  EXPECT_EQ(ai->Object().FindChild("Look")->GetComponent<engine::SpriteRenderer>()->FlipX(), c.runs);
  const float x = X(ai);
  Run(50);
  EXPECT_NEAR(X(ai) - x, c.perSecond, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CellAIRunAway,
    ::testing::Values(RunAwayCase{"GunnerSeesTheHerd", "GUN", false, true, 0.5f},
                      RunAwayCase{"GunnerAtTheEndOfTheLevel", "GUN", true, true, 0},
                      RunAwayCase{"UnarmedSeesTheHerd", "NONE", false, true, 0.5f},
                      RunAwayCase{"SwordFighterSeesTheHerd", "SWORD", false, false, 1},
                      RunAwayCase{"SwordFighterAtTheEndOfTheLevel", "SWORD", true, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellAIWorld, SetRunAwaySpeedStoresItNegative) {
  CellAI* ai = Enemy({});
  // Either sign ends up as -0.7, so a caller may pass a plain magnitude and the runner still moves
  // against the charging direction.
  for (float speed : {0.7f, -0.7f}) {
    ai->SetRunAwaySpeed(speed);
    EXPECT_FLOAT_EQ(ai->RunAwaySpeed(), -0.7f);
  }
}

// ---- attacks ----

TEST_F(CellAIWorld, ABlockedBerserkerOnlyDriftsUntilItTouchesAnUnblockingZone) {
  CellAI* ai = Enemy({{"SpeedMode", "SET"}, {"_minSpeed", 0.8}, {"_bulletInterval", 0.5}}, "GUN");
  ai->SetBehaviour(CellAI::BEHAVIOUR::BERSERKER);
  Run(3);
  float x = X(ai);
  Run(100);
  // 100 steps are two seconds of pure drift at world speed 1. The berserker's own 0.8 is not added
  // while it is blocked.
  EXPECT_NEAR(X(ai) - x, 2, 1e-3);
  EXPECT_EQ(Count("Shot"), 0);
  EXPECT_EQ(ai->BehaviourState(), CellAI::BEHAVIOUR_STATE::STANDING_STILL);

  ai->OnOverlapStay2D(Seen(26));
  Run(1);
  EXPECT_EQ(ai->BehaviourState(), CellAI::BEHAVIOUR_STATE::MOVING);
  EXPECT_EQ(Animator(ai)->GetCurrentAnimationIndex(), CellAI::kWalkSlot);  // the charge walks
  x = X(ai);
  Run(50);
  EXPECT_NEAR(X(ai) - x, 1.8f, 1e-3);
  // 51 steps have passed since the zone was touched, or 1.02 s, which leaves room for shots at 0,
  // 0.5 and 1.0 s.
  EXPECT_EQ(Count("Shot"), 3);  // at once, then every half second
}

TEST_F(CellAIWorld, ASwordsmanWhoseFirstStrokeStartsHisChargeWalksOnAfterIt) {
  CellAI* ai = Enemy({{"SpeedMode", "SET"}, {"_minSpeed", 0.8}});
  ai->SetBehaviour(CellAI::BEHAVIOUR::BERSERKER);
  // As the stroke and throw tests bear out, the arguments are the wait between strokes (5 s), the
  // length of a stroke (1 s) and the interval between shots or bombs (2 s).
  ai->SetAttackRate(5, 1, 2);
  Run(3);
  ai->OnOverlapStay2D(Seen(26));  // charge and stroke in the same frame
  Run(3);
  EXPECT_EQ(Animator(ai)->GetCurrentAnimationIndex(), CellAI::kAttackSlot);
  // 1.2 s is past the end of the 1 s stroke and well within the 5 s wait, so the walk must be back
  // and no second stroke can hide a mistake.
  Run(60);
  EXPECT_EQ(Animator(ai)->GetCurrentAnimationIndex(), CellAI::kWalkSlot) << "no sliding on the idle picture";
}

TEST_F(CellAIWorld, ASwordStrokeLastsItsDurationThenWaitsItsFrequencyAndTheBladeCutsOnlyDuringIt) {
  CellAI* ai = Enemy({});
  ai->OnOverlapStay2D(Seen(26));  // unblocked
  ai->SetBehaviour(CellAI::BEHAVIOUR::STATIONARY);
  ai->SetAttackRate(5, 1, 2);
  std::vector<int> starts, ends;
  bool was = false;
  bool strokeShown = false;  // the look's animator updates after the AI, so the blade follows its last frame
  int cutting = 0;
  // 700 frames are 14 s. A stroke and its wait take 6 s together, so strokes start near 0, 6 and
  // 12 s and the fourth, due at 18 s, is out of reach.
  for (int frame = 0; frame < 700; ++frame) {
    Run(1);
    if (ai->Attacking() && !was) starts.push_back(frame);
    if (!ai->Attacking() && was) ends.push_back(frame);
    was = ai->Attacking();
    EXPECT_EQ(Weapon(ai)->Enabled(), strokeShown) << frame;
    // Read after the comparison above, so the next round compares the blade with the picture of
    // the frame before.
    strokeShown = Animator(ai)->GetCurrentAnimationIndex() == CellAI::kAttackSlot;
    cutting += Weapon(ai)->Enabled();
  }
  EXPECT_GT(cutting, 0);
  // Frame times add up with rounding: a due time may fall one frame later.
  ASSERT_EQ(starts.size(), 3u);
  ASSERT_GE(ends.size(), 2u);
  EXPECT_NEAR(ends[0] - starts[0], 50, 1);    // strikes for 1 s
  EXPECT_NEAR(starts[1] - ends[0], 250, 1);   // waits 5 s
  // A full cycle is 50 + 250 = 300 frames. It spans two due times, each of which may slip by a
  // frame, hence the wider tolerance.
  EXPECT_NEAR(starts[2] - starts[1], 300, 2);
  EXPECT_EQ(Count("Shot"), 0);
  EXPECT_EQ(Count("Thrown"), 0);
}

struct ThrowCase {
  const char* name;
  const char* mode;
  bool bombs;
  int shots;
  int thrown;
};
void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }

class CellAIThrows : public CellAIWorld, public ::testing::WithParamInterface<ThrowCase> {};

// Shots depend on the mode and bombs on HasBombs, independently of each other, so a gunner with
// bombs does both at each of the three attacks. The claw mode is the exception: even with bombs it
// does nothing.
TEST_P(CellAIThrows, EachAttackOfTheIntervalShootsOrThrowsAsTheModeSays) {
  const ThrowCase& c = GetParam();
  CellAI* ai = Enemy({}, c.mode);
  ai->OnOverlapStay2D(Seen(26));  // unblocked
  ai->SetBehaviour(CellAI::BEHAVIOUR::STATIONARY);
  ai->SetAttackRate(5, 1, 2);
  ai->HasBombs = c.bombs;
  Run(250);  // five seconds: attacks at 0, 2 and 4
  EXPECT_EQ(Count("Shot"), c.shots);
  EXPECT_EQ(Count("Thrown"), c.thrown);
}

INSTANTIATE_TEST_SUITE_P(Modes, CellAIThrows,
                         ::testing::Values(ThrowCase{"Gunner", "GUN", false, 3, 0},
                                           ThrowCase{"GunnerWithBombs", "GUN", true, 3, 3},
                                           ThrowCase{"UnarmedWithBombs", "NONE", true, 0, 3},
                                           ThrowCase{"Unarmed", "NONE", false, 0, 0},
                                           ThrowCase{"ClawNeverAttacks", "CLAW", true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellAIWorld, ARunnerStopsAttacking) {
  CellAI* ai = Enemy({}, "GUN");
  ai->OnOverlapStay2D(Seen(26));  // unblocked
  ai->SetBehaviour(CellAI::BEHAVIOUR::STATIONARY_RUN_AWAY);
  // At one shot every half second, the 100 steps counted below would bring about four more shots
  // if running did not stop the attacks.
  ai->SetAttackRate(5, 1, 0.5f);
  Run(3);
  ai->OnOverlapStay2D(Seen(12));
  Run(1);
  const int shots = Count("Shot");
  Run(100);
  EXPECT_EQ(Count("Shot"), shots);
}

TEST_F(CellAIWorld, WaterAtTheCellStartsASwimButALookoutOnlySeesTheHerd) {
  CellAI* ai = Enemy({});
  Run(3);
  // See is the entry for what a lookout notices, OnOverlapStay2D the one for what touches the cell
  // itself. The same water collider therefore has to be ignored by the first and start a swim
  // through the second.
  ai->See(Seen(23));
  Run(1);
  EXPECT_FALSE(ai->Swimming());
  ai->OnOverlapStay2D(Seen(23));
  Run(1);
  EXPECT_TRUE(ai->Swimming());
}

// ---- speed, splitting and death ----

TEST_F(CellAIWorld, AMassDrivenSpeedFollowsTheMass) {
  CellAI* ai = Enemy({{"SpeedMode", "MASS_DRIVEN"}});
  Run(3);
  ai->DrivenCell()->SetMass(100);
  // The speed is worked out again during a step, so the new mass shows in SpeedX only after one
  // has run.
  Run(1);
  EXPECT_NEAR(ai->SpeedX(), 1.85f, 1e-5);
}

TEST_F(CellAIWorld, StopAndGoAlternatesStandingAndChargingSpells) {
  CellAI* ai = Enemy({{"SpeedMode", "SET"}, {"_minSpeed", 0.8}});
  ai->SetBehaviour(CellAI::BEHAVIOUR::STOP_N_GO);
  std::vector<CellAI::BEHAVIOUR_STATE> seen;
  for (int frame = 0; frame < 1000; ++frame) {
    Run(1);
    // Records changes only, so each entry is one whole spell however many frames it lasted.
    if (seen.empty() || seen.back() != ai->BehaviourState()) seen.push_back(ai->BehaviourState());
  }
  ASSERT_GE(seen.size(), 4u);
  for (std::size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_NE(seen[i], seen[i + 1]);
  EXPECT_NE(std::find(seen.begin(), seen.end(), CellAI::BEHAVIOUR_STATE::MOVING), seen.end());
}

TEST_F(CellAIWorld, BothHalvesOfASplitKeepTheDrawnSpeedAndStart) {
  CellAI* ai = Enemy({{"SpeedMode", "RANDOM"}, {"_minSpeed", 0.5}, {"_maxSpeed", 2}});
  Run(3);
  const float drawn = ai->SpeedX();
  ai->DrivenCell()->Split();
  std::vector<CellAI*> halves;
  // Waits up to 200 steps, or 4 s, for both halves to be moving. The list is emptied on each
  // round, otherwise a half that starts early would be counted twice.
  for (int i = 0; i < 200 && halves.size() < 2; ++i) {
    Run(1);
    halves.clear();
    for (engine::SceneObject* o : world.Roots())
      if (o->Name() == "AICell")
        if (CellAI* half = o->GetComponent<CellAI>(); half && half->State() == CellAI::STATE::MOVING)
          halves.push_back(half);
  }
  ASSERT_EQ(halves.size(), 2u);
  for (const CellAI* half : halves) {
    // The halves switch from RANDOM to SET; a half still in RANDOM mode could draw a new speed of
    // its own and lose the one it inherited.
    EXPECT_EQ(half->SpeedMode, CellAI::SPEED_MODE::SET);
    EXPECT_FLOAT_EQ(half->SpeedX(), drawn);
  }
}

// A stroke falling due as the pirate dies would replace the death animation, which then never
// ends, and a recruit waiting on the corpse waits for it.
TEST_F(CellAIWorld, APirateKilledAsHisStrokeFallsDueStillPlaysHisDeathToTheEnd) {
  CellAI* ai = Enemy({}, "SWORD", true);  // the cell finds its look's animator with its shape
  ai->SetBehaviour(CellAI::BEHAVIOUR::STATIONARY);
  ai->SetAttackRate(5, 1, 2);
  Run(3);
  ai->OnOverlapStay2D(Seen(26));  // unblocked: the first stroke is due at once
  // The reference turns empty when the cell is destroyed, so the loop can notice a corpse that has
  // gone instead of reading freed memory.
  const engine::Ref<Cell> corpse(ai->DrivenCell());
  // No step runs between the unblocking and the death, so the next update meets a due stroke and a
  // dying cell together.
  corpse->Die();
  bool deathDone = false;
  for (int frames = 0; corpse && !deathDone && frames < 100; ++frames) {
    Run(1);
    deathDone = corpse && corpse->DieAnmationDone;
  }
  EXPECT_TRUE(deathDone);
}

TEST_F(CellAIWorld, DeathScoresOnePirateWhereTheCellFell) {
  std::vector<std::pair<int, engine::Vec3>> scores;
  const auto token = CellAI::OnPirateScore.Subscribe([&](int n, engine::Vec3 at) { scores.push_back({n, at}); });
  CellAI* ai = Enemy({});
  ai->SetBehaviour(CellAI::BEHAVIOUR::STATIONARY);
  Run(3);
  ai->DrivenCell()->Die();
  Run(3);
  // Done before the assertions: a failing ASSERT leaves the test at once, and the static event
  // would keep a handler that refers to the dead scores vector.
  CellAI::OnPirateScore.Unsubscribe(token);
  // Three steps ran after the death, so a score raised again on every dying frame would show up
  // here as more than one entry.
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].first, 1);
  EXPECT_NEAR(scores[0].second.x, X(ai), 0.05f);
  EXPECT_EQ(ai->State(), CellAI::STATE::DYING);
}

}  // namespace
