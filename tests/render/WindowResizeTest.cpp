/*
 * Checks that size passes both ways between the static screen state and an SDL window, through
 * opening and through a size-changed event.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/sdl/SdlEventSource.h"
#include "engine/sdl/SdlWindow.h"

namespace {

// The offscreen window opens at the screen's window size and a resize reaches the screen.
TEST(WindowResize, TheScreenTakesTheWindowsNewShape) {
  // Screen's state is static and outlives a test, hence the reset here and at the end.
  engine::Screen::Reset();
  // Must come before Open, which is given no size.
  engine::Screen::SetWindowSize(640, 480);
  auto window = engine::SdlWindow::Open(engine::SdlWindow::Mode::Offscreen, false);
  ASSERT_TRUE(window);
  int w = 0, h = 0;
  SDL_GetWindowSize(window->Window(), &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);

  engine::SdlEventSource source(window);
  SDL_SetWindowSize(window->Window(), 540, 960);
  // Filled in by hand and passed straight to Handle, so the checks don't depend on what SDL queues
  // itself.
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 540;
  e.window.data2 = 960;
  std::vector<engine::InputEvent> input;
  engine::PlatformSignals signals;
  SDL_PumpEvents();
  source.Handle(e, input, signals);
  EXPECT_EQ(engine::Screen::WindowWidth(), 540);
  EXPECT_EQ(engine::Screen::Height(), 960);
  source.Poll(input, signals);
  window.reset();
  engine::Screen::Reset();
}

}  // namespace
