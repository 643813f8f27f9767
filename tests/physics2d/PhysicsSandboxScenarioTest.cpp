// A headless run of the real game on the sandbox scene: the crate falls onto the ground and
// sleeps, the rover passes through the zone once, and two runs dump the same bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;

#include "tests/support/GameRun.h"

namespace {

using scenario::ReadFile;
using scenario::RunGame;
using scenario::TempFolder;

TEST(PhysicsSandboxScenario, CrateSleepsOnTheGroundAndTheZoneSeesOnePass) {
  const fs::path dir = fs::temp_directory_path() / ("bt-physics-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string common = "--headless --scene sandbox --frames 300 --seed 7 --data-dir " + (dir / "data").string();
  ASSERT_EQ(RunGame(common + " --dump 300:" + (dir / "a.json").string(), dir / "a.log"), 0) << ReadFile(dir / "a.log");
  ASSERT_EQ(RunGame(common + " --dump 300:" + (dir / "b.json").string(), dir / "b.log"), 0);
  const std::string a = ReadFile(dir / "a.json");
  EXPECT_EQ(a, ReadFile(dir / "b.json"));

  const json dump = json::parse(a);
  std::map<std::string, json> byPath;
  for (const auto& o : dump["objects"]) byPath[o["path"].get<std::string>()] = o;
  ASSERT_TRUE(byPath.count("Crate") && byPath.count("Zone") && byPath.count("Ground"));
  const json crate = scenario::ComponentFields(byPath["Crate"], "Body2D");
  EXPECT_EQ(crate["sleeping"], true);
  EXPECT_EQ(crate["velocity"], json::array({0.0, 0.0}));
  // The ground's top is at -3 and the crate is 1 unit tall.
  EXPECT_NEAR(byPath["Crate"]["position"][1].get<double>(), -2.5, 0.03);

  const json zone = scenario::ComponentFields(byPath["Zone"], "SandboxZoneLogger");
  EXPECT_EQ(zone["_enters"], 1);
  EXPECT_EQ(zone["_exits"], 1);
  EXPECT_EQ(zone["_inside"], 0);
  // Overlapping while the rover's centre is within 0.75 + 0.3 of the zone's: 2.1 units at 2 per second.
  EXPECT_NEAR(zone["_stays"].get<int>(), 53, 1);

  const std::string log = ReadFile(dir / "a.log");
  const auto enter = log.find("Zone enter Rover");
  ASSERT_NE(enter, std::string::npos) << log;
  EXPECT_NE(log.find("Zone exit Rover", enter), std::string::npos) << log;
  fs::remove_all(dir);
}

}  // namespace
