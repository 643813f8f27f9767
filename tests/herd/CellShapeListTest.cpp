/*
 * Checks the mapping from shapes to template paths and the random draws by set and function. The
 * draws read one shared generator, so the tests feed it chosen values to land on a given list
 * entry, or a fixed seed for a long repeatable run. The expected lists stand in index order,
 * because the helper walks the indices from first to last.
 */
#include "herd/CellShapeList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"

using SHAPE = CellShapeList::SHAPE;
using SET = CellShapeList::SHAPE_SET;
using FUNCTION = CellShapeList::FUNCTION;

namespace {
class CellShapeListTest : public ::testing::Test {
 protected:
  // The generator is static and outlives a test, so each one leaves it on seed 0 instead of the
  // seed it used itself.
  void TearDown() override { engine::Random::Seed(0); }
};

// Every shape the function can draw from the set, found by forcing each index of the list.
std::vector<SHAPE> Reachable(SET set, FUNCTION function, int listLength) {
  std::vector<SHAPE> out;
  for (int i = 0; i < listLength; ++i) {
    // Aims at the middle of a slot, so rounding cannot tip the draw into a neighbour. With five
    // shapes, i = 2 injects 2.5 / 5 = 0.5, which scales back to 2.5 and falls in slot 2.
    engine::Random::InjectValues({(static_cast<float>(i) + 0.5f) / static_cast<float>(listLength)});
    out.push_back(CellShapeList::GetRandomShape(set, function));
  }
  return out;
}
}  // namespace

TEST_F(CellShapeListTest, EveryShapeHasItsTemplateByValue) {
  const std::vector<std::pair<SHAPE, std::string>> cases = {
      {SHAPE::CIRCLE, "Circle"},        {SHAPE::VIRUS_1, "Virus01"},        {SHAPE::VIRUS_7, "Virus07"},
      {SHAPE::ZOMBIE_1_1, "Zombie1_1"}, {SHAPE::SKIN_CIRCLE, "SkinCircle"}, {SHAPE::PIRATE_3_GUN, "Pirate3"},
      {SHAPE::PIRATE_6_GUN, "Pirate6"}, {SHAPE::ZOMBIE_1, "Zombie1"},       {SHAPE::PIRATE_5, "Pirate5"},
      {SHAPE::ZOMBIE_1_9, "Zombie1_9"}, {SHAPE::CHICKEN, "Chicken"},        {SHAPE::FIRE, "Fire"},
  };
  for (const auto& [shape, name] : cases) EXPECT_EQ(CellShapeList::ShapePrefab(shape), "Prefabs/BaseCells/" + name);
  // Fixes the numbers behind the names: a shape inserted ahead of PIRATE_1 would shift both values
  // and fail here.
  EXPECT_EQ(static_cast<int>(SHAPE::FIRE), 45);
  EXPECT_EQ(static_cast<int>(SHAPE::PIRATE_1), 37);
  std::set<std::string> names;
  for (int i = 0; i < CellShapeList::kShapeCount; ++i) {
    const auto shape = static_cast<SHAPE>(i);
    names.insert(CellShapeList::ShapePrefab(shape));
    EXPECT_FALSE(engine::EnumName(shape).empty()) << i;
  }
  // The set drops duplicates, so two shapes sharing a path would leave it short of 46.
  EXPECT_EQ(names.size(), 46u);
  EXPECT_EQ(CellShapeList::ShapePrefab(static_cast<SHAPE>(46)), "");
  EXPECT_EQ(CellShapeList::ShapePrefab(static_cast<SHAPE>(-1)), "");
}

TEST_F(CellShapeListTest, FunctionsDrawFromTheirList) {
  struct Case {
    SET set;
    FUNCTION function;
    std::vector<SHAPE> shapes;
  };
  const std::vector<SHAPE> zombies = {SHAPE::ZOMBIE_1_1, SHAPE::ZOMBIE_1, SHAPE::ZOMBIE_2, SHAPE::ZOMBIE_3,
                                      SHAPE::ZOMBIE_4};
  const std::vector<SHAPE> pirates = {SHAPE::PIRATE_1_SWORD, SHAPE::PIRATE_2_SWORD, SHAPE::PIRATE_3_GUN,
                                      SHAPE::PIRATE_5_SWORD, SHAPE::PIRATE_6_GUN};
  const std::vector<Case> cases = {
      {SET::GEO, FUNCTION::EAT, {SHAPE::CIRCLE, SHAPE::HEXAGON, SHAPE::PYRAMID, SHAPE::SQUARE, SHAPE::STAR}},
      {SET::VIRUS,
       FUNCTION::NONE,
       {SHAPE::VIRUS_1, SHAPE::VIRUS_2, SHAPE::VIRUS_3, SHAPE::VIRUS_4, SHAPE::VIRUS_5, SHAPE::VIRUS_6,
        SHAPE::VIRUS_7}},
      {SET::FISH, FUNCTION::EAT, {SHAPE::FISH_1, SHAPE::FISH_2, SHAPE::FISH_3, SHAPE::FISH_4, SHAPE::FISH_5}},
      {SET::ZOMBIE, FUNCTION::HERD, zombies},
      {SET::PIRATE, FUNCTION::EAT, pirates},
      {SET::FISH, FUNCTION::SPLIT, {SHAPE::FISH_6}},
      {SET::FISH, FUNCTION::HIT, {SHAPE::FISH_6}},
      {SET::GEO, FUNCTION::BONUS, {SHAPE::SPLITTER}},
      {SET::PIRATE, FUNCTION::SPLIT, {SHAPE::SPLITTER}},
      {SET::PIRATE, FUNCTION::PAY, {SHAPE::MONEY}},
      {SET::VIRUS, FUNCTION::PAY, {SHAPE::MONEY}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.set) + " " + engine::EnumName(c.function));
    // Compares whole vectors, so a shape in the wrong place fails just as a missing one does.
    EXPECT_EQ(Reachable(c.set, c.function, static_cast<int>(c.shapes.size())), c.shapes);
  }
}

TEST_F(CellShapeListTest, DrawEndsStayInsideTheList) {
  // The values are used up in order, one per draw. A draw of exactly 1 scales to 5 in this list of
  // five, one past the end, so it has to be held to the last entry, STAR.
  engine::Random::InjectValues({0.0f, 1.0f});
  EXPECT_EQ(CellShapeList::GetRandomShape(SET::GEO, FUNCTION::EAT), SHAPE::CIRCLE);
  EXPECT_EQ(CellShapeList::GetRandomShape(SET::GEO, FUNCTION::EAT), SHAPE::STAR);
  // PIRATE_4 is a shape with a number of its own but is left out of the pirates' list. The fixed
  // seed makes the 300 draws the same on each run.
  engine::Random::Seed(7);
  for (int i = 0; i < 300; ++i) {
    const SHAPE s = CellShapeList::GetRandomShape(SET::PIRATE, FUNCTION::EAT);
    EXPECT_NE(s, SHAPE::PIRATE_4);
  }
}

// The template draw sends HERD and PAY to the special list, unlike the shape draw.
TEST_F(CellShapeListTest, RandomPrefabUsesTheOrdinaryListOnlyForEatAndNone) {
  const std::vector<std::pair<FUNCTION, std::string>> cases = {
      {FUNCTION::EAT, "Fish1"}, {FUNCTION::NONE, "Fish1"},  {FUNCTION::HERD, "Fish6"},
      {FUNCTION::PAY, "Fish6"}, {FUNCTION::SPLIT, "Fish6"}, {FUNCTION::BONUS, "Fish6"},
  };
  for (const auto& [function, name] : cases) {
    // A draw of 0 takes the first entry, so one value is enough to tell the lists apart: Fish1
    // heads the ordinary one, Fish6 the special one.
    engine::Random::InjectValues({0.0f});
    EXPECT_EQ(CellShapeList::RandomPrefab(SET::FISH, function), "Prefabs/BaseCells/" + name)
        << engine::EnumName(function);
  }
}
