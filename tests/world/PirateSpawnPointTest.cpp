// The pirate-kind table and the spawn point: the roll of a kind per difficulty step, what each
// kind's spawn creates and configures, and the shipped table of thirty kinds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/Difficulty.h"
#include "herd/CellAI.h"
#include "herd/PirateList.h"
#include "tests/herd/CombatWorld.h"
#include "world/DestructableObject.h"
#include "world/PirateSpawnPoint.h"
#include "world/DestructableObject.h"

using nlohmann::json;
using NAME = PirateProperties::NAME;
using SHAPE = CellShapeList::SHAPE;

namespace {

// Builds small pirate tables and spawn points from JSON in a combat world, scripts the random
// draws and checks what appears. A test first makes a list live with Kinds, then queues its draws,
// then calls SpawnPoint, which has already rolled and spawned by the time it returns. The list,
// the difficulty step, the prefabs and the queued draws are shared static state, so everything a
// spawn depends on must be in place before the point is created.
class SpawnWorld : public CombatWorld {
 protected:
  void SetUp() override {
    CombatWorld::SetUp();
    // These static prefabs are what a spawn instantiates, one for each family of kinds. They are
    // set after the base set-up and before a test makes its first spawn point.
    PirateList::PiratePrefab = engine::Template::Load("Prefabs/Bonetide/Pirate");
    PirateList::AnimalPrefab = engine::Template::Load("Prefabs/Animal");
    PirateList::FirePrefab = engine::Template::Load("Prefabs/Fire");
  }
  void TearDown() override {
    // The step is static and would otherwise carry over into later tests, which count on step 0.
    Difficulty::CurrentDifficulty = 0;
    engine::Random::Seed(1);
    CombatWorld::TearDown();
  }

  // A live list with the given kinds.
  void Kinds(const std::vector<json>& rows) {
    json list = {{"type", "PirateList"}, {"_pirate", json(rows)}};
    // json::array keeps the single component wrapped in an array; braces around one JSON value can
    // be taken as a plain copy of it.
    Make({{"name", "Pirates"}, {"components", json::array({list})}});
  }
  // Builds one table row. Keys in extra are merged last, so they add to the row and would replace
  // a name or shape list given under the same key.
  static json Kind(const char* name, json shapes, json extra = json::object()) {
    json row = {{"PirateName", name}, {"Pirates", shapes}};
    row.update(extra);
    return row;
  }
  // Places the point at (2, 1, 0), the centre that the position checks below count from. Each
  // entry of settings belongs to one difficulty step, starting at 0. With the default zero area
  // the position takes no random draw, so the draw after the kind goes straight to the shape.
  engine::SceneObject* SpawnPoint(json settings, float width = 0, float height = 0) {
    return Make({{"name", "Spot"},
                 {"components",
                  {{{"type", "PirateSpawnPoint"}, {"AreaWidth", width}, {"AreaHeight", height},
                    {"SpawnSettings", settings}}}}},
                {2, 1, 0});
  }
  // Searches root objects only. Pirates and animals are found this way, but a fire is a child of
  // its spawn point and has to be looked up there.
  std::vector<engine::SceneObject*> Named(const std::string& name) {
    std::vector<engine::SceneObject*> out;
    for (engine::SceneObject* o : world.Roots())
      if (o->Name() == name) out.push_back(o);
    return out;
  }
};

// ---- choosing a kind ----

struct RollCase {
  const char* name;
  float chance;
  std::vector<float> shares;
  float roll, pick;  // the two draws
  const char* expected;  // "" for none
};
// Makes the test framework print the case's name in a failure message instead of its raw bytes.
void PrintTo(const RollCase& c, std::ostream* os) { *os << c.name; }

class SpawnRoll : public SpawnWorld, public ::testing::WithParamInterface<RollCase> {};

TEST_P(SpawnRoll, ChoosesByTheChanceAndTheRunningSumOfShares) {
  const RollCase& c = GetParam();
  Kinds({Kind("SWORD_PIR_STAY_LOW", {"PIRATE_1_SWORD"}), Kind("GUN_PIRATE_STAY_LOW", {"PIRATE_3_GUN"})});
  PirateSpawnPoint::SpawnProps props;
  props.ChanceToSpawnAtAll = c.chance;
  props.ChanceForPirateType = c.shares;
  // Two names on purpose: the last case gives three shares, so its pick lands on an index that has
  // no name.
  props.Pirate = {NAME::SWORD_PIR_STAY_LOW, NAME::GUN_PIRATE_STAY_LOW};
  // The order matters: the first draw decides whether anything spawns, the second which kind it
  // is.
  engine::Random::InjectValues({c.roll, c.pick});
  const PirateProperties* kind = props.GetPirate();
  if (std::string(c.expected).empty()) {
    EXPECT_EQ(kind, nullptr);
  } else {
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(engine::EnumName(kind->PirateName), c.expected);
  }
}

// Both comparisons include equality. A roll of 0 passes a chance of 0 while 0.01 fails, and a pick
// of 0.5 still falls in the first half. The pick goes to the first share whose running sum reaches
// it: 0.75 is above 0.5 but within 1, so the second kind is taken. Shares 0.2 and 0.3 sum to 0.5,
// short of 0.9, which falls back to the first name. With shares 0, 0 and 1 the third is chosen,
// and with only two names the result is null.
INSTANTIATE_TEST_SUITE_P(
    Draws, SpawnRoll,
    ::testing::Values(RollCase{"NoChanceStillSpawnsOnAZeroDraw", 0, {0.5f, 0.5f}, 0, 0, "SWORD_PIR_STAY_LOW"},
                      RollCase{"NoChanceFailsAboveZero", 0, {0.5f, 0.5f}, 0.01f, 0, ""},
                      RollCase{"FullChanceAlwaysPasses", 1, {0.5f, 0.5f}, 1, 0.2f, "SWORD_PIR_STAY_LOW"},
                      RollCase{"HalfOfAnEvenSplitPicksTheFirst", 1, {0.5f, 0.5f}, 0.3f, 0.5f, "SWORD_PIR_STAY_LOW"},
                      RollCase{"AboveHalfPicksTheSecond", 1, {0.5f, 0.5f}, 0.3f, 0.75f, "GUN_PIRATE_STAY_LOW"},
                      RollCase{"SharesShortOfTheDrawFallBackToTheFirst", 1, {0.2f, 0.3f}, 0.3f, 0.9f,
                               "SWORD_PIR_STAY_LOW"},
                      RollCase{"MoreSharesThanNamesGiveNothing", 1, {0, 0, 1}, 0.3f, 0.9f, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpawnWorld, ANameWithoutARowOrWithoutAListGivesNothing) {
  // A chance and a share of 1 accept whatever is drawn, so no draws are queued and a null can only
  // come from the lookup.
  PirateSpawnPoint::SpawnProps props{1, {1}, {NAME::BOMB_PIR_LOW}};
  EXPECT_EQ(props.GetPirate(), nullptr);  // no list yet
  Kinds({Kind("SWORD_PIR_STAY_LOW", {"PIRATE_1_SWORD"})});
  EXPECT_EQ(props.GetPirate(), nullptr);
  // Shows that the list is live by now, so the null above comes from the missing row.
  EXPECT_EQ(PirateList::PirateByName(NAME::SWORD_PIR_STAY_LOW)->Pirates, std::vector<SHAPE>{SHAPE::PIRATE_1_SWORD});
}

TEST_F(SpawnWorld, TheFirstRowOfANameWins) {
  Kinds({Kind("BOMB_PIR_LOW", {"PIRATE_1"}), Kind("BOMB_PIR_LOW", {"PIRATE_2"})});
  EXPECT_EQ(PirateList::PirateByName(NAME::BOMB_PIR_LOW)->Pirates, std::vector<SHAPE>{SHAPE::PIRATE_1});
  // The duplicate row stays in the table; it is the lookup that stops at the first match.
  EXPECT_EQ(PirateList::Pirate().size(), 2u);
}

// ---- spawning ----

TEST_F(SpawnWorld, OnlyADifficultyStepInsideTheSettingsSpawns) {
  Kinds({Kind("SWORD_PIR_STAY_LOW", {"PIRATE_1_SWORD"})});
  const json settings = {{{"ChanceToSpawnAtAll", 1}, {"ChanceForPirateType", {1}}, {"Pirate", {"SWORD_PIR_STAY_LOW"}}}};
  // The settings hold one entry, so only step 0 is inside. The loop tries a step below it, the
  // first one past the end and one far beyond.
  for (int step : {-1, 1, 7}) {
    Difficulty::CurrentDifficulty = step;
    SpawnPoint(settings);
  }
  EXPECT_TRUE(Named("Pirate").empty());
  Difficulty::CurrentDifficulty = 0;
  // The same settings do spawn at step 0, which proves that the step alone held back the earlier
  // points.
  SpawnPoint(settings);
  EXPECT_EQ(Named("Pirate").size(), 1u);
}

TEST_F(SpawnWorld, APirateGetsItsKindsBehaviourRatesShapeShieldAndBombs) {
  Kinds({Kind("BOMB_PIR_SHIELD_LOW", {"PIRATE_5_SWORD", "PIRATE_2_SWORD"},
              {{"Behaviour", "STOP_N_GO"}, {"RunAwaySpeed", 0.8}, {"ChargeSpeed", {{"Min", 0.6}, {"Max", 0.9}}},
               {"AttackInterval", {{"Min", 2}, {"Max", 4}}}, {"AttackDuration", {{"Min", 0.5}, {"Max", 1.5}}},
               {"Shield", true}, {"ShieldHealth", 25}, {"Bomb", true}}),
         Kind("SWORD_PIR_STAY_LOW", {"PIRATE_1_SWORD"}, {{"Behaviour", "STATIONARY"}})});
  // Draws: spawn, kind, then the shape index, the two intervals around the duration.
  engine::Random::InjectValues({0, 0, 0.75f, 0.5f, 0.5f, 1});
  SpawnPoint({{{"ChanceToSpawnAtAll", 1}, {"ChanceForPirateType", {1}}, {"Pirate", {"BOMB_PIR_SHIELD_LOW"}}}});
  ASSERT_EQ(Named("Pirate").size(), 1u);
  engine::SceneObject* pirate = Named("Pirate")[0];
  const CellAI* ai = pirate->GetComponent<CellAI>();
  EXPECT_EQ(pirate->Position(), (engine::Vec3{2, 1, 0}));
  EXPECT_EQ(ai->Behaviour(), CellAI::BEHAVIOUR::STOP_N_GO);
  EXPECT_EQ(ai->SpeedMode, CellAI::SPEED_MODE::RANDOM);
  // Both intervals come from AttackInterval, 2 to 4, each with its own draw: 0.5 gives 3 here and
  // the last draw, 1, gives the bullet interval of 4. Between them 0.5 on the duration's 0.5 to
  // 1.5 gives 1. Reordering these draws in the spawn code would break the checks.
  EXPECT_FLOAT_EQ(ai->AttackFrequency(), 3);
  EXPECT_FLOAT_EQ(ai->AttackDuration(), 1);
  EXPECT_FLOAT_EQ(ai->BulletInterval(), 4);
  // The table holds a positive speed; the spawned pirate carries it negated.
  EXPECT_FLOAT_EQ(ai->RunAwaySpeed(), -0.8f);
  EXPECT_TRUE(ai->HasBombs);
  // A draw of 0.75 over two shapes gives 1.5, cut down to index 1, the second shape.
  EXPECT_EQ(pirate->GetComponent<Cell>()->GetShape(), SHAPE::PIRATE_2_SWORD);
  EXPECT_FLOAT_EQ(pirate->GetComponent<Cell>()->Mass(), 50);
  ASSERT_NE(pirate->FindChild("Shield"), nullptr);
  // The shield's destructible takes the herd's hits with the kind's shield health.
  const auto* shield = pirate->FindChild("Shield")->GetComponentInChildren<DestructableObject>(true);
  ASSERT_NE(shield, nullptr);
  EXPECT_FLOAT_EQ(shield->Health(), 25);

  SpawnPoint({{{"ChanceToSpawnAtAll", 1}, {"ChanceForPirateType", {1}}, {"Pirate", {"SWORD_PIR_STAY_LOW"}}}});
  Run(1);
  ASSERT_EQ(Named("Pirate").size(), 2u);
  // Relies on the roots being listed in order of creation, so the newer pirate comes second.
  engine::SceneObject* plain = Named("Pirate")[1];
  EXPECT_FALSE(plain->GetComponent<CellAI>()->HasBombs);
  EXPECT_EQ(plain->FindChild("Shield"), nullptr) << "a kind without a shield loses it";
}

TEST_F(SpawnWorld, AnimalAndFireKindsCreateAnimalsAndFiresWithoutPirateSettings) {
  Kinds({Kind("ANIMALS_SET1", {"CHICKEN", "PIG"}), Kind("FIRE_SET1", {"FIRE"})});
  // The third draw picks the shape: 0.9 of two is 1.8, hence index 1, the pig.
  engine::Random::InjectValues({0, 0, 0.9f});
  SpawnPoint({{{"ChanceToSpawnAtAll", 1}, {"ChanceForPirateType", {1}}, {"Pirate", {"ANIMALS_SET1"}}}});
  ASSERT_EQ(Named("Animal").size(), 1u);
  const Cell* animal = Named("Animal")[0]->GetComponent<Cell>();
  EXPECT_EQ(animal->GetShape(), SHAPE::PIG);
  EXPECT_FLOAT_EQ(animal->Mass(), 50);
  EXPECT_TRUE(Named("Pirate").empty());

  engine::SceneObject* spot =
      SpawnPoint({{{"ChanceToSpawnAtAll", 1}, {"ChanceForPirateType", {1}}, {"Pirate", {"FIRE_SET1"}}}}, 2, 0);
  ASSERT_NE(spot->FindChild("Fire"), nullptr) << "the fire travels with its spawn point";
  const float x = spot->FindChild("Fire")->Position().x;
  // A width of 2 centred on x = 2 allows 1 to 3. The position is not scripted here, so only the
  // range is checked.
  EXPECT_TRUE(x >= 1 && x <= 3) << x;
}

TEST_F(SpawnWorld, AnAreaSpreadsTheSpawnAroundThePoint) {
  Kinds({Kind("SWORD_PIR_STAY_LOW", {"PIRATE_1_SWORD"})});
  // The area's draws come after the spawn and kind draws, x before y. Half the width of 3 is added
  // to 2 for 3.5, and half the height of 2 is taken from 1 for 0.
  engine::Random::InjectValues({0, 0, 1, 0});  // far right, bottom
  SpawnPoint({{{"ChanceToSpawnAtAll", 1}, {"ChanceForPirateType", {1}}, {"Pirate", {"SWORD_PIR_STAY_LOW"}}}}, 3, 2);
  ASSERT_EQ(Named("Pirate").size(), 1u);
  EXPECT_EQ(Named("Pirate")[0]->Position(), (engine::Vec3{3.5f, 0, 0}));
}

// The bonus spawn point of a tile: one roll against its chance when the tile is created.
struct BonusCase {
  const char* name;
  float chance;
  float roll;
  bool spawns;
};
void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }

class BonusRoll : public SpawnWorld, public ::testing::WithParamInterface<BonusCase> {};

// Unlike the roll for a pirate kind, this comparison is strict: a roll equal to the chance fails,
// so a chance of 0 gives no bonus even on a draw of 0.
TEST_P(BonusRoll, PutsTheBonusPirateAtThePointOnlyBelowTheChance) {
  engine::Random::InjectValues({GetParam().roll});
  Make({{"name", "Bonus"},
        {"components",
         {{{"type", "BonusSpawnPoint"}, {"Chance", GetParam().chance},
           {"Bonus", {{"resource", "Prefabs/Bonetide/BonusPirate"}}}}}}},
       {2, 1, 0});
  const auto bonus = Named("BonusPirate");
  ASSERT_EQ(bonus.size(), GetParam().spawns ? 1u : 0u);
  if (!GetParam().spawns) return;
  EXPECT_EQ(bonus[0]->Position(), (engine::Vec3{2, 1, 0}));
  EXPECT_EQ(bonus[0]->GetComponent<Cell>()->Group, 3) << "its death leaves a power-up card";
}

INSTANTIATE_TEST_SUITE_P(Chances, BonusRoll,
                         ::testing::Values(BonusCase{"RollBelowTheChance", 0.25f, 0.2f, true},
                                           BonusCase{"RollAtTheChance", 0.25f, 0.25f, false},
                                           BonusCase{"NoChance", 0, 0, false},
                                           BonusCase{"Certain", 1, 0.99f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two shares against one name must fail at loading, before a roll could pick an index without a
// name. The roll cases above fill their settings directly in code and so do not pass through this
// check.
TEST_F(SpawnWorld, MismatchedShareAndNameListsAreReportedWhenTheTemplateLoads) {
  std::vector<std::string> errors;
  auto t = engine::Template::FromJson(
      {{"name", "Spot"},
       {"components",
        {{{"type", "PirateSpawnPoint"},
          {"SpawnSettings", {{{"ChanceToSpawnAtAll", 1}, {"ChanceForPirateType", {0.5, 0.5}}, {"Pirate", {"FIRE_SET1"}}}}}}}}},
      "spot", &errors);
  EXPECT_FALSE(t);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("differ in length"), std::string::npos) << errors.front();
}

// ---- the shipped table ----

TEST_F(SpawnWorld, TheShippedTableHasEveryKindOnceWithLoadableShapesAndRisingDanger) {
  world.CreateObject("x");
  engine::Template::Load("Prefabs/Bonetide/PirateList")->Instantiate();
  const std::vector<PirateProperties>& rows = PirateList::Pirate();
  // A change in the number of shipped kinds has to be matched here.
  ASSERT_EQ(rows.size(), 30u);
  std::set<NAME> names;
  for (const PirateProperties& row : rows) {
    const std::string name = engine::EnumName(row.PirateName);
    // The insertion fails for a repeated name, whose later row no lookup by name would reach.
    EXPECT_TRUE(names.insert(row.PirateName).second) << name;
    ASSERT_FALSE(row.Pirates.empty()) << name;
    for (SHAPE shape : row.Pirates) EXPECT_TRUE(engine::Template::Load(CellShapeList::ShapePrefab(shape))) << name;
    EXPECT_LE(row.ChargeSpeed.Min, row.ChargeSpeed.Max) << name;
    EXPECT_LE(row.AttackInterval.Min, row.AttackInterval.Max) << name;
  }
  // The name must be a value of NAME, because the result of the conversion is dereferenced
  // unchecked.
  const auto row = [](const std::string& name) { return PirateList::PirateByName(*engine::EnumFromName<NAME>(name)); };
  // Starts at 3 because each step is compared with the one before, which covers steps 2 to 9. The
  // comparisons are strict, so two neighbouring steps with equal values fail: gunmen must get a
  // shorter longest interval and unarmed pirates a higher top charge speed each time.
  for (int n = 3; n <= 9; ++n) {
    const std::string here = std::to_string(n), before = std::to_string(n - 1);
    EXPECT_LT(row("GUN_PIRATE_DIFF_" + here)->AttackInterval.Max, row("GUN_PIRATE_DIFF_" + before)->AttackInterval.Max);
    EXPECT_GT(row("UNARMED_PIRATE_DIFF_" + here)->ChargeSpeed.Max,
              row("UNARMED_PIRATE_DIFF_" + before)->ChargeSpeed.Max);
  }
  EXPECT_EQ(row("ANIMALS_SET1")->Pirates, (std::vector<SHAPE>{SHAPE::CHICKEN, SHAPE::PIG}));
  EXPECT_EQ(row("FIRE_SET1")->Pirates, std::vector<SHAPE>{SHAPE::FIRE});
}

}  // namespace
