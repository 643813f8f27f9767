// Headless runs of the designers' world scene: a level's sequences scroll past tile by tile
// with every hazard sitting on its tile, created out of sight ahead and removed past the end
// of the world, the intro announcing itself and ending; and a herd steered up and then down
// as far as it goes stays inside the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/GameRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr double kTileWidth = 5.12;
constexpr double kHalfViewWidth = 5.0 * 16 / 9;  // orthographic size 5 at 16:9
constexpr double kHalfViewHeight = 5.0;
constexpr double kZombieRadius = 0.4;
constexpr double kEndOfTheWorld = 15.5;
// A tile created this step has been moved once before it takes its tile's place on its second
// step: positions may differ by one step's scroll (0.02 units at speed 1).
constexpr double kStepTolerance = 0.021;

struct Frame {
  int frame = 0;
  json dump;
};

// Runs worldtest with a script, dumping every `every` frames up to `frames`; the log in log.
std::vector<Frame> RunWorld(const fs::path& dir, const std::string& script, int frames, int every, std::string* log) {
  std::ofstream(dir / "script.txt") << script;
  std::string args = "--headless --scene worldtest --seed 7 --frames " + std::to_string(frames) + " --script " +
                     (dir / "script.txt").string() + " --data-dir " + (dir / "data").string();
  for (int f = every; f < frames; f += every)
    args += " --dump " + std::to_string(f) + ":" + (dir / (std::to_string(f) + ".json")).string();
  EXPECT_EQ(scenario::RunGame(args, dir / "log.txt"), 0);
  if (log) *log = scenario::ReadFile(dir / "log.txt");
  std::vector<Frame> out;
  for (int f = every; f < frames; f += every) {
    json dump = json::parse(scenario::ReadFile(dir / (std::to_string(f) + ".json")), nullptr, false);
    if (dump.is_discarded()) {
      ADD_FAILURE() << "no dump at frame " << f;
      continue;
    }
    out.push_back({f, std::move(dump)});
  }
  return out;
}

bool HasComponent(const json& object, const std::string& type) {
  for (const auto& c : object["components"])
    if (c["type"] == type) return true;
  return false;
}

std::string Parent(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}
double X(const json& object) { return object["position"][0].get<double>(); }
double Y(const json& object) { return object["position"][1].get<double>(); }

// The hazard tiles laid on the beach: objects right under Environment with an EnvironmentObject.
std::vector<json> Hazards(const json& dump) {
  std::vector<json> out;
  for (const auto& o : dump["objects"])
    if (Parent(o["path"].get<std::string>()) == "Environment" && HasComponent(o, "EnvironmentObject")) out.push_back(o);
  return out;
}

std::vector<double> TileXs(const json& dump) {
  std::vector<double> out;
  for (const auto& o : dump["objects"])
    if (Parent(o["path"].get<std::string>()) == "Scroller") out.push_back(X(o));
  return out;
}

class WorldScenario : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = new fs::path(scenario::TempFolder("world-level"));
    log = new std::string;
    frames = new std::vector<Frame>(RunWorld(*dir, "", 3400, 20, log));
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir);
    delete dir;
    delete log;
    delete frames;
  }
  static fs::path* dir;
  static std::string* log;
  static std::vector<Frame>* frames;
};

fs::path* WorldScenario::dir = nullptr;
std::string* WorldScenario::log = nullptr;
std::vector<Frame>* WorldScenario::frames = nullptr;

}  // namespace

TEST_F(WorldScenario, EveryHazardSitsOnATileAndTheTilesLieOneWidthApart) {
  ASSERT_FALSE(frames->empty());
  int checked = 0;
  for (const Frame& f : *frames) {
    std::vector<double> tiles = TileXs(f.dump);
    ASSERT_EQ(tiles.size(), 6u) << f.frame;
    std::sort(tiles.begin(), tiles.end());
    for (std::size_t k = 1; k < tiles.size(); ++k) ASSERT_NEAR(tiles[k] - tiles[k - 1], kTileWidth, 1e-3) << f.frame;
    std::vector<double> xs;
    for (const json& h : Hazards(f.dump)) xs.push_back(X(h));
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 1; i < xs.size(); ++i) {
      const double gap = xs[i] - xs[i - 1];  // whole tiles: no gap, no overlap
      ASSERT_GE(gap, kTileWidth - kStepTolerance) << "frame " << f.frame;
      ASSERT_NEAR(gap, kTileWidth * std::round(gap / kTileWidth), kStepTolerance) << "frame " << f.frame;
    }
    for (double x : xs) {
      const bool onATile =
          std::any_of(tiles.begin(), tiles.end(), [x](double t) { return std::fabs(t - x) < kStepTolerance; });
      if (x > tiles.back() + 0.01) continue;  // past the first tile, on its way out
      ASSERT_TRUE(onATile) << "a hazard at " << x << " in frame " << f.frame;
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
}

TEST_F(WorldScenario, HazardsAreCreatedOutOfSightAheadAndRemovedPastTheEndOfTheWorld) {
  std::size_t previous = 0;
  int appeared = 0;
  double firstX = 0;
  for (const Frame& f : *frames) {
    const std::vector<json> hazards = Hazards(f.dump);
    double leftmost = 1e9;
    for (const json& h : hazards) {
      EXPECT_LE(X(h), kEndOfTheWorld + 0.05) << f.frame;
      leftmost = std::min(leftmost, X(h));
    }
    // A tile set since the last dump enters at the far end, its whole width still out of view.
    if (f.frame > 200 && hazards.size() > previous) {
      ++appeared;
      if (appeared == 1) firstX = leftmost;
      EXPECT_LT(leftmost + kTileWidth / 2, -kHalfViewWidth) << f.frame;
    }
    EXPECT_LE(hazards.size(), 7u) << f.frame;  // the ones past the end are gone
    previous = hazards.size();
  }
  EXPECT_GE(appeared, 3);
  EXPECT_LT(firstX, -kHalfViewWidth);
}

TEST_F(WorldScenario, TheIntroAnnouncesItselfStopsTheWorldAndEndsThenTheLevelRunsToItsEnd) {
  EXPECT_NE(log->find("Trigger:0"), std::string::npos);
  EXPECT_NE(log->find("Trigger:1"), std::string::npos);
  EXPECT_NE(log->find("Level done: 0"), std::string::npos) << *log;
  bool sawScene = false, sawOutro = false;
  for (const Frame& f : *frames) {
    for (const auto& o : f.dump["objects"]) {
      const std::string path = o["path"].get<std::string>();
      if (path == "World") sawScene |= scenario::ComponentFields(o, "WorldTestControl")["_state"] == "ANIMATION";
      if (path == "Environment/OutroAnimation1") sawOutro = true;
    }
  }
  EXPECT_TRUE(sawScene);
  EXPECT_TRUE(sawOutro);
  const json& last = frames->back().dump;
  for (const auto& o : last["objects"]) {
    if (o["path"] != "World") continue;
    // Level 0's intro, and the one of the level that follows it.
    EXPECT_GE(scenario::ComponentFields(o, "WorldTestControl")["_scenesPlayed"].get<int>(), 1);
    EXPECT_EQ(scenario::ComponentFields(o, "WorldTestControl")["_levelsPlayed"], 1);
  }
}

TEST(WorldSteering, HoldingUpThenDownKeepsEveryZombieInsideTheView) {
  const fs::path dir = scenario::TempFolder("world-steer");
  // Four more zombies, then Up for 10 s and Down for 20 s.
  const std::string script =
      "200 key_press Z\n210 key_press Z\n220 key_press Z\n230 key_press Z\n"
      "400 key_down Up\n900 key_up Up\n900 key_down Down\n1900 key_up Down\n";
  const std::vector<Frame> frames = RunWorld(dir, script, 1920, 20, nullptr);
  double highest = -1e9, lowest = 1e9;
  int seen = 0;
  for (const Frame& f : frames) {
    if (f.frame < 400) continue;
    double cameraY = 0;
    for (const auto& o : f.dump["objects"])
      if (o["path"] == "MainCamera") cameraY = Y(o);
    int zombies = 0;
    for (const auto& o : f.dump["objects"]) {
      if (Parent(o["path"].get<std::string>()) != "Player" || !HasComponent(o, "Cell")) continue;
      ++zombies;
      EXPECT_LT(std::fabs(X(o)), kHalfViewWidth - kZombieRadius) << o["path"] << " frame " << f.frame;
      EXPECT_LT(Y(o), cameraY + kHalfViewHeight - kZombieRadius) << o["path"] << " frame " << f.frame;
      EXPECT_GT(Y(o), cameraY - kHalfViewHeight + kZombieRadius) << o["path"] << " frame " << f.frame;
      highest = std::max(highest, Y(o));
      lowest = std::min(lowest, Y(o));
    }
    EXPECT_GE(zombies, 5) << f.frame;
    seen += zombies;
  }
  EXPECT_GT(seen, 300);
  EXPECT_GT(highest, 0.9);  // the herd went up to the surf line
  EXPECT_LT(lowest, -4.4);  // and down to the beach's lower edge
  fs::remove_all(dir);
}
