// Headless runs of the real game binary on the sandbox scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;

#include "tests/support/GameRun.h"

namespace {

using scenario::ReadFile;
using scenario::RunGame;
using scenario::TempFolder;

// Both runs get the same arguments apart from the dump and log names. They also share one data
// folder, so the second run starts with whatever the first left there and must still give the same
// dump.
TEST(SandboxScenario, DumpShowsTheObjectModelAndIsDeterministic) {
  const fs::path dir = TempFolder("sandbox");
  const std::string common = "--headless --scene sandbox --frames 300 --seed 7 --data-dir " + (dir / "data").string();
  ASSERT_EQ(RunGame(common + " --dump 300:" + (dir / "a.json").string(), dir / "a.log"), 0) << ReadFile(dir / "a.log");
  ASSERT_EQ(RunGame(common + " --dump 300:" + (dir / "b.json").string(), dir / "b.log"), 0);
  const std::string a = ReadFile(dir / "a.json");
  // The dumps are compared as raw text, so the order of the fields and the way numbers are printed
  // must match as well as the values.
  EXPECT_EQ(a, ReadFile(dir / "b.json"));

  auto dump = nlohmann::json::parse(a);
  EXPECT_EQ(dump["frame"], 300);
  // Objects that share a path overwrite each other here, so the spark count below relies on each
  // live spark having its own path.
  std::map<std::string, nlohmann::json> byPath;
  for (auto& o : dump["objects"]) byPath[o["path"]] = o;
  ASSERT_TRUE(byPath.count("Spawner"));
  auto spawner = byPath["Spawner"]["components"];
  // 6 seconds at one spawn every 0.8 s; each spark lives 2 s, so two or three remain.
  int spawned = -1, counted = -1;
  // A missing component leaves its count at -1, which fails the checks below.
  for (auto& c : spawner) {
    if (c["type"] == "SandboxSpawner") spawned = c["fields"]["_spawned"];
    if (c["type"] == "SandboxCounter") counted = c["fields"]["_count"];
  }
  // 300 frames of 0.02 s make 6 s, and 6 / 0.8 = 7.5, so seven spawns are complete.
  EXPECT_EQ(spawned, 7);
  EXPECT_EQ(counted, 7);
  int sparks = 0;
  for (auto& [path, o] : byPath)
    if (path.rfind("Spark", 0) == 0 && path.find('/') == std::string::npos) ++sparks;
  // The last sparks appear at about 4.0, 4.8 and 5.6 s. At 6 s the first of these is just reaching
  // its 2 s, so rounding decides whether it is still there.
  EXPECT_GE(sparks, 2);
  EXPECT_LE(sparks, 3);
  // A failed ASSERT returns before this line, which leaves the folder and its logs for inspection.
  fs::remove_all(dir);
}

TEST(SandboxScenario, ReplayOfARecordedRunGivesTheSameDump) {
  const fs::path dir = TempFolder("replay");
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before the game starts. All its input falls before the dump at frame 120.
  std::ofstream(dir / "input.txt") << "10 pointer_down 0.76 0.27\n40 pointer_up 0.76 0.27\n50 key_press Space\n";
  ASSERT_EQ(RunGame("--headless --scene sandbox --frames 120 --seed 3 --script " + (dir / "input.txt").string() +
                        " --record " + (dir / "run.replay").string() + " --dump 120:" + (dir / "a.json").string() +
                        " --data-dir " + (dir / "d1").string(),
                    dir / "a.log"),
            0)
      << ReadFile(dir / "a.log");
  // The replay brings its own seed, scene and input.
  ASSERT_EQ(RunGame("--headless --frames 120 --replay " + (dir / "run.replay").string() + " --dump 120:" +
                        (dir / "b.json").string() + " --data-dir " + (dir / "d2").string(),
                    dir / "b.log"),
            0)
      << ReadFile(dir / "b.log");
  // Each run had its own data folder, so the replay cannot get its match from settings saved by
  // the first run.
  EXPECT_EQ(ReadFile(dir / "a.json"), ReadFile(dir / "b.json"));
  EXPECT_NE(ReadFile(dir / "run.replay").find("seed 3"), std::string::npos);
  // The pointer pressed the box: its light component saw it.
  EXPECT_NE(ReadFile(dir / "a.json").find("\"_pressed\""), std::string::npos);
  fs::remove_all(dir);
}

TEST(SandboxScenario, CommandLineErrorsExitWithUsage) {
  const fs::path dir = TempFolder("usage");
  // An unknown option exits with 2 and prints the usage, while a well-formed command naming an
  // unknown scene exits with 1 and logs that name.
  EXPECT_EQ(RunGame("--no-such-option", dir / "log"), 2);
  EXPECT_NE(ReadFile(dir / "log").find("usage: bonetide"), std::string::npos);
  EXPECT_EQ(RunGame("--headless --scene no_such_scene --frames 1 --data-dir " + (dir / "d").string(), dir / "log2"), 1);
  EXPECT_NE(ReadFile(dir / "log2").find("no_such_scene"), std::string::npos);
  fs::remove_all(dir);
}

TEST(SandboxScenario, GarbageSettingsFileStartsWithDefaults) {
  const fs::path dir = TempFolder("garbage");
  fs::create_directories(dir / "data");
  // The second hex escape ends at the "g" because that is no hex digit; a following letter from a
  // to f would be read into it.
  std::ofstream(dir / "data" / "settings.json") << "\x7f\x45garbage";
  ASSERT_EQ(RunGame("--headless --scene sandbox --frames 10 --data-dir " + (dir / "data").string(), dir / "log"), 0);
  const std::string log = ReadFile(dir / "log");
  EXPECT_NE(log.find("Settings: "), std::string::npos) << log;
  // The unreadable file is kept under a new name, and the run still exits with 0.
  EXPECT_TRUE(fs::exists(dir / "data" / "settings.json.bad"));
  fs::remove_all(dir);
}

}  // namespace
