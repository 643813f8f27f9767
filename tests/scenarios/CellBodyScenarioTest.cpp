// Headless runs of the real game binary on the designers' cell scene: a cell body per gravity
// mode pushed up by a scripted Up key and released, and the sound switch across a restart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

#include "tests/support/GameRun.h"

namespace {

using scenario::ReadFile;
using scenario::RunGame;
using scenario::TempFolder;

constexpr double kDt = 0.02;         // seconds per physics step, one step per headless frame
constexpr double kGravity = -9.81;   // the 2D world's gravity
constexpr double kTolerance = 1e-4;  // float accumulation over a few dozen steps

// One object of a dump: its world position and the fields of each component by type.
struct Seen {
  double y = 0;
  std::map<std::string, json> fields;
};

std::map<std::string, Seen> ReadDump(const fs::path& file) {
  std::map<std::string, Seen> out;
  const json dump = json::parse(ReadFile(file), nullptr, false);
  if (dump.is_discarded()) return out;
  for (const auto& o : dump["objects"]) {
    Seen& seen = out[o["path"].get<std::string>()];
    seen.y = o["position"][1].get<double>();
    for (const auto& c : o["components"]) seen.fields[c["type"].get<std::string>()] = c["fields"];
  }
  return out;
}

// Height after n steps of constant acceleration a from velocity v (Box2D integrates the
// velocity first, then the position).
double AfterSteps(double y, double v, double a, int n) { return y + n * kDt * v + a * kDt * kDt * n * (n + 1) / 2; }

}  // namespace

TEST(CellBodyScenario, EachGravityModeRisesWhenPushedAndReleasesByItsRule) {
  const fs::path dir = TempFolder("modes");
  // Up is held from frame 10 to 40; the dumps bracket 15 steps of rising and 30 of release.
  std::ofstream(dir / "push.txt") << "10 key_down Up\n40 key_up Up\n";
  const std::map<int, fs::path> dumps = {
      {20, dir / "20.json"}, {35, dir / "35.json"}, {50, dir / "50.json"}, {80, dir / "80.json"}};
  std::string args = "--headless --scene celltest --frames 80 --seed 1 --script " + (dir / "push.txt").string() +
                     " --data-dir " + (dir / "data").string();
  for (const auto& [frame, file] : dumps) args += " --dump " + std::to_string(frame) + ":" + file.string();
  ASSERT_EQ(RunGame(args, dir / "log"), 0) << ReadFile(dir / "log");
  EXPECT_EQ(ReadFile(dir / "log"), "");  // no error line

  std::map<int, std::map<std::string, Seen>> at;
  for (const auto& [frame, file] : dumps) at[frame] = ReadDump(file);
  const double speed = 3 - (100.0 / 4999) * 2.9;  // rise and fall speed of a mass-100 cell
  for (const char* name : {"FakeCell", "OffCell", "RealCell"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(at[80].count(name));
    const json& cell = at[80][name].fields["CellBase"];
    EXPECT_EQ(cell["_state"], "IDLE");
    EXPECT_NEAR(cell["_riseSpeed"].get<double>(), speed, 1e-6);
    EXPECT_NEAR(cell["_fallSpeed"].get<double>(), speed, 1e-6);
    EXPECT_EQ(at[20][name].fields["CellBase"]["_verticalState"], "RISING");
    EXPECT_EQ(at[35][name].fields["CellBase"]["_verticalState"], "RISING");
    EXPECT_EQ(at[50][name].fields["CellBase"]["_verticalState"], "FREE_FALLING");
    EXPECT_EQ(at[80][name].fields["CellBase"]["_verticalState"], "FREE_FALLING");
  }

  // Pushed up, the cells moved directly rise at their rise speed.
  for (const char* name : {"FakeCell", "OffCell"})
    EXPECT_NEAR(at[35][name].y - at[20][name].y, 15 * speed * kDt, kTolerance) << name;
  // Released: FAKE sinks at its fall speed, OFF stays where it was.
  EXPECT_NEAR(at[80]["FakeCell"].y - at[50]["FakeCell"].y, -30 * speed * kDt, kTolerance);
  EXPECT_EQ(at[80]["OffCell"].y, at[50]["OffCell"].y);

  // REAL: the push is a force on the body, gravity acts at a tenth.
  const auto velocityY = [&](int frame) { return at[frame]["RealCell"].fields["Body2D"]["velocity"][1].get<double>(); };
  const double mass = at[80]["RealCell"].fields["Body2D"]["mass"].get<double>();
  const double force = at[80]["RealCell"].fields["CellBase"]["_pushUpForce"].get<double>();
  EXPECT_NEAR(at[35]["RealCell"].y, AfterSteps(at[20]["RealCell"].y, velocityY(20), force / mass + 0.1 * kGravity, 15),
              kTolerance);
  EXPECT_NEAR(at[80]["RealCell"].y, AfterSteps(at[50]["RealCell"].y, velocityY(50), 0.1 * kGravity, 30), kTolerance);
  EXPECT_LT(velocityY(80), velocityY(50));
  fs::remove_all(dir);
}

TEST(CellBodyScenario, SoundTurnedOffStaysOffAfterARestart) {
  const fs::path dir = TempFolder("sound");
  const std::string data = " --data-dir " + (dir / "data").string();
  std::ofstream(dir / "mute.txt") << "5 key_press M\n";
  auto toggleState = [&](const fs::path& file) {
    auto dump = ReadDump(file);
    return dump["SoundButton"].fields["SoundToggle"]["_state"];
  };

  ASSERT_EQ(
      RunGame("--headless --scene celltest --frames 3 --dump 3:" + (dir / "first.json").string() + data, dir / "log1"),
      0)
      << ReadFile(dir / "log1");
  EXPECT_EQ(toggleState(dir / "first.json"), "ON");  // a first start has sound on

  ASSERT_EQ(RunGame("--headless --scene celltest --frames 10 --script " + (dir / "mute.txt").string() +
                        " --dump 10:" + (dir / "muted.json").string() + data,
                    dir / "log2"),
            0)
      << ReadFile(dir / "log2");
  EXPECT_EQ(toggleState(dir / "muted.json"), "OFF");
  const json settings = json::parse(ReadFile(dir / "data" / "settings.json"), nullptr, false);
  ASSERT_FALSE(settings.is_discarded());
  EXPECT_EQ(settings["ints"]["ORVANE_SOUND"], 0);

  ASSERT_EQ(RunGame("--headless --scene celltest --frames 3 --dump 3:" + (dir / "restarted.json").string() + data,
                    dir / "log3"),
            0)
      << ReadFile(dir / "log3");
  EXPECT_EQ(toggleState(dir / "restarted.json"), "OFF");
  fs::remove_all(dir);
}
