// Headless runs of the main menu in other languages: the main view's and the options view's
// labels show the translations in the font that carries them, and a language chosen in the
// running menu relabels both views at once, the full-screen button's state included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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

// Runs the menu scene with English chosen before, the extra arguments and the script; dumps the
// given frames. Returns the dumps' objects by frame.
std::map<int, std::map<std::string, json>> RunMenu(const std::string& name, const std::string& extra,
                                                   const std::string& script, int frames,
                                                   const std::vector<int>& dumps) {
  const fs::path dir = TempFolder("menu-texts-" + name);
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "settings.json") << R"({"ints": {"SW_LANG": 0, "SW_LANG_SET": 1}})";
  std::ofstream(dir / "script.txt") << script;
  std::string args = "--headless --scene MainMenu --frames " + std::to_string(frames) + " --script " +
                     (dir / "script.txt").string() + " --data-dir " + (dir / "data").string() + " " + extra;
  for (int d : dumps) args += " --dump " + std::to_string(d) + ":" + (dir / (std::to_string(d) + ".json")).string();
  EXPECT_EQ(RunGame(args, dir / "log"), 0) << ReadFile(dir / "log");
  std::map<int, std::map<std::string, json>> out;
  for (int d : dumps)
    out[d] = ObjectsByPath(json::parse(ReadFile(dir / (std::to_string(d) + ".json")), nullptr, false));
  return out;
}

struct Shown {
  std::string text, font;
};

Shown LabelOf(const std::map<std::string, json>& objects, const std::string& path) {
  const auto it = objects.find(path);
  if (it == objects.end()) return {"<missing " + path + ">", ""};
  const json label = ComponentFields(it->second, "TextLabel");
  return {label.value("text", std::string("<no text>")), label["font"].value("resource", std::string())};
}

// The labels that once showed English whatever the language.
const char* const kMainView[] = {"MainView/Options/Graphic/Label", "MainView/HighScores/Graphic/Label",
                                 "MainView/Sound/On", "MainView/Sound/Off"};
const char* const kOptionsView[] = {"OptionsView/FullscreenCaption", "OptionsView/Fullscreen/Graphic/Label",
                                    "OptionsView/MusicCaption", "OptionsView/EffectsCaption"};

struct LanguageCase {
  const char* name;
  const char* code;
  const char* font;
  std::vector<std::string> mainView;     // in the order of kMainView
  std::vector<std::string> optionsView;  // in the order of kOptionsView
};
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class MenuLabelsInALanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(MenuLabelsInALanguage, ShowItsWordsInTheFontThatCarriesThem) {
  const LanguageCase& c = GetParam();
  // Frame 20 shows the main view; the tap on the options button opens the options view.
  auto dumps = RunMenu(c.name, std::string("--lang ") + c.code, MenuTap(30, 0, -0.5f), 60, {20, 60});
  for (std::size_t i = 0; i < c.mainView.size(); ++i) {
    const Shown shown = LabelOf(dumps[20], kMainView[i]);
    EXPECT_EQ(shown.text, c.mainView[i]) << kMainView[i];
    EXPECT_EQ(shown.font, c.font) << kMainView[i];
  }
  for (std::size_t i = 0; i < c.optionsView.size(); ++i) {
    const Shown shown = LabelOf(dumps[60], kOptionsView[i]);
    EXPECT_EQ(shown.text, c.optionsView[i]) << kOptionsView[i];
    EXPECT_EQ(shown.font, c.font) << kOptionsView[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MenuLabelsInALanguage,
    testing::Values(LanguageCase{"German", "de", "Fonts/DejaVuSans-Bold",
                                 {"OPTIONEN", "REKORDE", "TON: AN", "TON: AUS"},
                                 {"VOLLBILD", "AUS", "MUSIK", "EFFEKTE"}},
                    LanguageCase{"Chinese", "zh", "Fonts/WqyMicroHei",
                                 {"选项", "高分榜", "声音：开", "声音：关"},
                                 {"全屏", "关", "音乐", "音效"}},
                    LanguageCase{"Russian", "ru", "Fonts/DejaVuSans-Bold",
                                 {"НАСТРОЙКИ", "РЕКОРДЫ", "ЗВУК: ВКЛ", "ЗВУК: ВЫКЛ"},
                                 {"ПОЛНЫЙ ЭКРАН", "ВЫКЛ", "МУЗЫКА", "ЭФФЕКТЫ"}}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST(MenuLabels, ALanguageChosenInTheOptionsRelabelsBothViewsAtOnce) {
  const std::string script = MenuTap(20, 0, -0.5f)        // options
                             + MenuTap(40, 1.4f, -2.1f)   // language
                             + MenuTap(60, 0, 0.4f)       // German: back on the main view
                             + MenuTap(90, 0, -0.5f)      // options again
                             + MenuTap(110, 1.4f, 1.5f);  // full screen on
  auto dumps = RunMenu("switch", "", script, 130, {50, 80, 130});
  EXPECT_EQ(LabelOf(dumps[50], "OptionsView/MusicCaption").text, "MUSIC");
  EXPECT_EQ(LabelOf(dumps[50], "MainView/Options/Graphic/Label").text, "OPTIONS");
  EXPECT_EQ(LabelOf(dumps[80], "MainView/Options/Graphic/Label").text, "OPTIONEN");
  EXPECT_EQ(LabelOf(dumps[80], "MainView/Sound/On").text, "TON: AN");
  EXPECT_EQ(LabelOf(dumps[80], "OptionsView/MusicCaption").text, "MUSIK");
  // The state the options view sets by itself comes in the chosen language too.
  EXPECT_EQ(LabelOf(dumps[80], "OptionsView/Fullscreen/Graphic/Label").text, "AUS");
  EXPECT_EQ(LabelOf(dumps[130], "OptionsView/Fullscreen/Graphic/Label").text, "AN");
}

}  // namespace
