// A headless run of the designers' spawner scene: the spawner starts itself, takes its interval,
// wave size and speeds from the tunable settings, and fills the beach with cells of the bands,
// money boxes and splitters that walk towards the herd's side.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/GameRun.h"

using nlohmann::json;

TEST(SpawnTestScenario, TheSpawnerFillsTheBeachFromTheTunableSettings) {
  const auto dir = scenario::TempFolder("spawntest");
  const std::string args = "--headless --scene spawntest --frames 300 --dump 300:" + (dir / "d.json").string() +
                           " --data-dir " + (dir / "data").string();
  ASSERT_EQ(scenario::RunGame(args, dir / "log"), 0) << scenario::ReadFile(dir / "log");
  EXPECT_EQ(scenario::ReadFile(dir / "log"), "");
  const json dump = json::parse(scenario::ReadFile(dir / "d.json"));
  const auto objects = scenario::ObjectsByPath(dump);
  const json spawner = scenario::ComponentFields(objects.at("Spawner"), "CellSpawner");
  EXPECT_EQ(spawner["_state"], "SPAWNING");
  EXPECT_NEAR(spawner["_spawnInterval"].get<double>(), 0.15, 1e-6);  // the settings' defaults
  EXPECT_EQ(spawner["_cellsPerInterval"], 1);
  // Six seconds of waves of one cell; 0.15 s comes round to eight frames of 0.02 s.
  EXPECT_NEAR(static_cast<double>(spawner["_cells"].size()), 6 / 0.16, 1);

  std::map<std::string, int> kinds;
  for (const auto& o : dump["objects"]) {
    const json ai = scenario::ComponentFields(o, "CellAI");
    if (ai.is_null()) continue;
    ++kinds[o["path"].get<std::string>()];
    EXPECT_EQ(ai["_state"], "MOVING") << o["path"];
    const double speed = ai["_speedX"].get<double>();
    EXPECT_GE(speed, 1 - 1e-6);  // MinSpeed and MaxSpeed
    EXPECT_LE(speed, 1.9 + 1e-6);
    const json cell = scenario::ComponentFields(o, "Cell");
    if (o["path"] == "AICell") {
      EXPECT_GE(cell["_mass"].get<double>(), 1);
      EXPECT_LE(cell["_mass"].get<double>(), 10000);
    }
  }
  EXPECT_GT(kinds["AICell"], 0);
  EXPECT_GT(kinds["Splitter"] + kinds["MoneyBox"], 0);
  std::filesystem::remove_all(dir);
}
