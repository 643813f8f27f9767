// Headless runs of the play scene: a level from LIMBO through play to level complete and on
// into the next level, a lost game through the interstitial wait to game over, the pause, and
// the high-score file afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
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

struct Frame {
  json meta;                               // frame, scene, sceneTime, timeScale
  std::map<std::string, json> objects;     // by path
  json Fields(const std::string& path, const std::string& type) const {
    auto it = objects.find(path);
    return it == objects.end() ? json() : scenario::ComponentFields(it->second, type);
  }
  std::string GameState() const { return Fields("Game", "Game").value("_state", std::string()); }
  bool Active(const std::string& path) const {
    auto it = objects.find(path);
    return it != objects.end() && it->second.value("active", false);
  }
  std::string Text(const std::string& path) const { return Fields(path, "TextLabel").value("text", std::string()); }
  int Number(const std::string& path) const { return Fields(path, "SpriteNumber").value("_value", -1); }
};

// Where the screens' buttons are in a 16:9 window (viewport x, y from the bottom-left).
struct Spot {
  double x, y;
};
constexpr Spot kNextLevel{0.5, 0.56};
constexpr Spot kReward{0.5, 0.215};
constexpr Spot kGameOverRestart{0.337, 0.37};
constexpr Spot kGameOverMainMenu{0.5, 0.37};
constexpr Spot kPauseButton{0.967, 0.937};
constexpr Spot kResume{0.5, 0.67};
constexpr Spot kRestart{0.5, 0.57};
constexpr Spot kPauseLanguage{0.5, 0.37};
constexpr Spot kGerman{0.5, 0.54};
constexpr Spot kLanguageBack{0.5, 0.27};
constexpr Spot kPauseHighScore{0.455, 0.245};
constexpr Spot kGameOverHighScore{0.629, 0.37};

// A script line tapping a spot at a frame.
std::string TapAt(int frame, Spot spot) {
  return std::to_string(frame) + " tap " + std::to_string(spot.x) + " " + std::to_string(spot.y) + "\n";
}
std::string KeyAt(int frame, const std::string& key) {
  return std::to_string(frame) + " key_down " + key + "\n" + std::to_string(frame + 1) + " key_up " + key + "\n";
}

struct PlayRun {
  fs::path dir;
  std::map<int, Frame> at;
  std::string log;
  std::string HighScores() const { return ReadFile(dir / "data" / "hs.dat"); }
};

// Runs piratebay with a script (lines "FRAME key_down KEY" ...), dumping at the given frames.
PlayRun PlayScene(const std::string& name, const std::string& script, const std::set<int>& frames,
              const std::string& settings = "") {
  PlayRun run{TempFolder("play-" + name), {}, {}};
  fs::create_directories(run.dir / "data");
  if (!settings.empty()) std::ofstream(run.dir / "data" / "settings.json") << settings;
  std::ofstream(run.dir / "script.txt") << script;
  std::string args = "--headless --scene piratebay --seed 7 --frames " + std::to_string(*frames.rbegin() + 1) +
                     " --script " + (run.dir / "script.txt").string() + " --data-dir " + (run.dir / "data").string();
  for (int f : frames) args += " --dump " + std::to_string(f) + ":" + (run.dir / (std::to_string(f) + ".json")).string();
  EXPECT_EQ(RunGame(args, run.dir / "log"), 0) << ReadFile(run.dir / "log");
  run.log = ReadFile(run.dir / "log");
  for (int f : frames) {
    json dump = json::parse(ReadFile(run.dir / (std::to_string(f) + ".json")), nullptr, false);
    if (dump.is_discarded()) {
      ADD_FAILURE() << "no dump at frame " << f;
      continue;
    }
    Frame& frame = run.at[f];
    frame.objects = scenario::TakeObjectsByPath(dump);
    frame.meta = std::move(dump);
  }
  return run;
}

std::vector<std::string> StatesSeen(const PlayRun& run) {
  std::vector<std::string> states;
  for (const auto& [f, frame] : run.at)
    if (states.empty() || states.back() != frame.GameState()) states.push_back(frame.GameState());
  return states;
}

std::set<int> Every(int step, int first, int last) {
  std::set<int> frames;
  for (int f = first; f <= last; f += step) frames.insert(f);
  return frames;
}

// Adds a second run's dumps to the first run's; at the frames both dumped, the second run must
// have seen the same game.
void Merge(PlayRun& run, const PlayRun& again) {
  for (const auto& [f, frame] : again.at) {
    auto [it, added] = run.at.emplace(f, frame);
    if (added) continue;
    EXPECT_EQ(frame.GameState(), it->second.GameState()) << "frame " << f;
    EXPECT_EQ(frame.Fields("Scoring", "ScoreCatcher"), it->second.Fields("Scoring", "ScoreCatcher")) << "frame " << f;
  }
}

// Seed 7: the single zombie that steers down once, out of the campfire's lane, wins level 1 well
// before frame 6190 (the real pirates' fights make the exact frame vary with every change to who
// draws from the generator); N there reloads.
constexpr int kDecision = 6190;
const std::string kDodgeCampfire = "1356 key_down Down\n1416 key_up Down\n";
constexpr const char* kIntro = "Environment/IntroAnimation1/Scene";

// Level 4 opens, after its quiet tiles, with quicksand on the lane where the herd rests: the
// single zombie that does not steer walks into it and the game is lost at about frame 1395.
const std::string kLevel4 = R"({"ints": {"BTD_CURRENT_LEVEL": 3, "BTD_HIGHEST_LEVEL": 3}})";
TEST(PlayScene, ALevelRunsFromLimboToLevelCompleteAndOnIntoTheNextLevel) {
  // Dumps every 50 frames through the opening and every 200 through the play. The next-level
  // button acts on its release, a frame or two after the tap; the one frame of
  // PRE_LOADING_NEXT_LEVEL falls among the dumps of every frame after the decision.
  std::set<int> frames = Every(50, 50, 700);
  frames.merge(Every(200, 800, kDecision - 1));
  frames.merge(Every(1, kDecision, kDecision + 5));
  frames.insert({2, kDecision + 110});
  const std::string script = kDodgeCampfire + TapAt(kDecision, kNextLevel);
  PlayRun run = PlayScene("win", script, frames);
  // The checks below see short states and time the hints, the intro and the level's end to 10
  // frames: a second run of the same seed and input is dumped every 10 frames between the dumps
  // where the state changed before the decision, and once more after the first dump of the
  // level's end.
  std::set<int> fine = scenario::FramesAroundChanges(
      run.at, [](const Frame& before, const Frame& after) { return before.GameState() != after.GameState(); }, 10);
  fine.erase(fine.lower_bound(kDecision), fine.end());
  for (const auto& [f, frame] : run.at)
    if (frame.GameState() == "SHOWING_LEVEL_COMPLETE") {
      fine.insert(f + 10);
      break;
    }
  Merge(run, PlayScene("win-fine", script, fine));
  const std::vector<std::string> states = StatesSeen(run);
  // The dumps miss the one-frame states between these; after the reload a new controller
  // starts over.
  const std::vector<std::string> expected = {"LOADING_SPRITES", "SHOWING_HINTS", "WAITING_FOR_INTRO", "SHOWING_ANIMATION",
                                             "IDLE", "STORMING_BEACH", "SHOWING_LEVEL_COMPLETE", "PRE_LOADING_NEXT_LEVEL",
                                             "LIMBO", "LOADING_SPRITES", "SHOWING_HINTS"};
  EXPECT_EQ(states, expected) << run.log;

  // The hints stay at least three seconds of real time.
  int hintsFrom = -1, hintsTo = -1;
  for (const auto& [f, frame] : run.at)
    if (frame.GameState() == "SHOWING_HINTS" && f < 1000) {
      if (hintsFrom < 0) hintsFrom = f;
      hintsTo = f;
    }
  EXPECT_GE(hintsTo - hintsFrom + 10, 150);  // dumps every 10 frames of 0.02 s where they start and end

  // The intro is the world's scripted scene, laid by the scroller as the level's first tile: the
  // herd walks into its triggers while it plays, the game is told and stops the world, and once
  // it is done the scene is hidden.
  int animation = -1;
  for (const auto& [f, frame] : run.at)
    if (frame.GameState() == "SHOWING_ANIMATION" && animation < 0) animation = f;
  ASSERT_GT(animation, 0);
  EXPECT_EQ(run.at.at(animation).Fields(kIntro, "GenericIntroAnimation")["_state"], "TOLD_GAME");
  EXPECT_TRUE(run.at.at(animation).Active(kIntro));
  EXPECT_EQ(run.at.at(animation).meta["timeScale"], 1.0);
  int play = -1;
  for (const auto& [f, frame] : run.at)
    if (f > animation && frame.GameState() == "IDLE" && play < 0) play = f;
  ASSERT_GT(play, 0);
  EXPECT_FALSE(run.at.at(play).Active(kIntro));

  int complete = -1;
  for (const auto& [f, frame] : run.at)
    if (frame.GameState() == "SHOWING_LEVEL_COMPLETE" && complete < 0) complete = f;
  ASSERT_GT(complete, 0);
  ASSERT_LT(complete, kDecision);
  // The dumps just before and after the first one of the level's end, 10 frames either side.
  const Frame& done = std::next(run.at.find(complete))->second;
  EXPECT_TRUE(done.Active("UICamera/EndLevel"));
  EXPECT_EQ(done.meta["timeScale"], 1.0);
  const int herd = done.Fields("Game", "Game")["_lastHerdSize"];
  EXPECT_GE(herd, 5);  // the level's target
  // Pirates' deaths (10 each) and collected blocks score during play; at the end every
  // surviving zombie scores 50. The score is kept in hs.dat.
  const int played = std::prev(run.at.find(complete))->second.Fields("Scoring", "ScoreCatcher")["Score"];
  EXPECT_GE(played, 10);
  const int score = done.Fields("Scoring", "ScoreCatcher")["Score"];
  EXPECT_GE(score - played, herd * 50);
  EXPECT_LT(score - played, herd * 50 + 50);
  EXPECT_EQ(run.HighScores(), "1\n1\n1\n" + std::to_string(score) + "\nFalse\n");

  // Bonus pirates killed by the herd leave cards that fill the bar, one slot per card.
  int firstCard = -1;
  for (const auto& [f, frame] : run.at)
    if (f < complete && !frame.Fields("PowerUps", "PowerUpManager")["_powerUps"].empty() && firstCard < 0) firstCard = f;
  ASSERT_GT(firstCard, 0);
  EXPECT_TRUE(run.at.at(firstCard).Active("UICamera/Ingame/Bar/Slots/Slot0"));
  EXPECT_FALSE(run.at.at(firstCard).Active("UICamera/Ingame/Bar/Slots/Slot2"));
  EXPECT_GT(run.at.at(firstCard).Number("UICamera/Ingame/Bar/Slots/Slot0/Graphic/Cost"), 0);

  // Next level reloads the scene: a fresh controller in the second level, with the score carried on.
  const Frame& next = run.at.at(kDecision + 110);
  EXPECT_EQ(next.meta["scene"], "piratebay");
  EXPECT_LT(next.meta["sceneTime"].get<double>(), 3.0);
  EXPECT_EQ(next.GameState(), "SHOWING_HINTS");
  EXPECT_EQ(next.Number("UICamera/Hud/Scores/LevelNumber"), 2);
  // The score is stored once, when the level completes (the one submitted above): NEXT carries
  // that one on.
  EXPECT_EQ(next.Fields("Scoring", "ScoreCatcher")["Score"], score);
  EXPECT_EQ(next.Fields("PowerUps", "PowerUpManager")["_powerUps"], json::array());  // a new bar
}

// The zombie that walks into the quicksand dies and the loss is seen at once. Three seconds later
// the house ad plays for five seconds, then the buttons show.
TEST(PlayScene, ALostGameWaitsForTheInterstitialThenShowsGameOverWithItsButtons) {
  const PlayRun run = PlayScene("lose", TapAt(1865, kGameOverRestart), {1375, 1405, 1505, 1705, 1855, 1875}, kLevel4);
  const Frame& held = run.at.at(1375);
  EXPECT_EQ(held.Fields("Game", "Game")["_lastHerdSize"], 1);
  EXPECT_EQ(held.GameState(), "IDLE");

  const Frame& lost = run.at.at(1405);
  EXPECT_EQ(lost.GameState(), "LOADING_AD");
  EXPECT_EQ(lost.Fields("Game", "Game")["_lastHerdSize"], 0);
  EXPECT_TRUE(lost.Active("UICamera/GameOverMenu/UI"));
  EXPECT_FALSE(lost.Active("UICamera/GameOverMenu/UI/Restart"));
  EXPECT_FALSE(lost.Active("Music"));
  EXPECT_EQ(run.at.at(1505).GameState(), "LOADING_AD");  // three seconds of scene time

  const Frame& ad = run.at.at(1705);
  EXPECT_EQ(ad.GameState(), "SHOWING_AD");
  EXPECT_EQ(ad.Fields("HouseAd", "HouseAdCard")["_placement"], "video");
  EXPECT_FALSE(ad.Active("UICamera/GameOverMenu/UI/Restart"));

  const Frame& over = run.at.at(1855);
  EXPECT_EQ(over.GameState(), "SHOWING_GAME_OVER");
  EXPECT_EQ(over.objects.count("HouseAd"), 0u);
  EXPECT_TRUE(over.Active("UICamera/GameOverMenu/UI/Restart"));
  // The score stored is the run's score when the herd was lost.
  const int score = lost.Fields("Scoring", "ScoreCatcher")["Score"];
  EXPECT_EQ(run.HighScores(), "1\n1\n1\n" + std::to_string(score) + "\nFalse\n");

  // Restart: the main menu opens on its loadout view, ready for another game of the same level.
  const Frame& again = run.at.at(1875);
  EXPECT_EQ(again.meta["scene"], "MainMenu");
  EXPECT_EQ(again.Fields("Menu", "MainMenu")["_view"], "LOADOUT");
  EXPECT_EQ(again.Fields("Menu", "MainMenu")["_state"], "SHOWING_LOADOUT_MENU");
}

// The run's score is carried into the next level and submitted again when that level is lost.
TEST(PlayScene, ALossAfterAWonLevelKeepsTheRunsScoreInTheHighScores) {
  const int n = kDecision;
  const PlayRun run = PlayScene("carried",
                                kDodgeCampfire + TapAt(n, kNextLevel), {n - 5, n + 9560});
  const int score = run.at.at(n - 5).Fields("Scoring", "ScoreCatcher")["Score"];
  ASSERT_GT(score, 0);
  EXPECT_EQ(run.at.at(n + 9560).GameState(), "LOADING_AD");
  // Pirates killed in the second level add to the carried score before the herd is lost.
  const int final = run.at.at(n + 9560).Fields("Scoring", "ScoreCatcher")["Score"];
  EXPECT_GE(final, score);
  // Two submissions, the level's end and the loss; the run's score at the loss is the best.
  const std::string best = "1\n1\n2\n" + std::to_string(final) + "\nFalse\n";
  EXPECT_EQ(run.HighScores().rfind(best, 0), 0u) << run.HighScores();
}

struct RewardCase {
  const char* name;
  int tapAfter;        // frames after V was pressed when the skip button is tapped; 0: never
  int blocks;          // more blocks shown when the level-complete screen is back
};
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class RewardedVideoInPlay : public ::testing::TestWithParam<RewardCase> {};

// The reward button of the level-complete screen plays the rewarded house ad; only one watched to its end pays.
TEST_P(RewardedVideoInPlay, PaysOnlyWhenWatchedToTheEnd) {
  const int v = kDecision;
  std::string script = kDodgeCampfire + TapAt(v, kReward);
  if (GetParam().tapAfter > 0) script += std::to_string(v + GetParam().tapAfter) + " tap 0.9 0.1\n";
  const PlayRun run = PlayScene(std::string("reward-") + GetParam().name, script, {v - 5, v + 10, v + 310});
  const Frame& offered = run.at.at(v - 5);
  ASSERT_EQ(offered.GameState(), "SHOWING_LEVEL_COMPLETE");
  EXPECT_TRUE(offered.Active("UICamera/EndLevel/Reward"));
  const Frame& showing = run.at.at(v + 10);
  EXPECT_EQ(showing.GameState(), "SHOWING_REWARDED_AD");
  EXPECT_EQ(showing.Fields("HouseAd", "HouseAdCard")["_placement"], "rewardedVideo");
  const Frame& back = run.at.at(v + 310);
  EXPECT_EQ(back.GameState(), "SHOWING_LEVEL_COMPLETE");
  EXPECT_FALSE(back.Active("UICamera/EndLevel/Reward"));
  EXPECT_EQ(back.Number("UICamera/Hud/Money/MoneyValue") - offered.Number("UICamera/Hud/Money/MoneyValue"),
            GetParam().blocks);
}

INSTANTIATE_TEST_SUITE_P(Endings, RewardedVideoInPlay,
                         ::testing::Values(RewardCase{"WatchedToTheEnd", 0, 500},
                                           RewardCase{"Skipped", 130, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tap on the video's card (where NEXT LEVEL lies beneath it) is the card's: when the video
// ends the level-complete screen is back, waiting.
TEST(PlayScene, ATapOnTheRewardedVideoDoesNotReachTheScreenBeneath) {
  const int v = kDecision;
  const PlayRun run =
      PlayScene("reward-tap", kDodgeCampfire + TapAt(v, kReward) + TapAt(v + 60, kNextLevel), {v + 61, v + 310});
  EXPECT_EQ(run.at.at(v + 61).GameState(), "SHOWING_REWARDED_AD");
  EXPECT_EQ(run.at.at(v + 61).Fields("Game", "Game")["_nextLevel"], false);
  const Frame& back = run.at.at(v + 310);
  EXPECT_EQ(back.meta["scene"], "piratebay");
  EXPECT_EQ(back.GameState(), "SHOWING_LEVEL_COMPLETE");
}

struct BoardCase {
  const char* name;
  std::string script;        // opens the board, then closes it at frame `close`
  int open, close;
  const char* beneath;       // the game's state while the board shows and after it closed
};
void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }

class BoardOverScreens : public ::testing::TestWithParam<BoardCase> {};

// The board of best scores opened from the pause screen or the game-over screen is drawn above
// them and takes the key or tap that closes it: nothing beneath resumes or leaves.
TEST_P(BoardOverScreens, TakesTheInputThatClosesIt) {
  const BoardCase& c = GetParam();
  const PlayRun run = PlayScene(std::string("board-") + c.name, c.script, {c.open, c.close + 20},
                                c.beneath == std::string("PAUSED") ? "" : kLevel4);
  const Frame& open = run.at.at(c.open);
  EXPECT_EQ(open.GameState(), c.beneath);
  ASSERT_EQ(open.objects.count("LeaderboardScreen"), 1u);
  EXPECT_EQ(open.objects.at("LeaderboardScreen")["layer"], 31);
  const Frame& closed = run.at.at(c.close + 20);
  EXPECT_EQ(closed.objects.count("LeaderboardScreen"), 0u);
  EXPECT_EQ(closed.meta["scene"], "piratebay");
  EXPECT_EQ(closed.GameState(), c.beneath);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BoardOverScreens,
    ::testing::Values(BoardCase{"PauseEscape", TapAt(800, kPauseButton) + TapAt(830, kPauseHighScore) + KeyAt(860, "Escape"),
                                850, 860, "PAUSED"},
                      BoardCase{"PauseGamepadB",
                                TapAt(800, kPauseButton) + TapAt(830, kPauseHighScore) + "860 pad_press B\n", 850, 860,
                                "PAUSED"},
                      BoardCase{"PauseTapOnResume", TapAt(800, kPauseButton) + TapAt(830, kPauseHighScore) + TapAt(860, kResume),
                                850, 860, "PAUSED"},
                      BoardCase{"GameOverTapOnMainMenu",
                                TapAt(1865, kGameOverHighScore) + TapAt(1895, kGameOverMainMenu), 1885, 1895,
                                "SHOWING_GAME_OVER"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayScene, WhileAdsArePostponedAGameOverShowsItsButtonsAtOnce) {
  const std::string settings = R"({"strings": {"AD_POSTPONE_TIMESTAMP": "2199-01-01 00:00:00"},
                                   "ints": {"BTD_CURRENT_LEVEL": 3, "BTD_HIGHEST_LEVEL": 3}})";
  const PlayRun run = PlayScene("postponed", "", {1405}, settings);
  const Frame& over = run.at.at(1405);
  EXPECT_EQ(over.GameState(), "SHOWING_GAME_OVER");
  EXPECT_TRUE(over.Active("UICamera/GameOverMenu/UI/Restart"));
}

struct PauseKeyCase {
  const char* name;
  const char* line;  // the script line at frame 800
};
void PrintTo(const PauseKeyCase& c, std::ostream* os) { *os << c.name; }

class PauseKeys : public ::testing::TestWithParam<PauseKeyCase> {};

// Besides Escape, P and the gamepad's Start and B pause play.
TEST_P(PauseKeys, PausePlay) {
  const PlayRun run = PlayScene(std::string("pause-") + GetParam().name, std::string("800 ") + GetParam().line + "\n", {810});
  EXPECT_EQ(run.at.at(810).GameState(), "PAUSED");
  EXPECT_TRUE(run.at.at(810).Active("UICamera/PauseMenu/UI"));
}

INSTANTIATE_TEST_SUITE_P(Keys, PauseKeys,
                         ::testing::Values(PauseKeyCase{"KeyP", "key_press P"},
                                           PauseKeyCase{"GamepadStart", "pad_press Start"},
                                           PauseKeyCase{"GamepadB", "pad_press B"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SteerCase {
  const char* name;
  const char* hold;     // the script line at frame 800
  const char* letGo;    // at frame 850
  int sign;             // -1 the leader goes down, +1 up
};
void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }

class Steering : public ::testing::TestWithParam<SteerCase> {};

// The keyboard's arrows, the d-pad and the left stick steer the herd's leader alike.
TEST_P(Steering, MovesTheLeaderForFiftyFrames) {
  const PlayRun run = PlayScene(std::string("steer-") + GetParam().name,
                                std::string("800 ") + GetParam().hold + "\n850 " + GetParam().letGo + "\n", {800, 850});
  ASSERT_EQ(run.at.at(800).GameState(), "IDLE");
  const auto y = [&](int f) { return run.at.at(f).objects.at("Player/Zombie0")["position"][1].get<double>(); };
  EXPECT_GT(GetParam().sign * (y(850) - y(800)), 0.5) << "from " << y(800) << " to " << y(850);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, Steering,
    ::testing::Values(SteerCase{"DownKey", "key_down Down", "key_up Down", -1},
                      SteerCase{"DpadDown", "pad_down DpadDown", "pad_up DpadDown", -1},
                      SteerCase{"StickDown", "pad_axis lefty -0.9", "pad_axis lefty 0", -1},
                      SteerCase{"DpadUp", "pad_down DpadUp", "pad_up DpadUp", 1},
                      SteerCase{"StickUp", "pad_axis lefty 0.9", "pad_axis lefty 0", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayScene, EscapePausesWithTheClockStoppedAndResumesIntoPlay) {
  const PlayRun run = PlayScene("pause", "800 key_down Escape\n801 key_up Escape\n900 key_down Escape\n901 key_up Escape\n",
                            {799, 810, 890, 910});
  ASSERT_EQ(run.at.at(799).GameState(), "IDLE");
  const Frame& paused = run.at.at(810);
  EXPECT_EQ(paused.GameState(), "PAUSED");
  EXPECT_EQ(paused.Fields("Game", "Game")["_pauseReturnState"], "IDLE");
  EXPECT_EQ(paused.meta["timeScale"], 0.0);
  EXPECT_TRUE(paused.Active("UICamera/PauseMenu/UI"));
  EXPECT_EQ(run.at.at(890).meta["sceneTime"], paused.meta["sceneTime"]);
  const Frame& resumed = run.at.at(910);
  EXPECT_EQ(resumed.GameState(), "IDLE");
  EXPECT_EQ(resumed.meta["timeScale"], 1.0);
  EXPECT_FALSE(resumed.Active("UICamera/PauseMenu/UI"));
}

// The screens' own buttons, tapped or pressed through the keyboard focus ring.
TEST(PlayScene, ThePauseButtonPausesAndTheResumeButtonResumes) {
  const PlayRun run = PlayScene("pause-button", TapAt(800, kPauseButton) + TapAt(850, kResume), {799, 810, 860});
  ASSERT_EQ(run.at.at(799).GameState(), "IDLE");
  const Frame& paused = run.at.at(810);
  EXPECT_EQ(paused.GameState(), "PAUSED");
  EXPECT_EQ(paused.meta["timeScale"], 0.0);
  EXPECT_TRUE(paused.Active("UICamera/PauseMenu/UI"));
  EXPECT_FALSE(paused.Active("UICamera/Ingame/Bar"));
  const Frame& resumed = run.at.at(860);
  EXPECT_EQ(resumed.GameState(), "IDLE");
  EXPECT_EQ(resumed.meta["timeScale"], 1.0);
  EXPECT_FALSE(resumed.Active("UICamera/PauseMenu/UI"));
  EXPECT_TRUE(resumed.Active("UICamera/Ingame/Bar"));
}

// Return shows the ring on the first button (the pause button during play), Return again
// presses it; on the pause screen the ring moves to its first button, resume, at once.
TEST(PlayScene, TheFocusRingPausesAndResumesFromTheKeyboard) {
  const PlayRun run =
      PlayScene("pause-ring", KeyAt(800, "Return") + KeyAt(806, "Return") + KeyAt(830, "Return"), {803, 820, 845});
  EXPECT_EQ(run.at.at(803).Fields("UICamera", "TouchFocus")["_focused"], "UICamera/Ingame/Bar/PauseButton");
  EXPECT_EQ(run.at.at(803).GameState(), "IDLE");
  EXPECT_EQ(run.at.at(820).GameState(), "PAUSED");
  EXPECT_EQ(run.at.at(820).Fields("UICamera", "TouchFocus")["_focused"], "UICamera/PauseMenu/UI/Resume");
  EXPECT_EQ(run.at.at(845).GameState(), "IDLE");
}

// Space skips the intro; play then starts without the ring, so the next Space pauses nothing.
TEST(PlayScene, SpaceSkipsTheIntroAndLeavesNoRingForPlay) {
  const PlayRun run = PlayScene("skip-space", KeyAt(500, "Space") + KeyAt(700, "Space"), {499, 520, 720});
  ASSERT_EQ(run.at.at(499).GameState(), "SHOWING_ANIMATION");
  EXPECT_EQ(run.at.at(520).GameState(), "IDLE");
  EXPECT_EQ(run.at.at(520).Fields("UICamera", "TouchFocus")["_ringShown"], false);
  EXPECT_EQ(run.at.at(720).GameState(), "IDLE");
}

TEST(PlayScene, TheLanguageButtonOpensTheLanguageMenuWhoseChoiceRelabelsThePauseScreen) {
  const PlayRun run = PlayScene("language", TapAt(800, kPauseButton) + TapAt(830, kPauseLanguage) + TapAt(860, kGerman),
                                {820, 845, 875});
  const std::string resume = "UICamera/PauseMenu/UI/Resume/Graphic/Label";
  EXPECT_EQ(run.at.at(820).Text(resume), "RESUME");
  const Frame& choosing = run.at.at(845);
  EXPECT_EQ(choosing.GameState(), "SHOWING_LANGUAGE_MENU");
  EXPECT_TRUE(choosing.Active("UICamera/LanguageMenu/UI"));
  EXPECT_FALSE(choosing.Active("UICamera/PauseMenu/UI"));
  EXPECT_TRUE(choosing.Active("UICamera/LanguageMenu/UI/Back"));
  const Frame& chosen = run.at.at(875);
  EXPECT_EQ(chosen.GameState(), "PAUSED");
  EXPECT_FALSE(chosen.Active("UICamera/LanguageMenu/UI"));
  EXPECT_TRUE(chosen.Active("UICamera/PauseMenu/UI"));
  EXPECT_EQ(chosen.Text(resume), "WEITER");
  EXPECT_EQ(chosen.Text("UICamera/PauseMenu/UI/Language/Graphic/Label"), "SPRACHE");
}

struct LanguageBackCase {
  const char* name;
  bool escape;  // the back key instead of the back button
};
void PrintTo(const LanguageBackCase& c, std::ostream* os) { *os << c.name; }

class LanguageBack : public ::testing::TestWithParam<LanguageBackCase> {};

TEST_P(LanguageBack, ReturnsToThePauseScreenInTheSameLanguage) {
  const std::string back = GetParam().escape ? KeyAt(860, "Escape") : TapAt(860, kLanguageBack);
  const PlayRun run =
      PlayScene(std::string("language-") + GetParam().name,
                TapAt(800, kPauseButton) + TapAt(830, kPauseLanguage) + back + TapAt(890, kPauseLanguage), {845, 875, 905});
  ASSERT_EQ(run.at.at(845).GameState(), "SHOWING_LANGUAGE_MENU");
  const Frame& paused = run.at.at(875);
  EXPECT_EQ(paused.GameState(), "PAUSED");
  EXPECT_TRUE(paused.Active("UICamera/PauseMenu/UI"));
  EXPECT_FALSE(paused.Active("UICamera/LanguageMenu/UI"));
  EXPECT_EQ(paused.Text("UICamera/PauseMenu/UI/Resume/Graphic/Label"), "RESUME");
  // No request is left over: the language menu opens again and stays.
  EXPECT_EQ(run.at.at(905).GameState(), "SHOWING_LANGUAGE_MENU");
  EXPECT_TRUE(run.at.at(905).Active("UICamera/LanguageMenu/UI"));
}

INSTANTIATE_TEST_SUITE_P(Ways, LanguageBack,
                         ::testing::Values(LanguageBackCase{"BackButton", false}, LanguageBackCase{"BackKey", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Restart on the pause screen leaves for the main menu's loadout.
TEST(PlayScene, TheRestartButtonOfThePauseScreenLeavesThePlay) {
  const PlayRun run = PlayScene("pause-restart", TapAt(800, kPauseButton) + TapAt(830, kRestart), {820, 850});
  ASSERT_EQ(run.at.at(820).GameState(), "PAUSED");
  const Frame& again = run.at.at(850);
  EXPECT_EQ(again.meta["scene"], "MainMenu");
  EXPECT_EQ(again.meta["timeScale"], 1.0);
  EXPECT_EQ(again.Fields("Menu", "MainMenu")["_view"], "LOADOUT");
}

TEST(PlayScene, TheGameOverMainMenuButtonLeavesThePlay) {
  const PlayRun run = PlayScene("over-main-menu", TapAt(2015, kGameOverMainMenu), {2005, 2025}, kLevel4);
  ASSERT_EQ(run.at.at(2005).GameState(), "SHOWING_GAME_OVER");
  EXPECT_TRUE(run.at.at(2005).Active("UICamera/GameOverMenu/UI/MainMenu"));
  EXPECT_TRUE(run.at.at(2005).Active("UICamera/GameOverMenu/UI/Skull"));
  EXPECT_EQ(run.at.at(2025).meta["scene"], "MainMenu");
  // Not the loadout: this profile never chose a language, so the menu asks for it first.
  EXPECT_EQ(run.at.at(2025).Fields("Menu", "MainMenu")["_view"], "LANGUAGE_FIRST_TIME");
}

}  // namespace
