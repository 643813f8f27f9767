// Headless runs of the screens the platform draws for the game, in other languages: the board of
// best scores opened from the main menu and the house ad after a lost game speak the text table's
// words in the font that has their letters.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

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

// Runs a scene with the language stored as chosen; returns the objects of the dump at frame.
std::map<std::string, json> RunScene(const std::string& name, const std::string& scene, int language,
                                const std::string& extraInts, const std::string& script, int frame) {
  const fs::path dir = TempFolder("shown-words-" + name);
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "settings.json")
      << R"({"ints": {"SW_LANG": )" << language << R"(, "SW_LANG_SET": 1)" << extraInts << "}}";
  std::ofstream(dir / "script.txt") << script;
  const std::string args = "--headless --seed 7 --scene " + scene + " --frames " + std::to_string(frame + 1) +
                           " --script " + (dir / "script.txt").string() + " --data-dir " + (dir / "data").string() +
                           " --dump " + std::to_string(frame) + ":" + (dir / "dump.json").string();
  EXPECT_EQ(RunGame(args, dir / "log"), 0) << ReadFile(dir / "log");
  return ObjectsByPath(json::parse(ReadFile(dir / "dump.json"), nullptr, false));
}

json Label(std::map<std::string, json>& objects, const std::string& path) {
  return ComponentFields(objects[path], "TextLabel");
}

}  // namespace

TEST(ShownWords, TheBoardOfBestScoresSpeaksTheChosenLanguage) {
  auto objects = RunScene("board", "MainMenu", 3, "", MenuTap(20, 2.96f, -0.45f), 40);  // French; SCORES
  const std::pair<const char*, const char*> lines[] = {{"Title", "Meilleurs scores"},
                                                        {"Empty", "Pas encore de score"},
                                                        {"Close", "Échap, B ou touche : fermer"}};
  for (const auto& [name, text] : lines) {
    const json label = Label(objects, std::string("LeaderboardScreen/Board/") + name);
    EXPECT_EQ(label.value("text", ""), text) << name;
    EXPECT_EQ(label["font"].value("resource", ""), "Fonts/DejaVuSans-Bold") << name;
  }
}

// Level 4's single zombie walks into the quicksand on its lane and loses; the house ad plays.
TEST(ShownWords, TheHouseAdAfterALostGameSpeaksTheChosenLanguage) {
  auto objects = RunScene("ad", "piratebay", 7, R"(, "BTD_CURRENT_LEVEL": 3, "BTD_HIGHEST_LEVEL": 3)", "", 1705);  // Chinese
  ASSERT_TRUE(objects.count("HouseAd/Caption")) << "no house ad at frame 1705";
  const json caption = Label(objects, "HouseAd/Caption");
  EXPECT_EQ(caption.value("text", ""), "商店上新服装：给你的僵尸大军换装！");
  EXPECT_EQ(caption["font"].value("resource", ""), "Fonts/WqyMicroHei");
  EXPECT_EQ(Label(objects, "HouseAd/Countdown").value("text", "").rfind("广告将在 ", 0), 0u);
  EXPECT_EQ(Label(objects, "HouseAd/Skip").value("text", ""), "跳过 >");
}
