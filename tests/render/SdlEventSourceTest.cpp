/*
 * Pushes hand-made mouse, finger, key and window events into SDL's queue and checks what
 * SdlEventSource makes of them. The fixture needs a real window and renderer, since the renderer's
 * logical size drives the pointer mapping. A test pushes its events and then calls Poll once:
 * input comes back as a list in the order pushed, while focus loss and quit show up in the
 * fixture's signals.
 */
#include "engine/sdl/SdlEventSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using engine::InputEvent;
using engine::Key;

namespace {

// A 1280 x 540 offscreen window showing the 960 x 540 logical screen between two 160-pixel bars,
// so the renderer maps pointer positions as it does in a stretched window.
class SdlEvents : public testing::Test {
 protected:
  void SetUp() override {
    // SDL picks its video driver as the subsystem starts, so the variable has to be set first; the
    // offscreen driver needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("test", 0, 0, 1280, 540, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_TRUE(renderer) << SDL_GetError();
    SDL_RenderSetLogicalSize(renderer, 960, 540);
    // Opening the window can queue events of its own, which would mix into the list and signals a
    // test checks.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // GoogleTest calls this even after a failed assertion in SetUp, so either pointer may still be
  // null.
  void TearDown() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  std::vector<InputEvent> Poll() {
    std::vector<InputEvent> input;
    source.Poll(input, signals);
    return input;
  }
  // Fills the button member for motion events too: in SDL 2 the window id, x and y lie at the same
  // offsets in both structures. The renderer maps coordinates by window id, so the id has to be
  // its own window's.
  void PushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.windowID = SDL_GetWindowID(window);
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  void PushKey(Uint32 type, SDL_Scancode scancode, SDL_Keycode keycode, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.repeat = repeat;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = keycode;
    SDL_PushEvent(&e);
  }
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  engine::SdlEventSource source{nullptr};
  engine::PlatformSignals signals;
};

void ExpectPointer(const InputEvent& e, InputEvent::Kind kind, float x, float y) {
  EXPECT_EQ(e.kind, kind);
  EXPECT_NEAR(e.position.x, x, 0.002f);
  EXPECT_NEAR(e.position.y, y, 0.002f);
}

// Viewport coordinates run from 0 to 1 with y upwards, so 135 pixels down out of 540 gives 0.75. A
// release over the bar must still arrive, with a negative x, so that the press ends. The right
// button yields nothing: four events in, three out.
TEST_F(SdlEvents, MousePointerInViewportCoordinatesOfTheLetterboxedScreen) {
  PushMouse(SDL_MOUSEBUTTONDOWN, 160 + 240, 135);  // a quarter in, a quarter down
  PushMouse(SDL_MOUSEMOTION, 160 + 960, 540);       // the bottom-right corner
  PushMouse(SDL_MOUSEBUTTONUP, 80, 270);            // over the left bar
  PushMouse(SDL_MOUSEBUTTONDOWN, 640, 270, SDL_BUTTON_RIGHT);
  const auto input = Poll();
  ASSERT_EQ(input.size(), 3u);
  ExpectPointer(input[0], InputEvent::Kind::PointerDown, 0.25f, 0.75f);
  ExpectPointer(input[1], InputEvent::Kind::PointerMove, 1, 0);
  EXPECT_EQ(input[2].kind, InputEvent::Kind::PointerUp);
  EXPECT_LT(input[2].position.x, 0);
}

// The expected 1/6 is 160 / 960; x 0.5 stays 0.5 because the bars are equally wide. Lifting finger
// 8 must not release the pointer finger 7 holds.
TEST_F(SdlEvents, FirstFingerIsThePointer) {
  PushFinger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);  // window x 320: logical 160 of 960
  PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);   // a second finger is ignored
  PushFinger(SDL_FINGERMOTION, 7, 0.5f, 0.25f);
  PushFinger(SDL_FINGERUP, 8, 0.9f, 0.9f);
  PushFinger(SDL_FINGERUP, 7, 0.5f, 0.25f);
  const auto input = Poll();
  ASSERT_EQ(input.size(), 3u);
  ExpectPointer(input[0], InputEvent::Kind::PointerDown, 1.0f / 6.0f, 0.5f);
  ExpectPointer(input[1], InputEvent::Kind::PointerMove, 0.5f, 0.75f);
  ExpectPointer(input[2], InputEvent::Kind::PointerUp, 0.5f, 0.75f);
}

// The scancode decides the key, so Q's place gives Q even where it types "a". The back key arrives
// as Escape. Eight events go in and five come out: the repeat is dropped, and focus loss and quit
// set signals instead.
TEST_F(SdlEvents, KeysByPositionQuitAndFocus) {
  // A layout where the key at Up's place types something else still gives Up.
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_w);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_w, 1);  // auto-repeat: not a new press
  PushKey(SDL_KEYUP, SDL_SCANCODE_UP, SDLK_w);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, SDLK_AC_BACK);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_a);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_0, SDLK_0);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&focus);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  const auto input = Poll();
  const std::vector<InputEvent> want = {{InputEvent::Kind::KeyDown, {}, Key::Up},
                                        {InputEvent::Kind::KeyUp, {}, Key::Up},
                                        {InputEvent::Kind::KeyDown, {}, Key::Escape},
                                        {InputEvent::Kind::KeyDown, {}, Key::Q},
                                        {InputEvent::Kind::KeyDown, {}, Key::Num0}};
  EXPECT_EQ(input, want);
  EXPECT_TRUE(signals.focusLost);
  EXPECT_FALSE(signals.focusGained);
  EXPECT_TRUE(signals.quit);
}

}  // namespace
