// Headless runs of the play scene with the bot at the keys: a level from LIMBO to its end and
// on into the next one, the same run replayed from its recorded keys, and the run summaries
// the balance lab reads, for a won and a lost level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/support/GameRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using scenario::ReadFile;
using scenario::RunGame;
using scenario::TempFolder;

struct Seen {
  std::string state;
  std::string level;  // the HUD's level number
  int herd = 0;
  int score = 0;
};

struct BotRun {
  fs::path dir;
  std::map<int, Seen> at;  // by frame
  std::string log;
  std::string Data(const std::string& file) const { return ReadFile(dir / "data" / file); }
};

Seen Read(const fs::path& file) {
  json dump = json::parse(ReadFile(file), nullptr, false);
  if (dump.is_discarded()) return {};
  const auto objects = scenario::TakeObjectsByPath(dump);
  auto fields = [&](const std::string& path, const std::string& type) {
    auto it = objects.find(path);
    return it == objects.end() ? json::object() : scenario::ComponentFields(it->second, type);
  };
  Seen s;
  s.state = fields("Game", "Game").value("_state", "");
  s.herd = fields("Game", "Game").value("_lastHerdSize", 0);
  // The HUD's level number, wherever the HUD keeps it and whichever display shows it.
  for (const auto& [path, object] : objects)
    if (path.size() >= 11 && path.compare(path.size() - 11, 11, "LevelNumber") == 0) {
      const json number = scenario::ComponentFields(object, "SpriteNumber");
      const json text = scenario::ComponentFields(object, "TextLabel");
      if (number.contains("_value")) s.level = std::to_string(number["_value"].get<int>());
      else if (text.contains("text")) s.level = text["text"].get<std::string>();
    }
  s.score = fields("Scoring", "ScoreCatcher").value("Score", 0);
  return s;
}

// Runs piratebay with the given options for `frames` frames, dumping at the given ones.
BotRun Play(const std::string& name, const std::string& options, int frames, const std::set<int>& dumps) {
  BotRun run{TempFolder("bot-" + name), {}, {}};
  fs::create_directories(run.dir / "data");
  std::string args = "--headless --scene piratebay --frames " + std::to_string(frames) + " --data-dir " +
                     (run.dir / "data").string() + " " + options;
  for (int f : dumps) args += " --dump " + std::to_string(f) + ":" + (run.dir / (std::to_string(f) + ".json")).string();
  EXPECT_EQ(RunGame(args, run.dir / "log"), 0) << ReadFile(run.dir / "log");
  run.log = ReadFile(run.dir / "log");
  for (int f : dumps)
    if (fs::exists(run.dir / (std::to_string(f) + ".json"))) run.at[f] = Read(run.dir / (std::to_string(f) + ".json"));
  return run;
}

std::set<int> Every(int step, int first, int last) {
  std::set<int> frames;
  for (int f = first; f <= last; f += step) frames.insert(f);
  return frames;
}

json Summary(const fs::path& file) {
  const json summary = json::parse(ReadFile(file), nullptr, false);
  EXPECT_FALSE(summary.is_discarded()) << "no run summary in " << file;
  return summary;
}

// Seed 7: the bot wins level 1 before this frame and goes on to level 2 a second later.
constexpr int kFrames = 4000;

TEST(BotScenario, PlaysLevelOneFromLimboThroughLevelCompleteIntoLevelTwoAndItsKeysReplayTheRun) {
  const fs::path replay = TempFolder("bot-win-record") / "run.replay";
  // Dumps every 100 frames (and one in the first state), then a second run of the same seed
  // dumped every 20 frames between the dumps where the state changed, so that the short states
  // there (the level-complete screen shows for about a second) are seen.
  std::set<int> frames = Every(100, 100, kFrames);
  frames.insert(20);
  BotRun run = Play("win", "--seed 7 --bot --record " + replay.string(), kFrames, frames);
  const std::set<int> fine = scenario::FramesAroundChanges(
      run.at, [](const Seen& before, const Seen& after) { return before.state != after.state; }, 20);
  ASSERT_FALSE(fine.empty()) << run.log;
  const BotRun again = Play("win-fine", "--seed 7 --bot", *fine.rbegin(), fine);
  for (const auto& [f, seen] : again.at) {
    auto [it, added] = run.at.emplace(f, seen);
    if (added) continue;
    // Where both runs dumped, the second repeats the first.
    EXPECT_EQ(seen.state, it->second.state) << "frame " << f;
    EXPECT_EQ(seen.score, it->second.score) << "frame " << f;
  }
  // The states seen, in order, with the short ones the dumps may miss left out: no pause, no
  // loss, nothing the bot should not have caused.
  const std::set<std::string> brief = {"INITIALIZING", "INITIALIZE_COOLDOWN", "WAITING_FOR_INTRO", "SHOWING_ANIMATION",
                                       "PRE_LOADING_NEXT_LEVEL", "LOADING_NEXT_LEVEL", "LIMBO"};
  std::vector<std::string> states;
  for (const auto& [f, seen] : run.at)
    if (!brief.count(seen.state) && (states.empty() || states.back() != seen.state)) states.push_back(seen.state);
  // Up to level 2's hints; its play may follow before the last frame.
  const std::vector<std::string> expected = {"LOADING_SPRITES", "SHOWING_HINTS", "IDLE", "STORMING_BEACH",
                                             "SHOWING_LEVEL_COMPLETE", "LOADING_SPRITES", "SHOWING_HINTS"};
  if (states.size() > expected.size() && states[expected.size()] == "IDLE") states.resize(expected.size());
  EXPECT_EQ(states, expected) << run.log;

  int storming = -1, complete = -1, next = -1;
  for (const auto& [f, seen] : run.at) {
    if (seen.state == "STORMING_BEACH" && storming < 0) storming = f;
    if (seen.state == "SHOWING_LEVEL_COMPLETE" && complete < 0) complete = f;
    if (complete > 0 && seen.state == "SHOWING_HINTS" && next < 0) next = f;
  }
  ASSERT_GT(complete, 0) << run.log;
  ASSERT_GT(next, complete);
  const Seen& won = run.at.at(complete);
  EXPECT_EQ(won.level, "1");
  ASSERT_GT(storming, 0);
  EXPECT_GE(run.at.at(storming).herd, 5);  // level 1's target; the storm may cost a zombie
  EXPECT_EQ(run.at.at(next).level, "2");
  EXPECT_GE(run.at.at(next).score, won.score);  // carried into level 2
  // The score of the won level is in the high-score file: board 0, one entry.
  const std::string hs = run.Data("hs.dat");
  EXPECT_EQ(hs.rfind("1\n1\n1\n", 0), 0u) << hs;
  EXPECT_GE(std::stoi(hs.substr(6)), won.herd * 50) << hs;

  // The bot played through the keys: they are in the recording, and replaying them without the
  // bot gives the same game.
  const std::string keys = ReadFile(replay);
  EXPECT_NE(keys.find("key_down Up"), std::string::npos);
  EXPECT_NE(keys.find("key_down Down"), std::string::npos);
  EXPECT_NE(keys.find("pointer_down"), std::string::npos);  // the next-level button
  const BotRun replayed = Play("replayed", "--replay " + replay.string(), complete, {complete});
  ASSERT_EQ(replayed.at.count(complete), 1u) << replayed.log;
  EXPECT_EQ(replayed.at.at(complete).state, won.state);
  EXPECT_EQ(replayed.at.at(complete).herd, won.herd);
  EXPECT_EQ(replayed.at.at(complete).score, won.score);
}

// The summary of a won level, and the same summary for the same seed.
TEST(BotScenario, ARunSummaryTellsHowALevelWasWonAndIsTheSameForTheSameSeed) {
  const fs::path dir = TempFolder("bot-summary");
  json summaries[2];
  for (int i = 0; i < 2; ++i) {
    const fs::path data = dir / ("data" + std::to_string(i)), file = dir / ("run" + std::to_string(i) + ".json");
    EXPECT_EQ(RunGame("--headless --scene piratebay --seed 3 --frames 20000 --bot --data-dir " + data.string() +
                          " --run-summary " + file.string(),
                      dir / "log"),
              0)
        << ReadFile(dir / "log");
    summaries[i] = Summary(file);
  }
  const json& s = summaries[0];
  EXPECT_EQ(s["result"], "won");
  EXPECT_EQ(s["level"], 0);
  EXPECT_GE(s["levelCount"], 1);
  EXPECT_EQ(s["target"], 5);
  EXPECT_LT(s["frames"], 20000);  // the run ended with the level
  ASSERT_TRUE(s["timeToTarget"].is_number());
  EXPECT_GT(s["timeToTarget"].get<double>(), 0);
  EXPECT_LT(s["timeToTarget"].get<double>(), s["playSeconds"].get<double>());
  const std::vector<int> herd = s["herdEverySecond"];
  ASSERT_FALSE(herd.empty());
  EXPECT_EQ(herd.front(), 1);
  EXPECT_GE(*std::max_element(herd.begin(), herd.end()), 5);
  EXPECT_GT(s["blocksSpent"], 0);  // it used a power-up card
  EXPECT_GT(s["score"], 0);
  EXPECT_EQ(s["profile"], "strong");
  EXPECT_NEAR(s["introSeconds"].get<double>(), s["frames"].get<double>() * 0.02 - s["playSeconds"].get<double>(), 0.03);
  EXPECT_EQ(summaries[1], summaries[0]);
}

// The idle profile never steers nor uses a card; its summary names it; an unknown profile is
// refused with the names of those there are.
TEST(BotScenario, TheIdleProfilePlaysWithoutInputAndAnUnknownOneIsRefused) {
  const fs::path dir = TempFolder("bot-idle");
  const fs::path replay = dir / "idle.replay";
  EXPECT_EQ(RunGame("--headless --scene piratebay --seed 3 --frames 3000 --bot idle --data-dir " + (dir / "data").string() +
                        " --record " + replay.string() + " --run-summary " + (dir / "run.json").string(),
                    dir / "log"),
            0)
      << ReadFile(dir / "log");
  const json s = Summary(dir / "run.json");
  EXPECT_EQ(s["profile"], "idle");
  EXPECT_EQ(s["blocksSpent"], 0);
  const std::string keys = ReadFile(replay);
  EXPECT_EQ(keys.find("key_down"), std::string::npos) << keys;

  EXPECT_NE(RunGame("--headless --scene piratebay --frames 10 --bot expert --data-dir " + (dir / "data2").string(),
                    dir / "log2"),
            0);
  EXPECT_NE(ReadFile(dir / "log2").find("no profile \"expert\" (there are idle, weak, strong, strong-nocards)"),
            std::string::npos)
      << ReadFile(dir / "log2");
}

// Without the bot, the single zombie of level 4 that does not steer walks into the quicksand (a
// deadly zone) on its resting lane and loses the level: the summary says the level was lost and
// names the quicksand's kind as the killer; the run stops at the loss, with the score already in
// the high scores.
TEST(BotScenario, ARunSummaryOfALostLevelNamesWhatKilledTheHerd) {
  const fs::path dir = TempFolder("bot-lost");
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "settings.json") << R"({"ints": {"BTD_CURRENT_LEVEL": 3, "BTD_HIGHEST_LEVEL": 3}})";
  std::ofstream(dir / "script.txt") << "";
  EXPECT_EQ(RunGame("--headless --scene piratebay --seed 7 --frames 5000 --script " + (dir / "script.txt").string() +
                        " --data-dir " + (dir / "data").string() + " --run-summary " + (dir / "run.json").string(),
                    dir / "log"),
            0);
  const json s = Summary(dir / "run.json");
  EXPECT_EQ(s["result"], "lost");
  EXPECT_TRUE(s["timeToTarget"].is_null());
  EXPECT_GT(s["deaths"].value("deadly zone", 0), 0) << s.dump();
  EXPECT_EQ(s["deaths"].size(), 1u) << s.dump();
  EXPECT_EQ(s["herdAtEnd"], 0);
  EXPECT_EQ(s["level"], 3);
  EXPECT_GE(s["frames"], 1355);
  EXPECT_LT(s["frames"], 1455);
  EXPECT_EQ(ReadFile(dir / "data" / "hs.dat").rfind("1\n1\n1\n", 0), 0u);
}

}  // namespace
