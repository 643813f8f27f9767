// The menu base: initialisation over frames, show and hide requests kept until a state reads
// them and cleared at every show and hide, the visible root following the state.
#include "menus/MenuBase.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/support/GameWorldTest.h"
#include "ui/AlignToCamera.h"
#include "ui/Touch.h"

namespace {

using Orvane::UI::Menu::MenuBase;
using STATE = MenuBase::STATE;

// Ready after a given number of initialising frames; counts its showing frames and hooks.
class TestMenu : public MenuBase {
 public:
  // Counted down before the comparison: with 2, the first initialising frame leaves 1 and is not
  // ready, the second reaches 0 and is.
  int framesToReady = 2;
  int showingFrames = 0;
  // The argument of each MenuShow call in order, so a test can see repeated or missing calls as
  // well as the final state.
  std::vector<bool> shows;
  void SetUi(engine::SceneObject* ui) { _ui = ui; }
  void AddButton(Orvane::UI::Touch* touch) { _buttons.emplace_back(touch); }
  bool MenuInitializingUpdate() override { return --framesToReady <= 0; }
  void MenuShowingUpdate() override { ++showingFrames; }
  void MenuShow(bool show) override { shows.push_back(show); }
};

// The menu is left without Go, so each test decides when initialisation starts and can add buttons
// or change framesToReady first.
class MenuBaseTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    ui = world.CreateObject("Ui");
    menu = world.CreateObject("Menu")->AddComponent<TestMenu>();
    menu->SetUi(ui);
    menu->OnReady.Subscribe([this] { ++ready; });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(0.02f);
  }
  engine::SceneObject* ui = nullptr;
  TestMenu* menu = nullptr;
  int ready = 0;
};

// Frame 1 counts framesToReady down to 1 and stays in INITIALIZING. After frame 3 the menu is
// ready but still hidden, and frame 4 reads the show request made before the first frame. The
// request thus survives initialisation, and MenuShow runs once.
TEST_F(MenuBaseTest, AShowRequestedRightAfterGoShowsOnceInitialisedAfterOneHiddenFrame) {
  menu->Go();
  menu->Show(true);
  Frames(1);
  EXPECT_EQ(menu->State(), STATE::INITIALIZING);
  EXPECT_FALSE(menu->IsReady());
  Frames(2);
  EXPECT_EQ(menu->State(), STATE::HIDDEN);
  EXPECT_EQ(ready, 1);
  EXPECT_FALSE(ui->ActiveSelf());
  Frames(1);
  EXPECT_EQ(menu->State(), STATE::SHOWING);
  EXPECT_TRUE(ui->ActiveSelf());
  EXPECT_EQ(menu->shows, (std::vector<bool>{true}));
}

TEST_F(MenuBaseTest, HideAndShowInTheSameFrameWhileShownHidesAndStaysHidden) {
  menu->Go();
  Frames(3);
  menu->Show(true);
  Frames(2);
  ASSERT_EQ(menu->State(), STATE::SHOWING);
  // Of the two frames, the first only switches the state; the showing update starts with the
  // second.
  EXPECT_EQ(menu->showingFrames, 1);
  // Both requests are pending when the showing state reads the hide. Going into hiding clears
  // both, so the show made in the same frame is lost and the menu does not come back.
  menu->Show(false);
  menu->Show(true);
  Frames(3);
  EXPECT_EQ(menu->State(), STATE::HIDDEN);
  EXPECT_FALSE(ui->ActiveSelf());
  EXPECT_EQ(menu->shows, (std::vector<bool>{true, false}));
}

TEST_F(MenuBaseTest, NothingHappensWithoutGoAndAHideWhileHiddenIsDroppedAtTheNextShow) {
  menu->Show(true);
  Frames(5);
  EXPECT_EQ(menu->State(), STATE::LIMBO);
  menu->Go();
  Frames(4);  // initialised, hidden one frame; the early show request is still there
  EXPECT_EQ(menu->State(), STATE::SHOWING);
  menu->Show(false);
  Frames(1);
  // Were this hide to survive the show, the first of the two frames would show the menu and the
  // second would hide it again.
  menu->Show(false);  // already hidden: kept, then cleared by the next show
  menu->Show(true);
  Frames(2);
  EXPECT_EQ(menu->State(), STATE::SHOWING);
}

// The handlers are called directly on a menu that was never started: the id is passed on in any
// state, here LIMBO, and needs no registered button.
TEST_F(MenuBaseTest, ButtonPressesAreRaisedAsMenuEvents) {
  std::vector<int> ups, downs;
  menu->OnMenuButtonUp.Subscribe([&](int id) { ups.push_back(id); });
  menu->OnMenuButtonDown.Subscribe([&](int id) { downs.push_back(id); });
  menu->OnButtonDown(2);
  menu->OnButtonUp(2);
  EXPECT_EQ(ups, (std::vector<int>{2}));
  EXPECT_EQ(downs, (std::vector<int>{2}));
}

// A tap on a button: pressed one frame, released over it the next.
void Tap(Orvane::UI::Touch& button, engine::World& world) {
  button.OnTouchDown();
  world.RunFrame(0.02f);
  button.OnTouchUp();
  world.RunFrame(0.02f);
}

// With 4 initialising frames, one runs after Go and two more inside the first Tap, so the whole
// tap falls before the end and is not heard. The next Frames(3) completes the fourth and leaves
// room for the menu to become ready.
TEST_F(MenuBaseTest, ButtonsReachTheMenuOnlyOnceInitialisationHasEnded) {
  auto* button = world.CreateObject("Button")->AddComponent<Orvane::UI::Touch>();
  button->ID = 7;
  menu->AddButton(button);
  std::vector<int> ups, downs;
  menu->OnMenuButtonUp.Subscribe([&](int id) { ups.push_back(id); });
  menu->OnMenuButtonDown.Subscribe([&](int id) { downs.push_back(id); });
  menu->framesToReady = 4;
  menu->Go();
  Frames(1);
  Tap(*button, world);  // still initialising: not wired
  EXPECT_TRUE(ups.empty());
  Frames(3);
  ASSERT_TRUE(menu->IsReady());
  Tap(*button, world);
  EXPECT_EQ(ups, (std::vector<int>{7}));
  EXPECT_EQ(downs, (std::vector<int>{7}));
  menu->Show(true);
  Frames(2);
  menu->Show(false);
  Frames(2);
  // The menu is hidden at this point and the tap still arrives, so the wiring does not depend on
  // being shown. A second wiring at the show would have added two sevens instead of one.
  Tap(*button, world);  // wired once: one event per release, however often shown
  EXPECT_EQ(ups, (std::vector<int>{7, 7}));
}

TEST_F(MenuBaseTest, AlignCameraIsHandedToTheButtonsThatPinThemselvesToACamera) {
  auto* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
  engine::SceneObject* pinned = world.CreateObject("Pinned");
  auto* align = pinned->AddComponent<Orvane::UI::AlignToCamera>();
  menu->AddButton(pinned->AddComponent<Orvane::UI::Touch>());
  // This button has no AlignToCamera, so handing out the camera must cope with buttons that lack
  // one.
  menu->AddButton(world.CreateObject("Plain")->AddComponent<Orvane::UI::Touch>());
  // Set before Go, because the camera is handed on while the menu starts up.
  menu->AlignCamera = camera;
  menu->Go();
  Frames(3);
  EXPECT_EQ(align->AlignCamera.Get(), camera);
}

// Neither Go nor a frame is needed: the objects are switched within the call itself.
TEST_F(MenuBaseTest, ShowButtonsSwitchesEveryButtonObject) {
  engine::SceneObject* a = world.CreateObject("A");
  engine::SceneObject* b = world.CreateObject("B");
  menu->AddButton(a->AddComponent<Orvane::UI::Touch>());
  menu->AddButton(b->AddComponent<Orvane::UI::Touch>());
  menu->ShowButtons(false);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(b->ActiveSelf());
  menu->ShowButtons(true);
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_TRUE(b->ActiveSelf());
}

}  // namespace
