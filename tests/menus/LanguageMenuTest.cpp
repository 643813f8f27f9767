// The language menu: each language button sets its language and raises OnLanguageSelected, the
// back button and back key raise OnBack in the default view only, the first-start view has no
// back button.
#include "menus/LanguageMenu.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/SettingsStore.h"
#include "language/Texts.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameWorldTest.h"
#include "ui/Touch.h"

namespace {

using Orvane::Language::Texts;
using Orvane::UI::Touch;
using Orvane::UI::Menu::LanguageMenu;
using LANGUAGE = Texts::LANGUAGE;
using VIEW = LanguageMenu::VIEW;

// Drives a language menu inside a test world, with buttons made in code and joined to the menu by
// their IDs. A tap calls the button's touch handlers, the back key goes in through engine::Input,
// and frames are run after either so that the menu can react. The handlers subscribed in the
// fixture count the menu's two events, and the language itself is read back from Texts. Settings,
// Texts and Input are shared by the whole process and are reset around each test.
class TestLanguageMenu : public LanguageMenu {
 public:
  void AddButton(Touch* touch) { _buttons.emplace_back(touch); }
};

// Starts with the menu running but not shown. A test that needs it visible calls Open first.
class LanguageMenuFixture : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    engine::Settings::Store().DeleteAll();
    Texts::Reset();
    engine::Input::Reset();
    engine::SceneObject* ui = world.CreateObject("Ui");
    menu = world.CreateObject("Menu")->AddComponent<TestLanguageMenu>();
    // ID 0 is the back button and 1 to 9 are the languages. Buttons are added in ID order, so an
    // ID is also the index into the buttons vector, which Tap relies on.
    for (int id = 0; id <= 9; ++id) {
      engine::SceneObject* object = world.CreateObject("Button" + std::to_string(id));
      object->SetParent(ui);
      buttons.push_back(object->AddComponent<Touch>());
      buttons.back()->ID = id;
      menu->AddButton(buttons.back());
    }
    menu->OnBack.Subscribe([this] { ++backs; });
    menu->OnLanguageSelected.Subscribe([this] { ++selections; });
    // Go comes after the buttons are added and the handlers subscribed, so the menu starts with
    // its full list and no event goes uncounted.
    menu->Go();
    Frames(3);
  }
  void TearDown() override {
    GameWorldTest::TearDown();
    engine::Settings::Store().DeleteAll();
    Texts::Reset();
    engine::Input::Reset();
  }
  // Begins a new input frame before each world step, as a running game would. Every step lasts
  // 0.02 seconds, whatever the real time.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine::Input::BeginFrame();
      world.RunFrame(0.02f);
    }
  }
  // A failed ASSERT in a helper returns from the helper only. The test goes on after it, so later
  // failures may just follow from a menu that never opened.
  void Open(VIEW view) {
    menu->Show(true, view);
    Frames(2);
    ASSERT_EQ(menu->State(), LanguageMenu::STATE::SHOWING);
  }
  // Press and release fall in different frames, so the button sees a touch that lasts. The two
  // frames after the release give the menu time to act on it. The id must be between 0 and 9, as
  // the index is not checked.
  void Tap(int id) {
    buttons[static_cast<std::size_t>(id)]->OnTouchDown();
    Frames(1);
    buttons[static_cast<std::size_t>(id)]->OnTouchUp();
    Frames(2);
  }
  // Runs the world directly instead of through Frames, which would begin another input frame
  // between the key event and the step meant to see it.
  void PressBackKey() {
    engine::Input::BeginFrame();
    engine::InputEvent down;
    down.kind = engine::InputEvent::Kind::KeyDown;
    down.key = engine::Key::Escape;
    engine::Input::Apply(down);
    world.RunFrame(0.02f);
    Frames(1);
  }
  TestLanguageMenu* menu = nullptr;
  std::vector<Touch*> buttons;
  int backs = 0;
  int selections = 0;
};

struct LanguageButtonCase {
  const char* name;
  int id;
  LANGUAGE language;
};
void PrintTo(const LanguageButtonCase& c, std::ostream* os) { *os << c.name; }

// The fixture is an ordinary one that the plain tests use too, so the parameter is added through
// WithParamInterface rather than by deriving from TestWithParam.
class LanguageButtons : public LanguageMenuFixture, public testing::WithParamInterface<LanguageButtonCase> {};

// The back count is checked as well, so a button wired to both actions would fail.
TEST_P(LanguageButtons, SetTheirLanguageAndRaiseTheSelection) {
  Open(VIEW::DEFAULT);
  Tap(GetParam().id);
  EXPECT_EQ(Texts::CurrentLanguage(), GetParam().language);
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(backs, 0);
}

// ID 0 is left out because it selects no language. The numbers tie each button to its language, so
// renumbering the buttons means changing this table too.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageButtons,
                         testing::Values(LanguageButtonCase{"English", 1, LANGUAGE::ENGLISH},
                                         LanguageButtonCase{"Russian", 2, LANGUAGE::RUSSIAN},
                                         LanguageButtonCase{"Spanish", 3, LANGUAGE::SPANISH},
                                         LanguageButtonCase{"French", 4, LANGUAGE::FRENCH},
                                         LanguageButtonCase{"German", 5, LANGUAGE::GERMAN},
                                         LanguageButtonCase{"Dutch", 6, LANGUAGE::DUTCH},
                                         LanguageButtonCase{"Italian", 7, LANGUAGE::ITALIAN},
                                         LanguageButtonCase{"Chinese", 8, LANGUAGE::CHINESE},
                                         LanguageButtonCase{"Portuguese", 9, LANGUAGE::PORTUGUESE}),
                         [](const auto& info) { return testcase::CaseName(info.param.name); });

// The menu is not opened again between the tap and the key press, so raising OnBack must not by
// itself stop the menu from taking further back input.
TEST_F(LanguageMenuFixture, TheBackButtonAndTheBackKeyRaiseBackInTheDefaultView) {
  Open(VIEW::DEFAULT);
  EXPECT_TRUE(buttons[0]->Object().ActiveSelf());
  Tap(0);
  EXPECT_EQ(backs, 1);
  PressBackKey();
  EXPECT_EQ(backs, 2);
  EXPECT_EQ(selections, 0);
}

// German is chosen beforehand, so tapping button 5 changes nothing in Texts. The selection must be
// raised all the same, or a player content with the language in effect could not get past this
// view.
TEST_F(LanguageMenuFixture, TheFirstStartViewHasNoBackButtonIgnoresTheBackKeyAndTakesTheLanguageInEffect) {
  Texts::SetCurrentLanguage(LANGUAGE::GERMAN);
  Open(VIEW::NO_BACK_BUTTON);
  EXPECT_FALSE(buttons[0]->Object().ActiveSelf());
  PressBackKey();
  EXPECT_EQ(backs, 0);
  Tap(5);  // German again
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(Texts::CurrentLanguage(), LANGUAGE::GERMAN);
}

// Open is not called, so the menu is still hidden when the button is tapped. The language changes
// at once, but the event is held back.
TEST_F(LanguageMenuFixture, ASelectionWhileHiddenWaitsUntilTheMenuIsShown) {
  Tap(3);
  EXPECT_EQ(Texts::CurrentLanguage(), LANGUAGE::SPANISH);
  EXPECT_EQ(selections, 0);
}

}  // namespace
