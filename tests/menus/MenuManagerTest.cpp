// The play scene's screen switch on the real scene: each operation of the game controller shows
// and hides its combination of screens, and every screen button reaches the controller's event.
#include "menus/MenuManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/SettingsStore.h"
#include "tests/support/GameWorldTest.h"
#include "ui/Touch.h"

namespace {

using Orvane::UI::Touch;
using Orvane::UI::Menu::MenuManager;

// Full scene paths, handed as they are to FindObject, so renaming one of these objects in the
// piratebay scene fails every test that looks it up. Restart and Skull lie beneath the game-over
// UI object and have active flags of their own, apart from their parent's.
const std::string kBar = "UICamera/Ingame/Bar", kPause = "UICamera/PauseMenu/UI", kLoading = "UICamera/Loading",
                  kOver = "UICamera/GameOverMenu/UI", kEndLevel = "UICamera/EndLevel", kTap = "UICamera/TapArea",
                  kHud = "UICamera/Hud", kIntro = "UICamera/IntroMenu", kOverButton = "UICamera/GameOverMenu/UI/Restart",
                  kSkull = "UICamera/GameOverMenu/UI/Skull";

// Loads the real scene for each test and hands it the scene's own MenuManager, so the wiring under
// test is the one stored in the scene data.
class MenuManagerScene : public GameWorldTest {
 protected:
  // The base set-up comes first because it prepares the world used here. The settings are emptied
  // before the scene loads, so that nothing stored by an earlier test can influence components as
  // they start. A failed ASSERT here keeps the test body from running, but TearDown still runs.
  void SetUp() override {
    GameWorldTest::SetUp();
    engine::Settings::Store().DeleteAll();
    ASSERT_TRUE(world.LoadSceneNow("piratebay"));
    menus = world.FindObject("Screens")->GetComponent<MenuManager>();
    ASSERT_NE(menus, nullptr);
  }
  // Own state goes first and the base fixture last, the reverse of SetUp.
  void TearDown() override {
    engine::Settings::Store().DeleteAll();
    GameWorldTest::TearDown();
  }
  // Looks up an object and names the path in the failure message. It uses EXPECT_NE because the
  // ASSERT form returns without a value and so does not compile in a function that returns a
  // pointer; a missing object therefore comes back as null after the failure is recorded.
  engine::SceneObject* At(const std::string& path) {
    engine::SceneObject* o = world.FindObject(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  // Borrowed from the loaded scene, which owns the component; nothing here deletes it.
  MenuManager* menus = nullptr;
};

// One operation and the active flags it should leave behind. Only the paths listed in the map are
// checked, so a screen whose state matters has to appear in its row.
struct ShowCase {
  const char* name;
  std::function<void(MenuManager&)> show;
  std::map<std::string, bool> expected;  // every other object keeps its state
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShowCase. Failures then show the row's name instead of the raw bytes of the struct.
void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

class MenuManagerShows : public MenuManagerScene, public testing::WithParamInterface<ShowCase> {};

// Every screen starts shown, so each hide the operation makes is seen.
TEST_P(MenuManagerShows, TheScreensOfTheOperation) {
  // With everything active beforehand, an expected false proves that the operation hid the object,
  // while an expected true proves only that it did not leave it hidden. ShowLoading(false), for
  // example, must turn the loading screen off and leave the bar, pause and game-over screens on.
  for (const std::string& path : {kBar, kPause, kLoading, kOver, kEndLevel, kTap, kHud, kIntro, kOverButton, kSkull})
    At(path)->SetActive(true);
  GetParam().show(*menus);
  // ActiveSelf reads the object's own flag and ignores its parents, so a button can be judged
  // separately from the screen that holds it. EXPECT lets one run report every wrong screen of the
  // operation.
  for (const auto& [path, active] : GetParam().expected) EXPECT_EQ(At(path)->ActiveSelf(), active) << path;
}

// The two game-over rows that differ only in the last argument belong together: true leaves
// Restart active, false turns it off while the screen around it stays shown. The row names become
// test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Operations, MenuManagerShows,
    testing::Values(
        ShowCase{"IngameMenu", [](MenuManager& m) { m.ShowIngameMenu(GAME_MODE::EAT); },
                 {{kBar, true}, {kPause, false}, {kLoading, false}, {kOver, false}, {kHud, true}, {kTap, true}}},
        ShowCase{"PauseMenu", [](MenuManager& m) { m.ShowPauseMenu(); },
                 {{kBar, false}, {kPause, true}, {kLoading, false}, {kOver, false}, {kHud, true}}},
        ShowCase{"LoadingShown", [](MenuManager& m) { m.ShowLoading(true); },
                 {{kBar, false}, {kPause, false}, {kOver, false}, {kLoading, true}, {kHud, false}}},
        ShowCase{"LoadingHidden", [](MenuManager& m) { m.ShowLoading(false); },
                 {{kBar, true}, {kPause, true}, {kOver, true}, {kLoading, false}}},
        ShowCase{"GameOverWithButtons",
                 [](MenuManager& m) { m.ShowGameOverMenu(GAME_MODE::EAT, false, 10, "", true); },
                 {{kTap, false}, {kBar, false}, {kPause, false}, {kLoading, false}, {kOver, true}, {kOverButton, true},
                  {kSkull, true}, {kHud, true}}},
        ShowCase{"GameOverWaitingForTheAd",
                 [](MenuManager& m) { m.ShowGameOverMenu(GAME_MODE::EAT, false, 10, "", false); },
                 {{kTap, false}, {kOver, true}, {kOverButton, false}}},
        ShowCase{"EndLevel", [](MenuManager& m) { m.ShowEndLevelMenu(true); }, {{kBar, false}, {kEndLevel, true}}},
        ShowCase{"EndLevelHidden", [](MenuManager& m) { m.ShowEndLevelMenu(false); }, {{kEndLevel, false}}},
        ShowCase{"AnimationMenu", [](MenuManager& m) { m.ShowAnimationMenu(); }, {{kBar, false}, {kIntro, true}}},
        ShowCase{"IntroHidden", [](MenuManager& m) { m.ShowIntroMenu(false); }, {{kIntro, false}}},
        ShowCase{"TapAreaHidden", [](MenuManager& m) { m.ShowTapCamera(false); }, {{kTap, false}}},
        ShowCase{"LanguageMenu", [](MenuManager& m) { m.ShowLanguageMenu(); }, {{kPause, false}, {kBar, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A button's scene path and the exact text its event should record. For events that carry an id,
// the text ends with that id.
struct ForwardCase {
  const char* name;
  const char* button;
  const char* event;
};
void PrintTo(const ForwardCase& c, std::ostream* os) { *os << c.name; }

class MenuManagerForwards : public MenuManagerScene, public testing::WithParamInterface<ForwardCase> {};

// Follows one button from its Touch through the MenuManager to the event a controller would
// subscribe to. The listeners are attached before the button is raised, since they record only
// what happens afterwards.
TEST_P(MenuManagerForwards, TheButtonsReleaseAsTheControllersEvent) {
  std::vector<std::string> raised;
  // The returned handlers keep a reference to the vector but copy the name pointer, which points
  // to a string literal and so outlives the helper call.
  auto note = [&raised](const char* name) { return [&raised, name] { raised.push_back(name); }; };
  // For events with an int argument, the id is appended to the name: "Slot" raised with 2 is
  // recorded as "Slot2".
  auto noteId = [&raised](const char* name) { return [&raised, name](int id) { raised.push_back(name + std::to_string(id)); }; };
  // Every event is listened to although a row presses one button, so a button wired to the wrong
  // event shows up by name instead of as mere silence.
  menus->OnPause.Subscribe(note("Pause"));
  menus->OnResume.Subscribe(note("Resume"));
  menus->OnRestart.Subscribe(note("Restart"));
  menus->OnLanguage.Subscribe(note("Language"));
  menus->OnLanguageSelected.Subscribe(note("LanguageSelected"));
  menus->OnMainMenu.Subscribe(noteId("MainMenu"));
  menus->OnNextLevel.Subscribe(noteId("NextLevel"));
  menus->OnNewSkin.Subscribe(noteId("NewSkin"));
  menus->OnReward.Subscribe(noteId("Reward"));
  menus->OnSkip.Subscribe(noteId("Skip"));
  menus->OnPowerUpSlot.Subscribe(noteId("Slot"));
  Touch* touch = At(GetParam().button)->GetComponent<Touch>();
  ASSERT_NE(touch, nullptr);
  // Raises the release directly with the Touch's own ID, so neither pointer input nor a visible
  // screen is needed; no screen is opened first.
  touch->OnUp.Raise(touch->ID);
  // Comparing the whole list fails on no event, on a wrong id and on an event raised twice.
  EXPECT_EQ(raised, std::vector<std::string>{GetParam().event});
}

// Buttons on different screens may share an event: both Restart buttons record "Restart", and the
// three main menu buttons record "MainMenu0". The slot rows use the first and third slot to show
// that the id follows the slot, 0 and 2, and is not a constant.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MenuManagerForwards,
    testing::Values(ForwardCase{"PauseButton", "UICamera/Ingame/Bar/PauseButton", "Pause"},
                    ForwardCase{"Resume", "UICamera/PauseMenu/UI/Resume", "Resume"},
                    ForwardCase{"PauseRestart", "UICamera/PauseMenu/UI/Restart", "Restart"},
                    ForwardCase{"PauseMainMenu", "UICamera/PauseMenu/UI/MainMenu", "MainMenu0"},
                    ForwardCase{"PauseLanguage", "UICamera/PauseMenu/UI/Language", "Language"},
                    ForwardCase{"GameOverRestart", "UICamera/GameOverMenu/UI/Restart", "Restart"},
                    ForwardCase{"GameOverMainMenu", "UICamera/GameOverMenu/UI/MainMenu", "MainMenu0"},
                    ForwardCase{"NextLevel", "UICamera/EndLevel/Next", "NextLevel0"},
                    ForwardCase{"EndLevelMainMenu", "UICamera/EndLevel/MainMenu", "MainMenu0"},
                    ForwardCase{"NewSkin", "UICamera/EndLevel/Skin", "NewSkin0"},
                    ForwardCase{"Reward", "UICamera/EndLevel/Reward", "Reward0"},
                    ForwardCase{"Skip", "UICamera/IntroMenu/Skip", "Skip0"},
                    ForwardCase{"FirstSlot", "UICamera/Ingame/Bar/Slots/Slot0", "Slot0"},
                    ForwardCase{"ThirdSlot", "UICamera/Ingame/Bar/Slots/Slot2", "Slot2"}),
    [](const auto& info) { return std::string(info.param.name); });

// The language menu's back and its choices both end the language view for the controller; the
// menu is initialised from the start so it can be shown at once.
TEST_F(MenuManagerScene, TheLanguageMenuIsReadyAtOnceAndItsBackAndChoicesEndTheLanguageView) {
  // Three short frames, 0.06 seconds in all, give the scene time to start; the test itself never
  // opens the language menu before asking whether it is ready.
  for (int i = 0; i < 3; ++i) world.RunFrame(0.02f);
  auto* language = world.FindObject("UICamera/LanguageMenu")->GetComponent<Orvane::UI::Menu::LanguageMenu>();
  EXPECT_TRUE(language->IsReady());
  // One counter on the manager's event serves both raises below, which are made on the language
  // menu itself, so a total of 2 shows that both reach the manager.
  int ended = 0;
  menus->OnLanguageSelected.Subscribe([&] { ++ended; });
  language->OnBack.Raise();
  language->OnLanguageSelected.Raise();
  EXPECT_EQ(ended, 2);
}

}  // namespace
