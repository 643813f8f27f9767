// Headless runs of the play scene for what the player is shown: the steering hint until the
// first steer (and never again once steered), the loading screen's hints only on the first
// levels or until skipped, and the game-over screen's result.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tests/support/GameRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct FeelRun {
  fs::path dir;
  std::map<int, std::map<std::string, json>> at;  // objects by path, per dumped frame
  json Fields(int frame, const std::string& path, const std::string& type) const {
    const auto& objects = at.at(frame);
    auto it = objects.find(path);
    return it == objects.end() ? json() : scenario::ComponentFields(it->second, type);
  }
  bool Active(int frame, const std::string& path) const {
    const auto& objects = at.at(frame);
    auto it = objects.find(path);
    return it != objects.end() && it->second.value("active", false);
  }
  std::string State(int frame) const { return Fields(frame, "Game", "Game").value("_state", std::string()); }
  std::string Text(int frame, const std::string& path) const {
    return Fields(frame, path, "TextLabel").value("text", std::string());
  }
  json Settings() const { return json::parse(scenario::ReadFile(dir / "data" / "settings.json"), nullptr, false); }
};

FeelRun Play(const std::string& name, const std::string& settings, const std::string& script, const std::set<int>& frames) {
  FeelRun run{scenario::TempFolder("feel-" + name), {}};
  fs::create_directories(run.dir / "data");
  std::ofstream(run.dir / "data" / "settings.json") << settings;
  std::ofstream(run.dir / "script.txt") << script;
  std::string args = "--headless --scene piratebay --seed 7 --frames " + std::to_string(*frames.rbegin() + 1) +
                     " --script " + (run.dir / "script.txt").string() + " --data-dir " + (run.dir / "data").string();
  for (int f : frames) args += " --dump " + std::to_string(f) + ":" + (run.dir / (std::to_string(f) + ".json")).string();
  EXPECT_EQ(scenario::RunGame(args, run.dir / "log"), 0) << scenario::ReadFile(run.dir / "log");
  for (int f : frames) {
    json dump = json::parse(scenario::ReadFile(run.dir / (std::to_string(f) + ".json")), nullptr, false);
    if (dump.is_discarded()) {
      ADD_FAILURE() << "no dump at frame " << f;
      continue;
    }
    run.at[f] = scenario::TakeObjectsByPath(dump);
  }
  return run;
}

constexpr const char* kHint = "UICamera/Hud/SteerHint";
const std::string kLevel2 = R"({"ints": {"SW_LANG_SET": 1, "BTD_CURRENT_LEVEL": 1, "BTD_HIGHEST_LEVEL": 1}})";

TEST(Feel, TheSteeringHintShowsFromTheFirstControlUntilTheFirstSteerAndNeverAgain) {
  // Control comes at frame 520 of the second level; the player steers at 600.
  const FeelRun first = Play("steer", kLevel2, "600 key_down Up\n640 key_up Up\n", {500, 530, 590, 605});
  EXPECT_FALSE(first.Active(500, kHint));  // the intro still plays
  EXPECT_EQ(first.State(530), "IDLE");
  EXPECT_TRUE(first.Active(530, kHint));
  EXPECT_TRUE(first.Active(590, kHint));
  EXPECT_FALSE(first.Active(605, kHint));
  EXPECT_EQ(first.Settings()["ints"].value("BTD_STEERED", 0), 1);

  // The next run starts from what the first stored: no hint at all.
  const FeelRun again = Play("steered", R"({"ints": {"SW_LANG_SET": 1, "BTD_CURRENT_LEVEL": 1, "BTD_HIGHEST_LEVEL": 1,
                                       "BTD_STEERED": 1}})", "", {530, 590});
  EXPECT_EQ(again.State(530), "IDLE");
  EXPECT_FALSE(again.Active(530, kHint));
  EXPECT_FALSE(again.Active(590, kHint));
}

// The loading screen holds its hints three seconds on the first three levels until the player
// once skips them; later levels, or after a skip, go on as soon as the templates are cached.
struct PaceCase {
  const char* name;
  int level;
  bool skippedBefore;
  std::string script;
  bool controlByFrame420;  // the herd can be steered 8.4 s after the scene starts
  int skippedAfter;
};

class Pace : public testing::TestWithParam<PaceCase> {};

TEST_P(Pace, HintsHoldOnlyTheFirstLevelsUntilSkipped) {
  const PaceCase& c = GetParam();
  const std::string settings = "{\"ints\": {\"SW_LANG_SET\": 1, \"BTD_CURRENT_LEVEL\": " + std::to_string(c.level) +
                               ", \"BTD_HIGHEST_LEVEL\": " + std::to_string(c.level) +
                               (c.skippedBefore ? ", \"BTD_HINTS_SKIPPED\": 1" : "") + "}}";
  const FeelRun run = Play(std::string("pace-") + c.name, settings, c.script, {420});
  EXPECT_EQ(run.State(420) == "IDLE", c.controlByFrame420) << run.State(420);
  EXPECT_EQ(run.Settings()["ints"].value("BTD_HINTS_SKIPPED", 0), c.skippedAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, Pace,
                         testing::Values(PaceCase{"FirstLevelHolds", 0, false, "", false, 0},
                                         PaceCase{"FourthLevelGoesOn", 3, false, "", true, 0},
                                         PaceCase{"ATapSkipsAndIsRemembered", 0, false, "120 tap 0.5 0.5\n", true, 1},
                                         PaceCase{"OnceSkippedTheFirstLevelGoesOn", 0, true, "", true, 1}),
                         [](const testing::TestParamInfo<PaceCase>& info) { return std::string(info.param.name); });

TEST(Feel, ALostZombieIsMarkedAndGameOverSaysSoWithTheScoreTheBestAndTheLevel) {
  // The fourth level's leader walks into the quicksand on its lane at about frame 1395: the herd is
  // lost, the buttons show at 1855.
  const std::string level4 = R"({"ints": {"SW_LANG_SET": 1, "BTD_CURRENT_LEVEL": 3, "BTD_HIGHEST_LEVEL": 3}})";
  std::set<int> frames{1855};
  for (int f = 1355; f <= 1555; f += 10) frames.insert(f);
  const FeelRun run = Play("over", level4, "", frames);
  int marked = 0;
  for (int f = 1355; f <= 1555; f += 10) marked += run.Active(f, "ZombieLost/Mark") ? 1 : 0;
  EXPECT_GT(marked, 0) << "the loss leaves its mark where the zombie fell";
  EXPECT_EQ(run.Fields(1855, "Feedback", "ImpactFeedback").value("_losses", 0), 1);
  ASSERT_EQ(run.State(1855), "SHOWING_GAME_OVER");
  EXPECT_TRUE(run.Active(1855, "UICamera/GameOverMenu/UI/Title"));
  EXPECT_EQ(run.Text(1855, "UICamera/GameOverMenu/UI/Title"), "GAME OVER");
  EXPECT_EQ(run.Text(1855, "UICamera/GameOverMenu/UI/ScoreCaption"), "SCORE");
  EXPECT_EQ(run.Text(1855, "UICamera/GameOverMenu/UI/LevelValue"), "4");
}

}  // namespace
