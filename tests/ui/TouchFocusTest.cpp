#include "ui/TouchFocus.h"

#include <SDL_events.h>

#include <string>
#include <vector>

#include "engine/sdl/SdlEventSource.h"
#include "tests/ui/UiWorld.h"
#include "ui/FocusOrder.h"

using Orvane::UI::ControlInput;
using Orvane::UI::FocusOrder;
using Orvane::UI::Touch;
using Orvane::UI::TouchFocus;
using Kind = engine::InputEvent::Kind;
using engine::Key;
using engine::PadAxis;
using engine::PadButton;

namespace {

TEST(FocusOrder, ReadsRowsFromTheTopEachLeftToRight) {
  // The result holds indices into this list, greatest y first: point 2 at 0.9, then 1 and 0 at
  // about 0.5 from the left, then 3 at 0.1.
  const std::vector<engine::Vec2> points = {{0.7f, 0.5f}, {0.2f, 0.52f}, {0.5f, 0.9f}, {0.1f, 0.1f}};
  EXPECT_EQ(FocusOrder::ReadingOrder(points), (std::vector<int>{2, 1, 0, 3}));
}

// Four corners and a 2 x 2 grid in the middle, as on the UI test screen (16:9).
const std::vector<engine::Vec2> kScreen = {{0.03f, 0.95f}, {0.97f, 0.95f}, {0.03f, 0.05f}, {0.97f, 0.05f},
                                           {0.42f, 0.52f}, {0.58f, 0.52f}, {0.42f, 0.4f},  {0.58f, 0.4f}};
// Indices into kScreen, so both lists must keep the same order. G1 and G2 are the upper row of the
// grid, G3 and G4 the lower.
enum { TL, TR, BL, BR, G1, G2, G3, G4 };

struct MoveCase {
  const char* name;
  int from;
  ControlInput::DIRECTION direction;
  int to;
};
// GoogleTest finds this overload by argument type and prints the case name on failure instead of
// raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class FocusMoves : public ::testing::TestWithParam<MoveCase> {};
TEST_P(FocusMoves, GoToTheNearestButtonThatWay) {
  // The aspect ratio matters for the corners. From TL, G1 is 0.39 across and 0.43 down in viewport
  // units, but 0.39 * 16 / 9 = 0.69 across in screen heights. It then lies more sideways than
  // down, and DOWN is expected to give BL while RIGHT gives G1.
  EXPECT_EQ(FocusOrder::Move(kScreen, GetParam().from, GetParam().direction, 16.0f / 9), GetParam().to);
}
using D = ControlInput::DIRECTION;
INSTANTIATE_TEST_SUITE_P(
    ControlScreen, FocusMoves,
    ::testing::Values(MoveCase{"CornerRightIntoTheGrid", TL, D::RIGHT, G1}, MoveCase{"CornerDownToCorner", TL, D::DOWN, BL},
                      MoveCase{"AcrossTheGrid", G1, D::RIGHT, G2}, MoveCase{"DownTheGrid", G2, D::DOWN, G4},
                      MoveCase{"OutOfTheGridToTheNearCorner", G2, D::RIGHT, TR},
                      MoveCase{"UpFromTheGridWithNothingAboveInLine", G1, D::UP, TL},
                      MoveCase{"NothingThatWayStays", TL, D::LEFT, TL}),
    [](const auto& info) { return std::string(info.param.name); });

// The id is what OnDown and OnUp pass on, so it is the number seen in the log. No UpSound is set
// here.
nlohmann::json Button(const std::string& name, int id, float x, float y, bool focusable = true, int layer = 0) {
  return {{"name", name},
          {"position", {x, y, 0}},
          {"layer", layer},
          {"components",
           {{{"type", "BoxVolume"}, {"size", {2, 1, 1}}},
            {{"type", "Touch"}, {"ID", id}, {"DownSound", 0}, {"Focusable", focusable}}}}};
}

// A panel whose look is hidden while it waits for its content, its volume still there.
nlohmann::json HiddenLookPanel() {
  nlohmann::json panel = Button("Panel", 8, -4, -2);
  panel["components"][1]["GraphicContainer"] = {{"ref", "Panel/Body"}};
  panel["children"] = {{{"name", "Body"}, {"active", false}}};
  return panel;
}

// A half of the screen that steers with Up and Down; hidden until a test shows it.
nlohmann::json SteeringArea() {
  nlohmann::json area = Button("Steering", 7, 0, -6, false);
  area["active"] = false;
  area["components"][1]["HoldsUpDownKeys"] = true;
  return area;
}

class TouchFocusTest : public UiWorldTest {
 protected:
  void SetUp() override {
    UiWorldTest::SetUp();
    nlohmann::json camera = Camera();
    camera["components"][0]["cullingMask"] = 1;  // layer 0 only
    camera["components"].push_back({{"type", "TouchInput"}, {"_camera", {{"ref", "Camera:Camera"}}}});
    camera["components"].push_back(
        {{"type", "TouchFocus"}, {"_camera", {{"ref", "Camera:Camera"}}}, {"_ring", {{"ref", "Ring"}}}});
    nlohmann::json ring = {{"name", "Ring"}, {"active", false}, {"children", nlohmann::json::array()}};
    for (const char* c : {"BL", "BR", "TR", "TL"}) ring["children"].push_back({{"name", c}});
    Build({{{"template", "Prefabs/Core/SoundManager"}, {"name", "SoundManager"}}, camera, ring,
           Button("Left", 1, -4, 2), Button("Middle", 2, 0, 2), Button("Right", 3, 4, 2), Button("Below", 4, 0, -2),
           Button("TapArea", 5, 0, -4, false), Button("Unseen", 6, 4, -2, true, 3), SteeringArea(),
           HiddenLookPanel()});
    focus = Get<TouchFocus>("Camera");
    for (const char* name : {"Left", "Middle", "Right", "Below"}) {
      Touch* t = Get<Touch>(name);
      t->OnDown.Subscribe([this](int id) { log.push_back("down " + std::to_string(id)); });
      t->OnUp.Subscribe([this](int id) { log.push_back("up " + std::to_string(id)); });
    }
  }
  std::string FocusedName() const { return focus->Focused() ? focus->Focused()->Object().Name() : "none"; }
  static engine::InputEvent KeyDown(Key k) { return {Kind::KeyDown, {}, k}; }
  static engine::InputEvent KeyUp(Key k) { return {Kind::KeyUp, {}, k}; }
  static engine::InputEvent Pad(Kind kind, PadButton b) { return {kind, {}, Key::Unknown, b}; }
  static engine::InputEvent Stick(PadAxis axis, float value) {
    engine::InputEvent e;
    e.kind = Kind::PadMove;
    e.axis = axis;
    e.value = value;
    return e;
  }
  void Press(Key k) {
    Frame({KeyDown(k)});
    Frame({KeyUp(k)});
  }
  TouchFocus* focus = nullptr;
  std::vector<std::string> log;
};

TEST_F(TouchFocusTest, KeysShowTheRingMoveItAndPressLikeATap) {
  EXPECT_FALSE(root->FindChild("Ring")->ActiveSelf());
  Press(Key::Down);  // the first key shows the ring on the first button
  EXPECT_EQ(FocusedName(), "Left");
  ASSERT_TRUE(root->FindChild("Ring")->ActiveSelf());
  // The corners sit around the focused button's 2 x 1 box, outside it by the margin.
  EXPECT_NEAR(root->FindChild("Ring/TL")->Position().x, -5.06f, 1e-3f);
  // Left stands at (-4, 2), so its box spans x -5 to -3 and has its top at y 2.5. With a margin of
  // 0.06 that gives -5.06, 2.56 and, on the right, -2.94.
  EXPECT_NEAR(root->FindChild("Ring/TL")->Position().y, 2.56f, 1e-3f);
  EXPECT_NEAR(root->FindChild("Ring/BR")->Position().x, -2.94f, 1e-3f);

  Press(Key::Right);
  EXPECT_EQ(FocusedName(), "Middle");
  // Down and up are sent apart here, so that the pressed state between them can be checked.
  Frame({KeyDown(Key::Return)});
  EXPECT_TRUE(Get<Touch>("Middle")->IsDown());
  EXPECT_EQ(log, std::vector<std::string>{"down 2"});
  Frame({KeyUp(Key::Return)});
  EXPECT_EQ(log, (std::vector<std::string>{"down 2", "up 2"}));
  // This is the whole clip history, so moving the ring must not have played anything either.
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Audio/Sfx/00_ui_click"});  // the press sound, as a tap
}

// Keys as the window delivers them: the full-screen shortcut (Alt+Enter, F11) is the window's,
// and does not reach the button in the ring; a plain Enter does.
TEST_F(TouchFocusTest, TheFullScreenShortcutDoesNotPressTheFocusedButton) {
  engine::SdlEventSource window{nullptr};
  auto keys = [&](std::initializer_list<std::pair<Uint32, SDL_Scancode>> presses, Uint16 mod) {
    std::vector<engine::InputEvent> input;
    engine::PlatformSignals signals;
    for (const auto& [type, scancode] : presses) {
      SDL_Event e{};
      e.type = type;
      e.key.type = type;
      e.key.keysym.scancode = scancode;
      e.key.keysym.mod = mod;
      window.Handle(e, input, signals);
    }
    return input;
  };
  Press(Key::Tab);
  ASSERT_EQ(FocusedName(), "Left");
  const auto altEnter = keys({{SDL_KEYDOWN, SDL_SCANCODE_RETURN}, {SDL_KEYUP, SDL_SCANCODE_RETURN}}, KMOD_LALT);
  EXPECT_TRUE(altEnter.empty());
  Frame(altEnter);
  const auto f11 = keys({{SDL_KEYDOWN, SDL_SCANCODE_F11}, {SDL_KEYUP, SDL_SCANCODE_F11}}, KMOD_NONE);
  EXPECT_TRUE(f11.empty());
  EXPECT_TRUE(log.empty());
  Frame(keys({{SDL_KEYDOWN, SDL_SCANCODE_RETURN}}, KMOD_NONE));
  Frame(keys({{SDL_KEYUP, SDL_SCANCODE_RETURN}}, KMOD_NONE));
  EXPECT_EQ(log, (std::vector<std::string>{"down 1", "up 1"}));
}

TEST_F(TouchFocusTest, MovingAwayWhileHeldLetsTheButtonGoWithoutARelease) {
  Press(Key::Down);
  Frame({KeyDown(Key::Space)});
  Press(Key::Right);
  // The key comes up while Middle has the focus. Neither an "up 1" nor an "up 2" may follow, since
  // Left was let go and Middle was never pressed.
  Frame({KeyUp(Key::Space)});
  EXPECT_EQ(log, std::vector<std::string>{"down 1"});
  EXPECT_FALSE(Get<Touch>("Left")->IsDown());
  EXPECT_FALSE(Get<Touch>("Middle")->IsDown());
}

TEST_F(TouchFocusTest, TabStepsThroughShownFocusableButtonsOnly) {
  std::vector<std::string> seen;
  // Five presses for four buttons: the first shows the ring on Left and the fifth wraps round to
  // it.
  for (int i = 0; i < 5; ++i) {
    Press(Key::Tab);
    seen.push_back(FocusedName());
  }
  // The tap area opts out; the button on a layer the camera does not draw and the panel whose
  // look is hidden are not shown.
  EXPECT_EQ(seen, (std::vector<std::string>{"Left", "Middle", "Right", "Below", "Left"}));
}

TEST_F(TouchFocusTest, HiddenFocusedButtonHandsTheFocusOnAndThePointerHidesTheRing) {
  Press(Key::Down);
  Press(Key::Right);
  root->FindChild("Middle")->SetActive(false);
  // The focus is read after a frame has run with the button hidden.
  Frame();
  EXPECT_EQ(FocusedName(), "Left");
  Frame({{Kind::PointerDown, {0.5f, 0.05f}}});
  EXPECT_FALSE(root->FindChild("Ring")->ActiveSelf());
  Frame({{Kind::PointerUp, {0.5f, 0.05f}}});
  Press(Key::Right);  // the next key shows the ring again where it starts, not one step on
  EXPECT_EQ(FocusedName(), "Left");
  EXPECT_TRUE(root->FindChild("Ring")->ActiveSelf());
}

// While a steering area is shown (the play scene's halves of the screen), Up and Down belong to
// the game: they neither bring up the ring nor move it; Tab still does. Hidden (a menu is up),
// the arrows move the focus again.
TEST_F(TouchFocusTest, AShownSteeringAreaKeepsUpAndDownFromTheRing) {
  root->FindChild("Steering")->SetActive(true);
  Press(Key::Down);
  EXPECT_FALSE(root->FindChild("Ring")->ActiveSelf());
  Press(Key::Tab);
  EXPECT_EQ(FocusedName(), "Left");
  Press(Key::Down);
  EXPECT_EQ(FocusedName(), "Left");
  root->FindChild("Steering")->SetActive(false);
  Press(Key::Down);
  EXPECT_EQ(FocusedName(), "Below");
}

TEST_F(TouchFocusTest, GamepadMovesWithDpadAndStickFlicksAndPressesWithA) {
  // As with the keys, the first direction only shows the ring, so the focus is on Left and not on
  // Below.
  Frame({Pad(Kind::PadDown, PadButton::DpadDown)});
  Frame({Pad(Kind::PadUp, PadButton::DpadDown)});
  EXPECT_EQ(FocusedName(), "Left");
  Frame({Stick(PadAxis::LeftX, 0.9f)});  // one flick, held: one step
  // A second step here would put the focus on Right.
  Frame({Stick(PadAxis::LeftX, 0.95f)});
  EXPECT_EQ(FocusedName(), "Middle");
  // The stick returns to the centre before the next flick. Negative LeftY then means down, from
  // Middle at y 2 to Below at y -2.
  Frame({Stick(PadAxis::LeftX, 0)});
  Frame({Stick(PadAxis::LeftY, -0.8f)});
  EXPECT_EQ(FocusedName(), "Below");
  Frame({Pad(Kind::PadDown, PadButton::A)});
  Frame({Pad(Kind::PadUp, PadButton::A)});
  EXPECT_EQ(log, (std::vector<std::string>{"down 4", "up 4"}));
}

}  // namespace
