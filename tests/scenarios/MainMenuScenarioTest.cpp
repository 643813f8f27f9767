// Runs of the front door: the splash, the first-start language choice, the main menu, the
// loadout and the skin grid, into the play scene with the chosen level and skin; the back key
// on the main view asking before the run ends; the options surviving a restart.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <map>
#include <regex>
#include <string>

#include "tests/support/GameRun.h"

namespace {

using nlohmann::json;
using scenario::ComponentFields;
using scenario::MenuTap;
using scenario::ObjectsByPath;
using scenario::ReadFile;
using scenario::RunGame;
using scenario::TempFolder;
namespace fs = std::filesystem;

// One finished game run: the folder it worked in, its exit status and its whole log. The dumps and
// the stored settings are read from disk on demand, so they stay available only as long as the
// folder does; status stays -1 until a run has filled it in.
struct MenuRun {
  fs::path folder;
  int status = -1;
  std::string log;
  // Parses with exceptions off: text that is not JSON gives a discarded value instead of a throw,
  // so a test that needs a clear failure asks is_discarded() first. The file is read and parsed
  // again on each call, which is why tests keep the result when they look at several fields.
  json Dump(int frame) const {
    return json::parse(ReadFile(folder / ("dump" + std::to_string(frame) + ".json")), nullptr, false);
  }
  // Reads the store as the game left it, so what a test sees here is the state after the last
  // frame and not the state at one of the dumps.
  json Settings() const { return json::parse(ReadFile(folder / "data" / "settings.json"), nullptr, false); }
};

// Lays out the folder the game needs, runs it to its end and collects what it left. Each frame in
// dumps becomes its own --dump argument writing dump<frame>.json, the name MenuRun::Dump looks
// for, so a frame that was not listed here cannot be read afterwards.
MenuRun RunMenu(const fs::path& folder, const std::string& settings, const std::string& script, int frames,
            std::initializer_list<int> dumps, const std::string& scene = "") {
  fs::create_directories(folder / "data");
  // Empty settings write no file at all: the game then meets either a first start or a
  // settings.json the caller put into data beforehand, as the restart test does. The unnamed
  // stream closes at the end of the statement, so the text is on disk before the game starts.
  if (!settings.empty()) std::ofstream(folder / "data" / "settings.json") << settings;
  std::ofstream(folder / "script.txt") << script;
  std::string args = "--headless --frames " + std::to_string(frames) + " --script " + (folder / "script.txt").string() +
                     " --data-dir " + (folder / "data").string();
  // Without a scene the game takes its usual way in, through the splash; most tests name MainMenu
  // to skip it.
  if (!scene.empty()) args += " --scene " + scene;
  for (int d : dumps) args += " --dump " + std::to_string(d) + ":" + (folder / ("dump" + std::to_string(d) + ".json")).string();
  MenuRun run{folder, -1, {}};
  run.status = RunGame(args, folder / "log.txt");
  run.log = ReadFile(folder / "log.txt");
  return run;
}

// Shortcut for one component of one object. It maps the whole dump again on each call, so tests
// that read many objects of one frame call ObjectsByPath once and index that.
json Fields(const json& dump, const std::string& path, const std::string& type) {
  return ComponentFields(ObjectsByPath(dump)[path], type);
}

// SW_LANG_SET at 1 marks the language as chosen, so the menu opens on MAIN; without it the run
// would start on LANGUAGE_FIRST_TIME and the taps meant for the main view would land elsewhere.
constexpr const char* kLanguageChosen = R"({"ints": {"SW_LANG": 0, "SW_LANG_SET": 1}})";

TEST(MainMenuScene, FromTheSplashThroughTheMenusIntoPlayWithTheChosenSkinAndLevel) {
  // Blocks for a skin (100) and the bigger herd (200); level 2 reached before.
  const std::string settings =
      R"({"ints": {"MONEY_BLOCKS": 1000, "BTD_HIGHEST_LEVEL": 1, "BTD_CURRENT_LEVEL": 0}})";
  // Each tap relies on the view the one before it opened, so the order matters and the gaps of 20
  // frames or so leave room for the change. The first tap waits for frame 80 because the splash
  // has to give way to the menu first. The skin is tapped twice in the same spot: one tap buys,
  // the next chooses.
  const std::string script = MenuTap(80, -3.0f, 1.5f)      // first start: English
                             + MenuTap(100, 0, 0.9f)       // start
                             + MenuTap(120, 1.7f, 1.2f)    // next level
                             + MenuTap(140, -5.0f, -2.2f)  // skin grid
                             + MenuTap(160, -1.5f, 1.3f)   // buys skin 1
                             + MenuTap(180, -1.5f, 1.3f)   // chooses it
                             + MenuTap(200, -0.4f, -0.8f)  // bigger herd
                             + MenuTap(220, 6.7f, -4.1f);  // go
  // Most dump frames fall between two taps, to show what the earlier one did: 90 follows the
  // language tap at 80, and 170 sits between buying at 160 and choosing at 180. Frame 900 is also
  // the last one, leaving the play scene ample time to build its herd.
  const MenuRun run = RunMenu(TempFolder("menu-flow"), settings, script, 900, {10, 51, 70, 90, 150, 170, 210, 900});
  ASSERT_EQ(run.status, 0) << run.log;

  // The splash holds for a second, then shows its loading text and loads the menu.
  auto holding = ObjectsByPath(run.Dump(10));
  EXPECT_EQ(run.Dump(10)["scene"], "Splash");
  EXPECT_EQ(ComponentFields(holding["Splash"], "SplashManager")["_state"], "HOLDING");
  EXPECT_FALSE(holding["LoadingText"]["activeSelf"].get<bool>());
  // Frame 51 has to catch the short state between the hold and the change of scene: at 10 the
  // splash still holds, and by 70 the menu is already there.
  auto leaving = ObjectsByPath(run.Dump(51));
  EXPECT_EQ(ComponentFields(leaving["Splash"], "SplashManager")["_state"], "INITIALIZING");
  EXPECT_TRUE(leaving["LoadingText"]["activeSelf"].get<bool>());
  EXPECT_EQ(ComponentFields(leaving["LoadingText/Dots"], "TextLabel")["text"], ".");

  const json atSplash = run.Dump(70);
  // Indexing a discarded value by key would throw, so a missing or broken dump stops the test here
  // with a plain failure.
  ASSERT_FALSE(atSplash.is_discarded());
  EXPECT_EQ(atSplash["scene"], "MainMenu");
  EXPECT_EQ(Fields(atSplash, "Menu", "MainMenu")["_view"], "LANGUAGE_FIRST_TIME");
  EXPECT_EQ(Fields(atSplash, "LanguageMenu", "LanguageMenu")["_view"], "NO_BACK_BUTTON");
  // At the first start there is nothing to go back to, so the button itself is switched off. The
  // same view opened later from the main menu does have it.
  EXPECT_FALSE(ObjectsByPath(atSplash)["LanguageMenu/UI/Back"]["activeSelf"].get<bool>());

  EXPECT_EQ(Fields(run.Dump(90), "Menu", "MainMenu")["_view"], "MAIN");
  const json grid = run.Dump(150);
  EXPECT_EQ(Fields(grid, "Menu", "MainMenu")["_view"], "SKIN");
  EXPECT_EQ(Fields(grid, "SkinView/Skin1", "SkinButton")["_locked"], true);
  const json bought = run.Dump(170);
  EXPECT_EQ(Fields(bought, "Menu", "MainMenu")["_view"], "SKIN") << "buying does not choose";
  EXPECT_EQ(Fields(bought, "SkinView/Skin1", "SkinButton")["_locked"], false);
  // Choosing the skin at 180 must have closed the grid, or the tap at 200 would not have reached
  // the bigger herd button on the loadout.
  EXPECT_EQ(Fields(run.Dump(210), "Menu", "MainMenu")["_view"], "LOADOUT");

  const json play = run.Dump(900);
  EXPECT_EQ(play["scene"], "piratebay");
  const json stored = run.Settings();
  // 1000 blocks less 100 for the skin and 200 for the bigger herd leaves 700; a second charge for
  // the skin at the choosing tap would show as 600.
  EXPECT_EQ(stored["ints"]["MONEY_BLOCKS"], 700);
  EXPECT_EQ(stored["ints"]["SKIN_UNLOCKED_1"], 1);
  EXPECT_EQ(stored["ints"]["SELECTED_SKIN"], 1);
  EXPECT_EQ(stored["ints"]["HERD_START_SIZE"], 3);
  EXPECT_EQ(stored["ints"]["BTD_CURRENT_LEVEL"], 1);
  EXPECT_EQ(stored["ints"]["SW_LANG_SET"], 1);
  // The settings this run began with held no version, and -1 records that there was no previous
  // one.
  EXPECT_EQ(stored["ints"]["BTD_VERSION"], 1);
  EXPECT_EQ(stored["ints"]["BTD_VERSION_PREV"], -1);
  // The play scene plays the level and the skin chosen: the level's number in the display, the
  // lead zombie drawn from the drowned skin's frames (folder 2), and the bigger herd.
  auto objects = ObjectsByPath(play);
  // The store counts levels from 0 and the display from 1, so the stored level 1 reads 2 here.
  EXPECT_EQ(ComponentFields(objects["UICamera/Hud/Scores/LevelNumber"], "SpriteNumber")["_value"], 2);
  // The object keeps the name Zombie1_1 whatever the skin; only its sprite's folder tells which
  // skin is drawn. A sprite without a resource gives an empty string, so the check below fails
  // with a message instead of throwing.
  const std::string frame =
      ComponentFields(objects["Player/Zombie0/Zombie1_1"], "SpriteRenderer")["sprite"].value("resource", std::string());
  EXPECT_NE(frame.find("Sprites/Anim/Zombie2_1/"), std::string::npos) << frame;
  // Zombies are numbered from 0, so Zombie2 is the third.
  EXPECT_EQ(objects.count("Player/Zombie2"), 1u) << "the herd starts with three";
}

struct QuitCase {
  const char* name;
  const char* script;
  bool quits;  // at frame 60, the second press
};
void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class MainViewBack : public ::testing::TestWithParam<QuitCase> {};

// The back key (Escape or B) on the main view asks first; the back key again ends the run,
// Enter, A or a tap closes the question and leaves the menu as it was.
TEST_P(MainViewBack, AsksBeforeTheRunEnds) {
  const MenuRun run =
      RunMenu(TempFolder(std::string("menu-back-") + GetParam().name), kLanguageChosen, GetParam().script, 300,
              {30, 50, 300}, "MainMenu");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(Fields(run.Dump(30), "Menu", "MainMenu")["_view"], "MAIN");
  auto asking = ObjectsByPath(run.Dump(50));
  EXPECT_EQ(ComponentFields(asking["QuitConfirm"], "QuitConfirm")["_state"], "ASKING");
  EXPECT_EQ(run.log.find("Quit at frame 40"), std::string::npos) << run.log;
  if (GetParam().quits) {
    EXPECT_NE(run.log.find("Quit at frame 60"), std::string::npos) << run.log;
    EXPECT_FALSE(fs::exists(run.folder / "dump300.json")) << "the run went on after the second back key";
    return;
  }
  auto after = ObjectsByPath(run.Dump(300));
  EXPECT_EQ(after.count("QuitConfirm"), 0u);
  EXPECT_EQ(ComponentFields(after["Menu"], "MainMenu")["_view"], "MAIN");
  EXPECT_EQ(ComponentFields(after["Menu"], "MainMenu")["_state"], "SHOWING_MAIN_MENU");
  EXPECT_TRUE(after["MainView"]["activeSelf"].get<bool>()) << "the tap that closed the question pressed nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MainViewBack,
    ::testing::Values(QuitCase{"EscapeTwice", "40 key_press Escape\n60 key_press Escape\n", true},
                      QuitCase{"GamepadBTwice", "40 pad_press B\n60 pad_press B\n", true},
                      QuitCase{"EscapeThenB", "40 key_press Escape\n60 pad_press B\n", true},
                      QuitCase{"EscapeThenReturn", "40 key_press Escape\n60 key_press Return\n", false},
                      QuitCase{"EscapeThenA", "40 key_press Escape\n60 pad_press A\n", false},
                      // over START: the tap only closes the question
                      QuitCase{"EscapeThenATap", "40 key_press Escape\n60 tap 0.5 0.59\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClickCase {
  const char* name;
  int upAfter;  // frames between the press and the release
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ScoresClick : public ::testing::TestWithParam<ClickCase> {};

// A quick tap brings its press and release in one frame; it opens SCORES as a slower one does,
// and the button is not left drawn pressed.
TEST_P(ScoresClick, OpensTheBoard) {
  const std::string at = " 0.6687 0.45\n";  // SCORES
  const std::string script =
      "40 pointer_down" + at + std::to_string(40 + GetParam().upAfter) + " pointer_up" + at;
  const MenuRun run =
      RunMenu(TempFolder(std::string("menu-click-") + GetParam().name), kLanguageChosen, script, 50, {50}, "MainMenu");
  ASSERT_EQ(run.status, 0) << run.log;
  auto objects = ObjectsByPath(run.Dump(50));
  EXPECT_EQ(objects.count("LeaderboardScreen"), 1u);
  EXPECT_EQ(ComponentFields(objects["MainView/HighScores"], "Touch")["_state"], "UP");
}

INSTANTIATE_TEST_SUITE_P(Speeds, ScoresClick,
                         ::testing::Values(ClickCase{"PressAndReleaseInOneFrame", 0}, ClickCase{"ANextFrameRelease", 1},
                                           ClickCase{"AHeldPress", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainMenuScene, TheBackKeyOnTheFirstStartLanguageViewDoesNothing) {
  // Empty settings leave data without a store, which is what makes this a first start. The dump on
  // the last frame, 80, shows both that the run went on after the key at 40 and that the view did
  // not change.
  const MenuRun run = RunMenu(TempFolder("menu-first-back"), "", "40 key_press Escape\n", 80, {80}, "MainMenu");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(Fields(run.Dump(80), "Menu", "MainMenu")["_view"], "LANGUAGE_FIRST_TIME");
}

// A language given with --lang at the very first start is the player's answer: the main view
// opens in it, and it is stored as the choice for the next starts.
TEST(MainMenuScene, ALanguageGivenAtTheFirstStartAnswersTheLanguageQuestion) {
  const fs::path folder = TempFolder("menu-first-lang");
  fs::create_directories(folder / "data");
  std::ofstream(folder / "script.txt") << "";
  const std::string args = "--headless --frames 30 --scene MainMenu --lang de --script " + (folder / "script.txt").string() +
                           " --data-dir " + (folder / "data").string() + " --dump 30:" + (folder / "dump30.json").string();
  ASSERT_EQ(RunGame(args, folder / "log.txt"), 0) << ReadFile(folder / "log.txt");
  const json dump = json::parse(ReadFile(folder / "dump30.json"), nullptr, false);
  EXPECT_EQ(Fields(dump, "Menu", "MainMenu")["_view"], "MAIN");
  EXPECT_EQ(ComponentFields(ObjectsByPath(dump)["MainView/Options/Graphic/Label"], "TextLabel")["text"], "OPTIONEN");
  const json settings = json::parse(ReadFile(folder / "data" / "settings.json"), nullptr, false);
  EXPECT_EQ(settings["ints"]["SW_LANG"], 4) << settings.dump();
  EXPECT_EQ(settings["ints"]["SW_LANG_SET"], 1) << settings.dump();
}

// Purchases are written when they are made: a game killed a moment later (SIGKILL, nothing of
// its own shutdown runs) has both in its store when it starts again.
TEST(MainMenuScene, PurchasesSurviveAKillRightAfterThem) {
  const fs::path folder = TempFolder("menu-kill");
  fs::create_directories(folder / "data");
  std::ofstream(folder / "data" / "settings.json") << R"({"ints": {"SW_LANG": 0, "SW_LANG_SET": 1, "MONEY_BLOCKS": 1000}})";
  std::ofstream(folder / "script.txt") << MenuTap(40, 0, 0.9f)       // start
                                             + MenuTap(60, -0.4f, -0.8f)  // bigger herd, 200
                                             + MenuTap(80, 3.6f, -0.8f);  // twelve hours without ads, 300
  const fs::path marker = folder / "dump120.json";
  const std::string command = std::string("exec ") + BT_BONETIDE_EXE + " --headless --scene MainMenu --frames 100000000" +
                              " --script " + (folder / "script.txt").string() + " --data-dir " + (folder / "data").string() +
                              " --dump 120:" + marker.string() + " >" + (folder / "log.txt").string() + " 2>&1";
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // Killed as soon as frame 120 has run, a second and a half of game time after the last purchase.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!fs::exists(marker) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(fs::exists(marker)) << ReadFile(folder / "log.txt");
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended before it was killed";

  const json stored = json::parse(ReadFile(folder / "data" / "settings.json"), nullptr, false);
  ASSERT_TRUE(stored.is_object()) << ReadFile(folder / "data" / "settings.json");
  EXPECT_EQ(stored["ints"]["MONEY_BLOCKS"], 500);
  EXPECT_EQ(stored["ints"]["HERD_START_SIZE"], 3);
  EXPECT_TRUE(stored["strings"].contains("AD_POSTPONE_TIMESTAMP")) << stored.dump();
}

// Language from the options view shows the language buttons alone: a tap between two of them,
// over where FULL SCREEN was, switches nothing.
TEST(MainMenuScene, TheLanguageViewFromOptionsIsTheOnlyViewShown) {
  const std::string script = MenuTap(20, 0, -0.5f)       // options
                             + MenuTap(40, 1.4f, -2.1f)  // language
                             + MenuTap(60, 1.5f, 1.5f);  // between RUSSIAN and SPANISH
  const MenuRun run = RunMenu(TempFolder("menu-options-language"), kLanguageChosen, script, 80, {50, 80}, "MainMenu");
  ASSERT_EQ(run.status, 0) << run.log;
  auto choosing = ObjectsByPath(run.Dump(50));
  EXPECT_EQ(ComponentFields(choosing["Menu"], "MainMenu")["_view"], "LANGUAGE");
  EXPECT_FALSE(choosing["OptionsView"]["activeSelf"].get<bool>());
  auto after = ObjectsByPath(run.Dump(80));
  EXPECT_EQ(ComponentFields(after["OptionsView"], "OptionsMenu")["_fullscreen"], false);
  EXPECT_NE(run.Settings()["ints"].value("WINDOW_FULLSCREEN", 0), 1);
}

TEST(MainMenuScene, OptionsSurviveARestart) {
  // The two runs get separate subfolders, so the second one's dumps and log cannot be confused
  // with the first one's; only the settings file is carried over.
  const fs::path folder = TempFolder("menu-options");
  const std::string script = MenuTap(20, 0, -0.5f)         // options
                             + MenuTap(40, 1.4f, 1.5f)     // full screen on
                             + MenuTap(60, 0.1f, 0.3f)     // music down
                             + MenuTap(80, 0.1f, 0.3f)     // music down
                             + MenuTap(100, 2.7f, -0.9f);  // effects up (already full)
  const MenuRun first = RunMenu(folder / "first", kLanguageChosen, script, 120, {120}, "MainMenu");
  ASSERT_EQ(first.status, 0) << first.log;
  const json shown = Fields(first.Dump(120), "OptionsView", "OptionsMenu");
  EXPECT_EQ(shown["_fullscreen"], true);
  // Two taps down must leave 0.8; the tolerance absorbs the rounding of float steps.
  EXPECT_NEAR(shown["_musicVolume"].get<float>(), 0.8f, 1e-4);

  // The second run starts from what the first one stored.
  fs::create_directories(folder / "second" / "data");
  // The data folder has to exist before the copy, and RunMenu would create it too late. Passing
  // empty settings below keeps RunMenu from overwriting this file.
  fs::copy_file(folder / "first" / "data" / "settings.json", folder / "second" / "data" / "settings.json");
  const MenuRun second = RunMenu(folder / "second", "", MenuTap(20, 0, -0.5f), 40, {40}, "MainMenu");
  ASSERT_EQ(second.status, 0) << second.log;
  const json again = Fields(second.Dump(40), "OptionsView", "OptionsMenu");
  EXPECT_EQ(again["_fullscreen"], true);
  EXPECT_NEAR(again["_musicVolume"].get<float>(), 0.8f, 1e-4);
  // The tap on a volume that was already full must neither push it past 1 nor wrap it.
  EXPECT_NEAR(again["_effectsVolume"].get<float>(), 1.0f, 1e-4);
  EXPECT_EQ(Fields(second.Dump(40), "Menu", "MainMenu")["_view"], "OPTIONS");
}

// The menu's rules, each a short run of the menu scene: the settings it starts from, the taps,
// what is stored when it ends and the view it ends in (empty: it left for the play scene).
struct MenuCase {
  // Names the test as well as its temporary folder, so it must be unique and made of letters and
  // digits.
  const char* name;
  std::string settings;
  std::string script;
  int frames;
  std::map<std::string, int> stored;
  std::string view;
};
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

constexpr float kStartY = 0.9f;
// Goes from the main view to the loadout at frame 20; a case that builds on it puts its own input
// at 40 or later, once the loadout is up.
const std::string kStart = MenuTap(20, 0, kStartY);

class MainMenuRules : public testing::TestWithParam<MenuCase> {};

TEST_P(MainMenuRules, StoreWhatTheyShould) {
  const MenuCase& c = GetParam();
  // The last frame doubles as the dump frame, so each case is judged on the state it ends in.
  const MenuRun run = RunMenu(TempFolder(std::string("rule-") + c.name), c.settings, c.script, c.frames, {c.frames}, "MainMenu");
  ASSERT_EQ(run.status, 0) << run.log;
  const json stored = run.Settings();
  // A key missing from the store counts as 0. An expected 0, such as SKIN_UNLOCKED_1 after a
  // refused purchase, therefore passes whether the key was never written or holds 0.
  for (const auto& [key, value] : c.stored) EXPECT_EQ(stored["ints"].value(key, 0), value) << key;
  const json end = run.Dump(c.frames);
  if (c.view.empty())
    EXPECT_EQ(end["scene"], "piratebay");
  else
    EXPECT_EQ(Fields(end, "Menu", "MainMenu")["_view"], c.view);
}

// A fragment without its closing braces, so a case can append a score before closing the object.
// Highest level 3 and most recent level 1 differ on purpose: the three level cases end in 3, 1 and
// 2, and no rule can pass for another.
const std::string kLevels = R"("SW_LANG_SET": 1, "BTD_HIGHEST_LEVEL": 3, "BTD_CURRENT_LEVEL": 1)";

// The balances follow from the prices. The bigger herd costs 200: two taps on 1000 leave 800, not
// 600, and 199 is one block short, so nothing is taken. The ad-free window costs 300, hence 700,
// while a timestamp far in the future stands for a window still open and keeps the 1000. A skin
// costs 100, so 50 blocks leave it locked. Cases that end by going into play run only 4 frames
// past the last tap, enough for the scene to have changed.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainMenuRules,
    testing::Values(
        MenuCase{"WithoutAScoreStartPicksTheHighestLevel",
                 "{\"ints\": {" + kLevels + "}}",
                 kStart + MenuTap(40, 6.7f, -4.1f),
                 44,
                 {{"BTD_CURRENT_LEVEL", 3}},
                 ""},
        MenuCase{"WithAScoreStartPicksTheMostRecentLevel",
                 "{\"ints\": {" + kLevels + R"(, "SAVE_SCORE_HERD": 50}})",
                 kStart + MenuTap(40, 6.7f, -4.1f),
                 44,
                 {{"BTD_CURRENT_LEVEL", 1}, {"SAVE_SCORE_HERD", 50}},
                 ""},
        MenuCase{"AnotherLevelThanTheMostRecentClearsTheScore",
                 "{\"ints\": {" + kLevels + R"(, "SAVE_SCORE_HERD": 50}})",
                 kStart + MenuTap(40, 1.7f, 1.2f) + MenuTap(60, 6.7f, -4.1f),
                 64,
                 {{"BTD_CURRENT_LEVEL", 2}, {"SAVE_SCORE_HERD", 0}},
                 ""},
        MenuCase{"TheBiggerHerdIsBoughtOnce",
                 R"({"ints": {"SW_LANG_SET": 1, "MONEY_BLOCKS": 1000}})",
                 kStart + MenuTap(40, -0.4f, -0.8f) + MenuTap(60, -0.4f, -0.8f),
                 80,
                 {{"MONEY_BLOCKS", 800}, {"HERD_START_SIZE", 3}},
                 "LOADOUT"},
        MenuCase{"TheBiggerHerdNeedsTheBlocks",
                 R"({"ints": {"SW_LANG_SET": 1, "MONEY_BLOCKS": 199}})",
                 kStart + MenuTap(40, -0.4f, -0.8f),
                 60,
                 {{"MONEY_BLOCKS", 199}, {"HERD_START_SIZE", 0}},
                 "LOADOUT"},
        MenuCase{"RemovingAdsOpensAWindowForBlocks",
                 R"({"ints": {"SW_LANG_SET": 1, "MONEY_BLOCKS": 1000}})",
                 kStart + MenuTap(40, 3.6f, -0.8f),
                 60,
                 {{"MONEY_BLOCKS", 700}},
                 "LOADOUT"},
        MenuCase{
            "RemovingAdsDuringAWindowSpendsNothing",
            R"({"ints": {"SW_LANG_SET": 1, "MONEY_BLOCKS": 1000}, "strings": {"AD_POSTPONE_TIMESTAMP": "2199-01-01 00:00:00"}})",
            kStart + MenuTap(40, 3.6f, -0.8f),
            60,
            {{"MONEY_BLOCKS", 1000}},
            "LOADOUT"},
        MenuCase{"ALockedSkinBeyondTheBlocksStaysLocked",
                 R"({"ints": {"SW_LANG_SET": 1, "MONEY_BLOCKS": 50}})",
                 kStart + MenuTap(40, -5.0f, -2.2f) + MenuTap(60, -1.5f, 1.3f),
                 80,
                 {{"MONEY_BLOCKS", 50}, {"SKIN_UNLOCKED_1", 0}},
                 "SKIN"},
        MenuCase{"TheBackKeyLeavesTheSkinGridForTheLoadout",
                 R"({"ints": {"SW_LANG_SET": 1}})",
                 kStart + MenuTap(40, -5.0f, -2.2f) + "60 key_press Escape\n",
                 80,
                 {},
                 "LOADOUT"},
        MenuCase{"TheBackKeyLeavesTheLoadoutForTheMainView",
                 R"({"ints": {"SW_LANG_SET": 1}})",
                 kStart + "40 key_press Escape\n",
                 60,
                 {},
                 "MAIN"},
        MenuCase{"TheBackKeyLeavesTheOptionsForTheMainView",
                 R"({"ints": {"SW_LANG_SET": 1}})",
                 MenuTap(20, 0, -0.5f) + "40 key_press Escape\n",
                 60,
                 {},
                 "MAIN"},
        MenuCase{"TheLanguageViewsBackButtonReturnsToTheMainView",
                 R"({"ints": {"SW_LANG_SET": 1}})",
                 MenuTap(20, -3.0f, -0.5f) + MenuTap(40, 0, -2.3f),
                 60,
                 {},
                 "MAIN"},
        MenuCase{"TheKeyboardPressesTheFocusedButton",
                 R"({"ints": {"SW_LANG_SET": 1}})",
                 "20 key_press Down\n30 key_press Return\n",
                 45,
                 {},
                 "LOADOUT"},
        MenuCase{"ChoosingALanguageStoresItAndReturnsToTheMainView",
                 R"({"ints": {"SW_LANG_SET": 1, "SW_LANG": 0}})",
                 MenuTap(20, -3.0f, -0.5f) + MenuTap(40, 3.0f, 1.5f),
                 60,
                 {{"SW_LANG", 2}},
                 "MAIN"}),
    [](const auto& info) { return std::string(info.param.name); });

// The loadout with 250 blocks and no extras: the bigger herd is affordable (yellow price), the
// ad-free window is not (red); once the window is bought its countdown shows instead of a price.
TEST(MainMenuScene, TheLoadoutTintsItsPricesAndCountsTheAdFreeWindowDown) {
  // Index 0 is red and index 1 is green. Yellow and red both have a strong red part, so the green
  // part is what tells an affordable price from one too dear.
  auto colour = [](const json& price) { return price["Colour"].get<std::vector<float>>(); };
  // 250 lies between the two prices, 200 and 300, so a single view shows both tints.
  const MenuRun prices = RunMenu(TempFolder("menu-prices"), R"({"ints": {"SW_LANG_SET": 1, "MONEY_BLOCKS": 250}})", kStart,
                                 30, {30}, "MainMenu");
  ASSERT_EQ(prices.status, 0) << prices.log;
  auto shown = ObjectsByPath(prices.Dump(30));
  const json herdPrice = ComponentFields(shown["LoadoutView/BiggerHerd/Cost"], "SpriteNumber");
  const json adsPrice = ComponentFields(shown["LoadoutView/RemoveAds/Cost"], "SpriteNumber");
  EXPECT_EQ(herdPrice["_value"], 200);
  EXPECT_EQ(adsPrice["_value"], 300);
  EXPECT_GT(colour(herdPrice)[1], 0.7f) << "affordable: yellow";
  EXPECT_LT(colour(adsPrice)[1], 0.3f) << "too dear: red";
  EXPECT_GT(colour(adsPrice)[0], 0.7f) << "too dear: red";
  EXPECT_FALSE(shown["LoadoutView/RemoveAds/Duration"]["activeSelf"].get<bool>());

  const MenuRun bought = RunMenu(TempFolder("menu-window"), R"({"ints": {"SW_LANG_SET": 1, "MONEY_BLOCKS": 550}})",
                                 kStart + MenuTap(40, 3.6f, -0.8f), 60, {60}, "MainMenu");
  ASSERT_EQ(bought.status, 0) << bought.log;
  auto after = ObjectsByPath(bought.Dump(60));
  // 550 less the 300 for the window.
  EXPECT_EQ(bought.Settings()["ints"]["MONEY_BLOCKS"], 250);
  EXPECT_FALSE(after["LoadoutView/RemoveAds/Cost"]["activeSelf"].get<bool>());
  EXPECT_TRUE(after["LoadoutView/RemoveAds/Check"]["activeSelf"].get<bool>());
  EXPECT_TRUE(after["LoadoutView/RemoveAds/Duration"]["activeSelf"].get<bool>());
  const std::string countdown = ComponentFields(after["LoadoutView/RemoveAds/Duration"], "TextLabel")["text"];
  // The window lasts 12 hours. The pattern takes the full 12:00:00 or anything in the minute below
  // it, so a slow run still passes while a wrong length does not.
  EXPECT_TRUE(std::regex_match(countdown, std::regex(R"(\((11:59:[0-5][0-9]|12:00:00)\))"))) << countdown;
}

// The board of best scores opens over the main view; the Escape that closes it neither ends the
// game nor reaches a button, and the main view comes back.
TEST(MainMenuScene, TheBestScoresBoardClosesWithEscapeAndTheMenuStays) {
  const MenuRun run = RunMenu(TempFolder("menu-board"), kLanguageChosen,
                              MenuTap(20, 3.0f, -0.5f) + "40 key_press Escape\n", 60, {30, 60}, "MainMenu");
  ASSERT_EQ(run.status, 0) << run.log;
  auto open = ObjectsByPath(run.Dump(30));
  // The board is checked by presence, since its object exists only while it is open; the main view
  // stays in the scene and is merely switched off, so its activeSelf is checked instead.
  EXPECT_EQ(open.count("LeaderboardScreen"), 1u);
  EXPECT_FALSE(open["MainView"]["activeSelf"].get<bool>());
  auto closed = ObjectsByPath(run.Dump(60));
  EXPECT_EQ(closed.count("LeaderboardScreen"), 0u);
  EXPECT_TRUE(closed["MainView"]["activeSelf"].get<bool>());
  // This is the line the back key on the bare main view does log. Its absence shows that the board
  // used up the Escape before the menu could act on it.
  EXPECT_EQ(run.log.find("Quit at frame"), std::string::npos) << run.log;
}

struct MoreGamesCase {
  const char* name;
  std::string address;
  const char* logged;  // a line the run must log; empty: none about addresses
  bool shown = true;   // MORE GAMES is on the main view
};
void PrintTo(const MoreGamesCase& c, std::ostream* os) { *os << c.name; }

class MoreGames : public testing::TestWithParam<MoreGamesCase> {};

// Only an http(s) address from the settings is handed to the system's browser (which a headless
// run does not have); anything else is refused with one line. With no address MORE GAMES is not
// there at all.
TEST_P(MoreGames, OpensOnlyWebAddresses) {
  const MoreGamesCase& c = GetParam();
  const std::string settings = R"({"ints": {"SW_LANG_SET": 1}, "strings": {"BTD_MORE_GAMES_URL": ")" + c.address + "\"}}";
  const MenuRun run =
      RunMenu(TempFolder(std::string("more-") + c.name), settings, MenuTap(20, 0, -1.75f), 30, {30}, "MainMenu");
  ASSERT_EQ(run.status, 0) << run.log;
  if (*c.logged)
    EXPECT_NE(run.log.find(c.logged), std::string::npos) << run.log;
  else
    EXPECT_EQ(run.log.find("Open address: refused"), std::string::npos) << run.log;
  EXPECT_EQ(Fields(run.Dump(30), "Menu", "MainMenu")["_view"], "MAIN");
  EXPECT_EQ(ObjectsByPath(run.Dump(30))["MainView/MoreGames"]["activeSelf"], c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoreGames,
                         testing::Values(MoreGamesCase{"Https", "https://orvane.example/games", ""},
                                         MoreGamesCase{"AFile", "file:///etc/passwd", "Open address: refused \"file:///etc/passwd\""},
                                         MoreGamesCase{"AShellCommand", "$(touch /tmp/x); xdg-open", "Open address: refused"},
                                         MoreGamesCase{"NoneConfigured", "", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A finished video on the skin grid pays 500 blocks and throws coins to the blocks display; the
// Escape that may skip it does not leave the grid behind it.
TEST(MainMenuScene, TheRewardVideoPaysAndShowersCoins) {
  // The first two taps reach the skin grid, the third starts the video at 60, and the Escape at
  // 100 comes while it may still be showing. If the key also reached the menu, the view would fall
  // back to LOADOUT and the check on SKIN would fail.
  const std::string script = kStart + MenuTap(40, -5.0f, -2.2f) + MenuTap(60, 7.3f, 1.3f) + "100 key_press Escape\n";
  const MenuRun run = RunMenu(TempFolder("menu-reward"), R"({"ints": {"SW_LANG_SET": 1, "MONEY_BLOCKS": 25}})", script,
                              360, {80, 340, 360}, "MainMenu");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(Fields(run.Dump(80), "Menu", "MainMenu")["_state"], "SHOWING_AD");
  const json after = run.Dump(340);
  EXPECT_EQ(Fields(after, "Menu", "MainMenu")["_view"], "SKIN");
  int coins = 0;
  // Coins is the parent of the flying coins and is there without any of them, so it is left out of
  // the count; otherwise the check would pass with no coin thrown. Frame 340 has to fall after the
  // payout and before the last coin has landed.
  for (const auto& o : after["objects"])
    if (o["path"].get<std::string>().find("Coin") != std::string::npos && o["path"] != "Coins") ++coins;
  EXPECT_GT(coins, 0) << "no coins in flight";
  // 25 blocks at the start plus 500 for the video; paying twice would give 1025.
  EXPECT_EQ(run.Settings()["ints"]["MONEY_BLOCKS"], 525);
}

}  // namespace
