/*
 * Follows gamepad input from its two sources, SDL controller events and lines of an input script,
 * through InputEvent to the state that Input answers questions about. Input::BeginFrame opens a
 * frame and Input::Apply then feeds it events, so a press or a flick is visible until the next
 * BeginFrame. Input and Screen keep static state, which is why the tests using them reset it at
 * the start and at the end. The window size is covered too, as a command line option and as a
 * change that Screen passes on to its listeners.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <limits>

#include "engine/CommandLine.h"
#include "engine/Input.h"
#include "engine/InputScript.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlGamepads.h"

using namespace engine;

namespace {

// Makes the event a moved stick gives; the fields for keys and buttons keep their defaults.
InputEvent Stick(PadAxis axis, float value) {
  InputEvent e;
  e.kind = InputEvent::Kind::PadMove;
  e.axis = axis;
  e.value = value;
  return e;
}

TEST(InputScript, ReadsGamepadLinesAndWritesThemBack) {
  // The leading number is the frame. No line is written for frame 21: its event comes from the
  // press at 20.
  auto script = InputScript::Parse("10 pad_down A\n12 pad_up A\n20 pad_press Start\n30 pad_axis lefty -0.8\n");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->EventsAt(10)[0].kind, InputEvent::Kind::PadDown);
  EXPECT_EQ(script->EventsAt(10)[0].button, PadButton::A);
  EXPECT_EQ(script->EventsAt(21)[0].kind, InputEvent::Kind::PadUp);  // a press lets go the next frame
  EXPECT_EQ(script->EventsAt(21)[0].button, PadButton::Start);
  EXPECT_EQ(script->EventsAt(30)[0].axis, PadAxis::LeftY);
  EXPECT_FLOAT_EQ(script->EventsAt(30)[0].value, -0.8f);
  // Events are compared, not text, so the writer may word a press differently as long as it reads
  // back the same.
  auto again = InputScript::Parse(script->ToText());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->All(), script->All());

  // NaN needs its own case, since every ordered comparison with it is false and a test for too low
  // or too high would let it pass. A missing value gets the same message as one out of range.
  const std::pair<const char*, const char*> bad[] = {{"5 pad_down Turbo", "unknown gamepad button"},
                                                     {"5 pad_axis wheel 0.5", "unknown gamepad axis"},
                                                     {"5 pad_axis leftx 1.5", "from -1 to 1"},
                                                     {"5 pad_axis leftx nan", "from -1 to 1"},
                                                     {"5 pad_axis leftx", "from -1 to 1"},
                                                     {"5 pad_down A B", "unexpected"}};
  for (const auto& [text, expected] : bad) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(text, &error)) << text;
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

TEST(Input, GamepadButtonsAndStickFlicksLastOneFrame) {
  Input::Reset();
  Input::BeginFrame();
  // The values are positional, so the button must stay in the place InputEvent gives it.
  Input::Apply({InputEvent::Kind::PadDown, {}, Key::Unknown, PadButton::Start});
  Input::Apply(Stick(PadAxis::LeftY, 0.7f));
  EXPECT_TRUE(Input::PadPressed(PadButton::Start));
  EXPECT_TRUE(Input::PadHeld(PadButton::Start));
  // The second argument is the direction: a push to 0.7 counts for 1 and not for -1.
  EXPECT_TRUE(Input::PadAxisPushed(PadAxis::LeftY, 1));
  EXPECT_FALSE(Input::PadAxisPushed(PadAxis::LeftY, -1));

  // No button event comes in this frame: pressed ends by itself, held lasts until the PadUp.
  Input::BeginFrame();
  Input::Apply(Stick(PadAxis::LeftY, 0.9f));  // still past half way: no new flick
  EXPECT_FALSE(Input::PadPressed(PadButton::Start));
  EXPECT_TRUE(Input::PadHeld(PadButton::Start));
  EXPECT_FALSE(Input::PadAxisPushed(PadAxis::LeftY, 1));
  EXPECT_FLOAT_EQ(Input::PadAxisValue(PadAxis::LeftY), 0.9f);

  Input::BeginFrame();
  Input::Apply({InputEvent::Kind::PadUp, {}, Key::Unknown, PadButton::Start});
  Input::Apply(Stick(PadAxis::LeftX, 7));  // out of range reads as the end stop
  // NaN reads as a centred stick, 0, so it cannot spread into whatever is computed from the axis.
  Input::Apply(Stick(PadAxis::RightX, std::numeric_limits<float>::quiet_NaN()));
  EXPECT_TRUE(Input::PadReleased(PadButton::Start));
  EXPECT_FALSE(Input::PadHeld(PadButton::Start));
  EXPECT_FLOAT_EQ(Input::PadAxisValue(PadAxis::LeftX), 1);
  EXPECT_FLOAT_EQ(Input::PadAxisValue(PadAxis::RightX), 0);
  Input::Reset();
}

// A stick resting near half way wobbles across it: one flick, until it comes back well inside.
TEST(Input, AStickWobblingAtHalfWayFlicksOnceUntilItComesBack) {
  Input::Reset();
  int flicks = 0;
  // 0.52 flicks. 0.48 and 0.4 are below half way but not far enough back, so 0.51 and 0.55 count
  // for nothing. 0.3 is far enough, and 0.6 flicks again. The last value goes past half way on the
  // other side, which is a flick of its own direction.
  for (float value : {0.52f, 0.48f, 0.51f, 0.4f, 0.55f, 0.3f, 0.6f, -0.2f, -0.6f}) {
    Input::BeginFrame();
    Input::Apply(Stick(PadAxis::LeftY, value));
    if (Input::PadAxisPushed(PadAxis::LeftY, 1)) ++flicks;
    if (value < -0.5f) {
      EXPECT_TRUE(Input::PadAxisPushed(PadAxis::LeftY, -1));
    }
  }
  EXPECT_EQ(flicks, 2);  // at 0.52 and, after coming back to 0.3, at 0.6
  Input::Reset();
}

TEST(SdlGamepads, ControllerEventsBecomePadInputWithYUp) {
  SdlGamepads pads;
  std::vector<InputEvent> input;
  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
  EXPECT_TRUE(pads.Handle(e, input));
  // SDL_Event is a union, so it is cleared before each reuse; otherwise bytes of the previous
  // event would show through in the next one's fields.
  e = {};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // SDL counts Y downwards, so up is negative and the sign is turned. The lower end lies one step
  // further out than 32767, yet both ends must come out as exactly 1 in size.
  e.caxis.value = -32768;  // pushed up
  EXPECT_TRUE(pads.Handle(e, input));
  e = {};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = 12345;  // never opened: ignored
  // True means the event belongs to the gamepads, even when it adds no input; the key event below
  // is left to others.
  EXPECT_TRUE(pads.Handle(e, input));
  e = {};
  e.type = SDL_KEYDOWN;
  EXPECT_FALSE(pads.Handle(e, input));
  ASSERT_EQ(input.size(), 2u);
  EXPECT_EQ(input[0].kind, InputEvent::Kind::PadDown);
  EXPECT_EQ(input[0].button, PadButton::DpadLeft);
  EXPECT_EQ(input[1].axis, PadAxis::LeftY);
  EXPECT_FLOAT_EQ(input[1].value, 1);
  EXPECT_FLOAT_EQ(SdlGamepads::AxisValue(PadAxis::LeftX, 32767), 1);
  // Only the Y axes are turned: the same raw value gives 1 on LeftX and -1 here.
  EXPECT_FLOAT_EQ(SdlGamepads::AxisValue(PadAxis::RightY, 32767), -1);
  EXPECT_EQ(pads.Connected(), 0u);
}

TEST(CommandLine, WindowSizeOption) {
  auto ok = CommandLine::Parse({"--window-size", "1680x720"});
  EXPECT_TRUE(ok.error.empty()) << ok.error;
  EXPECT_EQ(ok.options.windowWidth, 1680);
  EXPECT_EQ(ok.options.windowHeight, 720);
  // A missing half, a zero, a side that is too long and a stray letter are each refused.
  for (const char* bad : {"1680", "0x720", "1680x", "x720", "99999x10", "12ax4"})
    EXPECT_FALSE(CommandLine::Parse({"--window-size", bad}).error.empty()) << bad;
}

TEST(Screen, FollowsTheWindowAndTellsListeners) {
  Screen::Reset();
  int told = 0;
  // The listener writes to a local variable while the event it hangs on is static, so it has to be
  // unsubscribed before the test returns.
  const auto token = Screen::WindowChanged().Subscribe([&] { ++told; });
  Screen::SetWindowSize(1024, 768);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(Screen::Width(), 1024);
  EXPECT_EQ(Screen::WindowHeight(), 768);
  // A refused size leaves the old one in place and tells nobody.
  Screen::SetWindowSize(0, 768);  // refused
  EXPECT_EQ(told, 1);
  EXPECT_EQ(Screen::Width(), 1024);
  Screen::WindowChanged().Unsubscribe(token);
  Screen::Reset();
  EXPECT_EQ(Screen::Width(), Screen::kDefaultWidth);
}

}  // namespace
