// Hazard templates by number and the weighted draw of a hazard set.
#include "game/Hazards.h"

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "game/HazardSet.h"

using HAZARD = Hazards::HAZARD;

TEST(HazardsTest, TemplatesOutsideTheListAreNone) {
  Hazards::Initialize();  // the tile templates may not exist: each entry then stays empty
  for (int number : {-1, 19, 25, -7}) EXPECT_EQ(Hazards::GetHazard(static_cast<HAZARD>(number)), nullptr) << number;
  EXPECT_EQ(Hazards::PrefabStrings()[12], "Prefabs/Bonetide/LevelTiles/OutroAnimation1");
  EXPECT_EQ(Hazards::PrefabStrings()[15], "Prefabs/Bonetide/LevelTiles/Hazard12");
  EXPECT_EQ(Hazards::GetRandomHazard(static_cast<int>(Hazards::Sets().size()), 0), HAZARD::HAZARD_NONE);
}

TEST(HazardsTest, WeightedHazardChoiceReachesRAndLeavesTheRestEmpty) {
  const HazardSpawnChance h3half(HAZARD::HAZARD_3, {0.5f}), h7half(HAZARD::HAZARD_7, {0.5f});
  struct Case {
    std::vector<HazardSpawnChance> entries;
    float r;
    HAZARD expected;
  };
  const std::vector<Case> cases = {
      {{h3half, h7half}, 0.5f, HAZARD::HAZARD_3},  // r <= sum includes the edge
      {{h3half, h7half}, 0.75f, HAZARD::HAZARD_7},
      {{h3half, h7half}, 1.0f, HAZARD::HAZARD_7},
      {{{HAZARD::HAZARD_3, {0.3f}}, {HAZARD::HAZARD_7, {0.3f}}}, 0.9f, HAZARD::HAZARD_NONE},
      {{{HAZARD::HAZARD_1, {}}, h3half, h7half}, 0.2f, HAZARD::HAZARD_3},  // no weights: skipped even first
      {{{HAZARD::HAZARD_1, {0}}, h3half}, 0.0f, HAZARD::HAZARD_3},         // weight 0 is never chosen
      {{}, 0.0f, HAZARD::HAZARD_NONE},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    engine::Random::InjectValues({cases[i].r});
    EXPECT_EQ(HazardSet(cases[i].entries).GetRandomHazard(0), cases[i].expected) << "case " << i;
  }
  // The draw comes first in every case, even for a set without entries.
  engine::Random::InjectValues({0.9f, 0.1f});
  EXPECT_EQ(HazardSet().GetRandomHazard(0), HAZARD::HAZARD_NONE);
  EXPECT_EQ(HazardSet({h3half, h7half}).GetRandomHazard(0), HAZARD::HAZARD_3);
}
