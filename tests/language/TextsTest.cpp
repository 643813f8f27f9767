// The language in effect: from the locale at first start, the stored choice afterwards, a run's
// override above both; a change is stored, recorded and reaches every label.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/Analytics.h"
#include "engine/SettingsStore.h"
#include "engine/SystemLocale.h"
#include "engine/Template.h"
#include "language/MultiLanguageText.h"
#include "language/Texts.h"
#include "tests/support/GameWorldTest.h"

using Orvane::Language::MultiLanguageText;
using Orvane::Language::Texts;
using LANGUAGE = Texts::LANGUAGE;
using TEXTS = Texts::TEXTS;
using nlohmann::json;

namespace {

// Checks how a locale string becomes a language and how that language then reaches the labels of a
// scene. The table-driven part calls Texts::FromLocale alone. The rest runs in a fixture that
// clears the settings, the locale override and the Texts state around each test, since these are
// shared by the whole process. Tests pose as a device through environment variables or the
// override, read or set the language through Texts, and then look at the stored keys, the
// analytics file and instantiated TextLabel components.
struct LocaleCase {
  const char* name;
  const char* locale;
  LANGUAGE language;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failure output instead of the struct's raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class LocaleMapping : public testing::TestWithParam<LocaleCase> {};

// The locale string is streamed into the message, so a failure shows the input beside the two enum
// values.
TEST_P(LocaleMapping, MapsToTheTablesLanguage) {
  EXPECT_EQ(Texts::FromLocale(GetParam().locale), GetParam().language) << GetParam().locale;
}

// Only the language code in front of the first separator counts, whether that is "_", "-", "." or
// "@", and its case is ignored: "RU_ru" gives Russian, "nl_BE@euro" Dutch. The code must match as
// a whole, so "d" and "dutch" both end at English, as does a language the game lacks. The lambda
// turns the case name into the test name, which GoogleTest restricts to letters, digits and
// underscores and requires to be unique.
INSTANTIATE_TEST_SUITE_P(Locales, LocaleMapping,
                         testing::Values(LocaleCase{"GermanWithEncoding", "de_DE.UTF-8", LANGUAGE::GERMAN},
                                         LocaleCase{"ChineseMainland", "zh_CN", LANGUAGE::CHINESE},
                                         LocaleCase{"ChineseScriptTag", "zh-Hant", LANGUAGE::CHINESE},
                                         LocaleCase{"BrazilianPortuguese", "pt_BR", LANGUAGE::PORTUGUESE},
                                         LocaleCase{"DutchBelgianModifier", "nl_BE@euro", LANGUAGE::DUTCH},
                                         LocaleCase{"RussianUpperCase", "RU_ru", LANGUAGE::RUSSIAN},
                                         LocaleCase{"PlainCode", "it", LANGUAGE::ITALIAN},
                                         LocaleCase{"SpanishMexico", "es-MX", LANGUAGE::SPANISH},
                                         LocaleCase{"French", "fr_FR", LANGUAGE::FRENCH},
                                         LocaleCase{"CLocale", "C", LANGUAGE::ENGLISH},
                                         LocaleCase{"PosixLocale", "POSIX", LANGUAGE::ENGLISH},
                                         LocaleCase{"Empty", "", LANGUAGE::ENGLISH},
                                         LocaleCase{"Japanese", "ja_JP.UTF-8", LANGUAGE::ENGLISH},
                                         LocaleCase{"PrefixOfACode", "d", LANGUAGE::ENGLISH},
                                         LocaleCase{"LongerWordStartingLikeACode", "dutch", LANGUAGE::ENGLISH}),
                         [](const testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

// Sets the locale variables for one test and puts them back afterwards.
class ScopedLocale {
 public:
  // Unsets all four variables before setting those asked for, so the locale of the machine running
  // the tests can't leak in. A null argument leaves its variable unset, which is not the same as
  // passing an empty string. LC_MESSAGES has no parameter and stays unset for the object's whole
  // life.
  explicit ScopedLocale(const char* lcAll, const char* lang = nullptr, const char* language = nullptr) {
    for (const char* name : kNames) {
      const char* old = std::getenv(name);
      // The value is copied because the pointer from getenv may become invalid with the next
      // setenv or unsetenv. A nullopt records that the variable did not exist.
      _saved.push_back(old ? std::optional<std::string>(old) : std::nullopt);
      unsetenv(name);
    }
    if (lcAll) setenv("LC_ALL", lcAll, 1);
    if (lang) setenv("LANG", lang, 1);
    if (language) setenv("LANGUAGE", language, 1);
  }
  // A variable that was unset before is unset again rather than set to an empty value. Because
  // this runs in a destructor, the environment is restored even when an ASSERT leaves the test
  // early.
  ~ScopedLocale() {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
      if (_saved[i])
        setenv(kNames[i], _saved[i]->c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
  }

 private:
  // The position in this array is also the index into _saved: the constructor fills _saved in this
  // order and the destructor relies on it.
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
  std::vector<std::optional<std::string>> _saved;
};

// Gives each test a first start: no stored language, no override and an empty analytics folder of
// its own. The environment is not handled here, so a test that depends on the device's language
// creates a ScopedLocale or sets the override.
class LanguageChoice : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    engine::Settings::Store().DeleteAll();
    engine::SystemLocale::SetOverride("");
    Texts::Reset();
    // The process id keeps test processes running at the same time out of each other's folder. An
    // id can be reused, so anything left under the same name is deleted before the folder is
    // created.
    analytics = std::filesystem::temp_directory_path() / ("bt-texts-" + std::to_string(::getpid()));
    std::filesystem::remove_all(analytics);
    std::filesystem::create_directories(analytics);
    engine::Analytics::SetFolder(analytics);
  }
  // Analytics is pointed away from the temporary folder before that folder is deleted. The shared
  // settings, override and Texts state are cleared again so that tests outside this fixture don't
  // inherit a language.
  void TearDown() override {
    engine::Analytics::SetFolder("");
    std::filesystem::remove_all(analytics);
    engine::Settings::Store().DeleteAll();
    engine::SystemLocale::SetOverride("");
    Texts::Reset();
    GameWorldTest::TearDown();
  }
  // Reads the recorded events back in the order written, one JSON object per line. If the file
  // does not exist, the first getline fails and the result is empty. A line that is not valid JSON
  // makes json::parse throw, which fails the test.
  std::vector<json> Events() const {
    std::vector<json> out;
    std::ifstream in(analytics / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
    return out;
  }
  // A scene object with a Texts component (fonts 0, 1, 2) and labels bound to ids.
  engine::SceneObject* Instantiate(const json& children) {
    // The index in Fonts is also the index in LineSpacing, so font 0 goes with 1.0, font 1 with
    // 0.9 and font 2 with 0.8. Later expectations on fonts and spacings rest on these pairs.
    const json tree = {{"name", "Root"},
                       {"components",
                        {{{"type", "Texts"},
                          {"Fonts",
                           {{{"resource", "Fonts/DejaVuSans-Bold"}},
                            {{"resource", "Fonts/WqyMicroHei"}},
                            {{"resource", "Fonts/ComicNeue-Bold"}}}},
                          {"LineSpacing", {1.0, 0.9, 0.8}}}}},
                       {"children", children}};
    // Each template error becomes a test failure of its own without stopping the test. When no
    // template comes back the result is null, so callers assert on it before using the object.
    std::vector<std::string> errors;
    auto tmpl = engine::Template::FromJson(tree, "texts.json", &errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    return tmpl ? tmpl->Instantiate(engine::Vec3{}) : nullptr;
  }
  // The text starts as "placeholder", which shows whether a binding has written to the label. The
  // reference joins object name and component type, for example "Go:TextLabel", and so points the
  // binding at the label on its own object.
  static json Label(const std::string& name, const std::string& content) {
    return {{"name", name},
            {"components",
             {{{"type", "TextLabel"}, {"text", "placeholder"}},
              {{"type", "MultiLanguageText"}, {"_content", content}, {"_text", {{{"ref", name + ":TextLabel"}}}}}}}};
  }
  std::filesystem::path analytics;
};

// Reading the language must not count as choosing it. After both reads LanguageNeverSet is still
// true and the key is absent, so a later start would again follow the device.
TEST_F(LanguageChoice, FirstStartTakesTheDevicesLanguageWithoutStoringIt) {
  ScopedLocale locale("nl_NL.UTF-8");
  EXPECT_EQ(Texts::CurrentLanguage(), LANGUAGE::DUTCH);
  EXPECT_EQ(Texts::Get(TEXTS::BACK), "TERUG");
  EXPECT_TRUE(Texts::LanguageNeverSet());
  EXPECT_FALSE(engine::Settings::HasKey(Texts::LANGUAGE_KEY));
}

// The second half also shows that asking SysLang does not settle the language in effect: it
// returned Russian, yet CurrentLanguage afterwards gives English for the new locale.
TEST_F(LanguageChoice, LcAllWinsOverLangAndAnUnknownLanguageIsEnglish) {
  {
    ScopedLocale locale("ru_RU.UTF-8", "de_DE.UTF-8");
    EXPECT_EQ(Texts::SysLang(), LANGUAGE::RUSSIAN);
  }
  ScopedLocale locale(nullptr, "ja_JP.UTF-8");
  EXPECT_EQ(Texts::CurrentLanguage(), LANGUAGE::ENGLISH);
}

// The GNU priority list comes first, its first language the game has wins, and like gettext the
// game ignores it under the "C" locale.
TEST_F(LanguageChoice, TheLanguageListComesBeforeTheLocale) {
  struct Case {
    const char* list;
    const char* lang;
    LANGUAGE expected;
  };
  // In "ja:pt_BR:en" the unsupported "ja" is passed over and Portuguese wins before English is
  // reached. In "ja:ko" nothing matches, so LANG decides and gives Italian. The empty entries in
  // "::nl" are skipped. That row also leaves LANG unset, which does not disable the list as the
  // value "C" does in the row with "de".
  const Case cases[] = {
      {"de:en", "fr_FR.UTF-8", LANGUAGE::GERMAN},
      {"ja:pt_BR:en", "fr_FR.UTF-8", LANGUAGE::PORTUGUESE},
      {"ja:ko", "it_IT.UTF-8", LANGUAGE::ITALIAN},
      {"::nl", nullptr, LANGUAGE::DUTCH},
      {"de", "C", LANGUAGE::ENGLISH},
      {"", "ru_RU.UTF-8", LANGUAGE::RUSSIAN},
  };
  // SysLang follows the environment on each call, so no Texts::Reset is needed between cases. The
  // message replaces a null lang because a null C string must not be streamed.
  for (const Case& c : cases) {
    ScopedLocale locale(nullptr, c.lang, c.list);
    EXPECT_EQ(Texts::SysLang(), c.expected) << "LANGUAGE=" << c.list << " LANG=" << (c.lang ? c.lang : "");
  }
}

// Three sources disagree on purpose: the device says German, the store Italian, the override
// Portuguese. The last check shows that neither Reset nor the override touches the stored choice.
TEST_F(LanguageChoice, StoredChoiceWinsOverTheDeviceAndTheOverrideWinsOverBoth) {
  ScopedLocale locale("de_DE.UTF-8");
  engine::Settings::SetInt(Texts::LANGUAGE_KEY, static_cast<int>(LANGUAGE::ITALIAN));
  EXPECT_EQ(Texts::CurrentLanguage(), LANGUAGE::ITALIAN);
  Texts::Reset();
  engine::SystemLocale::SetOverride("pt_BR");
  EXPECT_EQ(Texts::CurrentLanguage(), LANGUAGE::PORTUGUESE);
  EXPECT_EQ(engine::Settings::GetInt(Texts::LANGUAGE_KEY), static_cast<int>(LANGUAGE::ITALIAN));
}

// The value -1 lies below the valid range, 9 and 1000 above it. The text is checked as well as the
// language, because a lookup must use the fallback language too and not the stored number.
TEST_F(LanguageChoice, AStoredLanguageOutsideTheTableFallsBackToTheDevice) {
  ScopedLocale locale("fr_FR");
  for (int stored : {9, -1, 1000}) {
    Texts::Reset();
    engine::Settings::SetInt(Texts::LANGUAGE_KEY, stored);
    EXPECT_EQ(Texts::CurrentLanguage(), LANGUAGE::FRENCH) << stored;
    EXPECT_EQ(Texts::Get(TEXTS::BACK), "RETOUR") << stored;
  }
}

TEST_F(LanguageChoice, FirstChoiceIsRecordedStoredAndRaisedEvenForTheSameLanguage) {
  ScopedLocale locale("nl_NL");
  int raised = 0;
  const auto token = Texts::OnLanguageChanged.Subscribe([&] { ++raised; });
  // Dutch is already in effect through the locale but nobody has chosen it yet, so this call still
  // counts as a change.
  Texts::SetCurrentLanguage(LANGUAGE::DUTCH);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(Texts::LanguageNeverSet());
  // The default of -1 keeps a missing key from passing as a stored language.
  EXPECT_EQ(engine::Settings::GetInt(Texts::LANGUAGE_KEY, -1), static_cast<int>(LANGUAGE::DUTCH));
  EXPECT_EQ(engine::Settings::GetInt(Texts::LANGUAGE_SET_KEY), 1);

  Texts::SetCurrentLanguage(LANGUAGE::DUTCH);  // already chosen: nothing happens
  EXPECT_EQ(raised, 1);
  Texts::SetCurrentLanguage(LANGUAGE::GERMAN);
  Texts::SetCurrentLanguage(LANGUAGE::NONE);  // not a language: ignored
  EXPECT_EQ(raised, 2);
  // The handler refers to a local variable while the event belongs to Texts and outlives the test.
  // Left subscribed, it would write to a dead variable on the next change.
  Texts::OnLanguageChanged.Unsubscribe(token);

  // Four calls leave two records, as the repeated Dutch and NONE are not recorded. The event name
  // carries the old and then the new language, so the first choice reads DUTCH.DUTCH and the later
  // one DUTCH.GERMAN.
  const auto events = Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["event"], "LanguageFirstTime.DUTCH.DUTCH");
  EXPECT_EQ(events[0]["values"]["firstTime"], 1);
  EXPECT_EQ(events[1]["event"], "Language.DUTCH.GERMAN");
  EXPECT_EQ(events[1]["values"]["firstTime"], 0);
}

// Switches from English to Russian to Chinese because each step moves labels to another font
// index. An English taunt uses font 2, Russian text font 0 and Chinese text font 1, so a label
// that kept its old font or spacing would be noticed.
TEST_F(LanguageChoice, AChangeReachesEveryLabelWithItsFontSizeAndSpacing) {
  ScopedLocale locale("en_GB");
  engine::SceneObject* root = Instantiate(json::array(
      {Label("Go", "GO"), Label("Back", "BACK"), Label("Taunt", "PIRATE_TAUNT_03"), Label("Idle", "NONE")}));
  ASSERT_TRUE(root);
  // Looks the label up anew on each call and dereferences the child without a check, so it must
  // not be used for "Back" once that object is destroyed.
  auto label = [&](const char* name) { return root->FindChild(name)->GetComponent<engine::TextLabel>(); };
  EXPECT_EQ(label("Go")->Text(), "GO!");
  EXPECT_EQ(label("Taunt")->FontResource()->Path(), "Fonts/ComicNeue-Bold");

  Texts::SetCurrentLanguage(LANGUAGE::RUSSIAN);
  EXPECT_EQ(label("Go")->Text(), "ПОЕХАЛИ");
  EXPECT_FLOAT_EQ(label("Go")->CharacterSize(), 0.09f);
  EXPECT_EQ(label("Go")->FontResource()->Path(), "Fonts/DejaVuSans-Bold");
  EXPECT_EQ(label("Back")->Text(), "НАЗАД");
  EXPECT_EQ(label("Taunt")->Text(), "Аррррр!");
  EXPECT_EQ(label("Taunt")->FontResource()->Path(), "Fonts/DejaVuSans-Bold");  // the speech face has no Cyrillic
  EXPECT_FLOAT_EQ(label("Taunt")->LineSpacing(), 1.0f);
  EXPECT_EQ(label("Idle")->Text(), "placeholder");  // NONE leaves its label alone

  // A destroyed label's binding no longer listens.
  engine::Destroy(root->FindChild("Back"));
  // The frame lets the destruction take effect before the next change is raised. If the binding
  // were still subscribed, the switch to Chinese would reach a label that no longer exists.
  world.RunFrame(0.02f);
  Texts::SetCurrentLanguage(LANGUAGE::CHINESE);
  EXPECT_EQ(label("Go")->Text(), "出发！");
  EXPECT_EQ(label("Go")->FontResource()->Path(), "Fonts/WqyMicroHei");
  EXPECT_FLOAT_EQ(label("Go")->LineSpacing(), 0.9f);
  EXPECT_EQ(root->FindChild("Back"), nullptr);
}

// The second list would be visible in both checks if it took over: its font 0 is the comic face,
// and its spacings are 3.0. It also has just two entries, while an English taunt uses index 2,
// which gives 0.8 in the first list.
TEST_F(LanguageChoice, TheFirstTextsComponentsFontsStayInUse) {
  ScopedLocale locale("en_US");
  ASSERT_TRUE(Instantiate(json::array()));
  const json second = {{"name", "Second"},
                       {"components",
                        {{{"type", "Texts"},
                          {"Fonts", {{{"resource", "Fonts/ComicNeue-Bold"}}, {{"resource", "Fonts/ComicNeue-Bold"}}}},
                          {"LineSpacing", {3.0, 3.0}}}}}};
  std::vector<std::string> errors;
  engine::Template::FromJson(second, "second.json", &errors)->Instantiate(engine::Vec3{});
  EXPECT_EQ(Texts::GetFont(TEXTS::GO, nullptr)->Path(), "Fonts/DejaVuSans-Bold");
  EXPECT_FLOAT_EQ(Texts::GetFontSpacing(TEXTS::PIRATE_TAUNT_01), 0.8f);
}

// A scene may show a label before its Texts object is created (the play scene's loading banner):
// the label takes its language's font as soon as the font list arrives.
TEST_F(LanguageChoice, ALabelShownBeforeTheFontListTakesItsFontWhenTheListArrives) {
  // Chinese is chosen because its font has index 1, with a spacing of 0.9, so the values that
  // arrive with the list differ from the spacing of 1 used without one.
  engine::SystemLocale::SetOverride("zh");
  std::vector<std::string> errors;
  const json tree = {{"name", "Early"}, {"children", json::array({Label("Loading", "LOADING")})}};
  auto early = engine::Template::FromJson(tree, "early.json", &errors);
  for (const std::string& e : errors) ADD_FAILURE() << e;
  ASSERT_TRUE(early);
  auto* label = early->Instantiate(engine::Vec3{})->FindChild("Loading")->GetComponent<engine::TextLabel>();
  EXPECT_EQ(label->Text(), "加载");
  EXPECT_EQ(label->FontResource(), nullptr);  // its own, none
  // The new object has no labels of its own. Creating its Texts component is what must update the
  // label made earlier, with no language change in between.
  ASSERT_TRUE(Instantiate(json::array()));
  ASSERT_NE(label->FontResource(), nullptr);
  EXPECT_EQ(label->FontResource()->Path(), "Fonts/WqyMicroHei");
  EXPECT_FLOAT_EQ(label->LineSpacing(), 0.9f);
}

// Covers the fallbacks: GetFont hands back the very font passed in, and the spacing is 1. NONE and
// the id one past the last text give an empty string, and the font index of that id is -1, so
// callers must expect a negative index.
TEST_F(LanguageChoice, WithoutAFontListLabelsKeepTheirFontAndASpacingOfOne) {
  ScopedLocale locale("de_DE");
  const auto own = engine::Resources::Load<engine::Font>("Fonts/DejaVuSans-Bold");
  EXPECT_EQ(Texts::GetFont(TEXTS::PIRATE_TAUNT_01, own), own);
  EXPECT_FLOAT_EQ(Texts::GetFontSpacing(TEXTS::PIRATE_TAUNT_01), 1.0f);
  EXPECT_EQ(Texts::Get(TEXTS::NONE), "");
  EXPECT_EQ(Texts::Get(static_cast<TEXTS>(Texts::kAllTextCount)), "");
  EXPECT_EQ(Texts::GetFontIndex(static_cast<TEXTS>(Texts::kAllTextCount), LANGUAGE::ENGLISH), -1);
}

}  // namespace
