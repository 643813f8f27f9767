// Headless runs of the tuning screens: a share typed into the wave settings screen and stored
// with "Set" is what the next run shows; a field that is not a number is reported and not
// stored; the prototype's overlay, held open with Escape, leads to the control test screen, whose
// test cell rises while "Rise" is held and whose "Save" keeps a dragged slider for the next run.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/GameRun.h"

namespace {

using nlohmann::json;
using scenario::ComponentFields;
using scenario::ObjectsByPath;
using scenario::ReadFile;
using scenario::RunGame;
using scenario::TempFolder;
namespace fs = std::filesystem;

// Viewport points of the screens' controls in the default 16:9 window.
constexpr const char* kGroup7 = "0.2975 0.328";
constexpr const char* kMaxSpeed = "0.815 0.472";
constexpr const char* kSet = "0.6125 0.054";
constexpr const char* kSave = "0.4156 0.054";
constexpr const char* kRise = "0.1625 0.155";

// Runs a scene for frames frames with the script, on the data folder data; the dump of the
// last frame.
json RunScene(const fs::path& folder, const std::string& name, const std::string& scene, int frames,
              const std::string& script) {
  std::ofstream(folder / (name + ".txt")) << script;
  const fs::path dump = folder / (name + ".json");
  const std::string args = "--headless --scene " + scene + " --frames " + std::to_string(frames) + " --dump " +
                           std::to_string(frames) + ":" + dump.string() + " --script " +
                           (folder / (name + ".txt")).string() + " --data-dir " + (folder / "data").string();
  EXPECT_EQ(RunGame(args, folder / (name + ".log")), 0) << ReadFile(folder / (name + ".log"));
  return json::parse(ReadFile(dump), nullptr, false);
}

std::string Pressed(int frame, const std::string& key) { return std::to_string(frame) + " key_press " + key + "\n"; }

TEST(TuningScenario, AShareTypedOnTheWaveScreenIsStoredForTheNextRun) {
  const auto folder = TempFolder("tuning-wave");
  std::string script = std::string("10 tap ") + kGroup7 + "\n";
  for (int i = 0; i < 4; ++i) script += Pressed(14 + 2 * i, "Backspace");
  script += Pressed(24, "3") + Pressed(26, "Return") + "30 tap " + kSet + "\n";
  json first = RunScene(folder, "first", "wavesettings", 40, script);
  ASSERT_FALSE(first.is_discarded());
  auto objects = ObjectsByPath(first);
  EXPECT_EQ(ComponentFields(objects["Form/Group7"], "InputField")["_text"], "3");
  EXPECT_EQ(ComponentFields(objects["Screen"], "GameSettings")["_sets"], 2) << "once at the start, once by Set";
  EXPECT_EQ(ComponentFields(objects["Form/Total"], "TextLabel")["text"], "101.00%");
  EXPECT_EQ(ComponentFields(objects["Form/Total"], "TextLabel")["color"], json::array({1, 0, 0, 1}));

  json second = RunScene(folder, "second", "wavesettings", 5, "");
  ASSERT_FALSE(second.is_discarded());
  objects = ObjectsByPath(second);
  EXPECT_EQ(ComponentFields(objects["Form/Group7"], "InputField")["_text"], "3.00");
  EXPECT_EQ(ComponentFields(objects["Form/Group6"], "InputField")["_text"], "5.00");
  EXPECT_EQ(ComponentFields(objects["Form/Total"], "TextLabel")["text"], "101.00%");
}

TEST(TuningScenario, AFieldThatIsNotANumberIsReportedAndNotStored) {
  const auto folder = TempFolder("tuning-bad");
  const std::string script = std::string("10 tap ") + kMaxSpeed + "\n" + Pressed(14, "Period") + Pressed(16, "5") +
                             Pressed(18, "Return") + "22 tap " + kSet + "\n";
  json first = RunScene(folder, "first", "wavesettings", 30, script);
  ASSERT_FALSE(first.is_discarded());
  auto objects = ObjectsByPath(first);
  EXPECT_EQ(ComponentFields(objects["Form/MaxSpeed"], "InputField")["_text"], "1.9.5");
  EXPECT_TRUE(ComponentFields(objects["Form/MaxSpeed"], "InputField")["_invalid"].get<bool>());
  EXPECT_EQ(ComponentFields(objects["Form/Message"], "TextLabel")["text"], "Not a number, not stored: max speed");

  json second = RunScene(folder, "second", "wavesettings", 5, "");
  ASSERT_FALSE(second.is_discarded());
  EXPECT_EQ(ComponentFields(ObjectsByPath(second)["Form/MaxSpeed"], "InputField")["_text"], "1.9");
}

TEST(TuningScenario, TheOverlayOpensTheControlScreenWhoseCellRisesAndWhoseSaveIsKept) {
  const auto folder = TempFolder("tuning-control");
  // Held Escape shows the panel; "Control test" (second button) loads the screen.
  json overlay = RunScene(folder, "overlay", "prototype", 40, "10 key_down Escape\n20 key_up Escape\n");
  ASSERT_FALSE(overlay.is_discarded());
  EXPECT_TRUE(ObjectsByPath(overlay)["MainCamera/Tweakings"]["activeSelf"].get<bool>());
  json opened = RunScene(folder, "opened", "prototype", 45, "10 key_down Escape\n20 key_up Escape\n30 tap 0.5 0.52\n");
  ASSERT_FALSE(opened.is_discarded());
  EXPECT_EQ(opened["scene"], "controltest");
  // With keys only: Enter brings the focus ring to the first button, a second Enter presses it.
  json byKeys = RunScene(folder, "keys", "prototype", 45,
                         "10 key_down Escape\n20 key_up Escape\n" + Pressed(26, "Return") + Pressed(32, "Return"));
  ASSERT_FALSE(byKeys.is_discarded());
  EXPECT_EQ(byKeys["scene"], "wavesettings");
  // "Quit" (the last button) ends the run before its last frame, with the usual exit.
  std::ofstream(folder / "quit.txt") << "10 key_down Escape\n20 key_up Escape\n30 tap 0.5 0.32\n";
  const std::string quit = "--headless --scene prototype --frames 80 --dump 80:" + (folder / "quit.json").string() +
                           " --script " + (folder / "quit.txt").string() + " --data-dir " + (folder / "data").string();
  EXPECT_EQ(RunGame(quit, folder / "quit.log"), 0);
  EXPECT_NE(ReadFile(folder / "quit.log").find("Quit at frame 31"), std::string::npos) << ReadFile(folder / "quit.log");
  EXPECT_FALSE(fs::exists(folder / "quit.json"));

  // The cell stands on the floor, rises while Rise is held, and the mass slider dragged to
  // its right end is saved.
  const std::string script = std::string("120 pointer_down ") + kRise + "\n170 pointer_up " + kRise +
                             "\n180 pointer_down 0.6 0.8\n182 pointer_move 0.9 0.8\n184 pointer_up 0.9 0.8\n"
                             "186 pointer_down 0.52 0.7\n188 pointer_move 0.99 0.7\n190 pointer_up 0.99 0.7\n"
                             "194 tap " +
                             kSave + "\n";
  json standing = RunScene(folder, "standing", "controltest", 119, "");
  json risen = RunScene(folder, "risen", "controltest", 170, script);
  ASSERT_FALSE(standing.is_discarded());
  ASSERT_FALSE(risen.is_discarded());
  const float floorY = ObjectsByPath(standing)["TestCell"]["position"][1].get<float>();
  EXPECT_NEAR(floorY, -2.2f, 1e-3f);
  EXPECT_GT(ObjectsByPath(risen)["TestCell"]["position"][1].get<float>(), floorY + 0.5f);
  json saved = RunScene(folder, "saved", "controltest", 200, script);
  ASSERT_FALSE(saved.is_discarded());
  auto objects = ObjectsByPath(saved);
  EXPECT_EQ(ComponentFields(objects["Screen"], "ControlTweak")["_saves"], 1);
  EXPECT_FLOAT_EQ(ComponentFields(objects["Form/RiseMassSlider"], "Slider")["_value"].get<float>(), 10000);

  json next = RunScene(folder, "next", "controltest", 5, "");
  ASSERT_FALSE(next.is_discarded());
  EXPECT_EQ(ComponentFields(ObjectsByPath(next)["Form/RiseMassText"], "TextLabel")["text"], "10000");
}

}  // namespace
