/*
 * Keeps both screen sizes and the change event in one static state, built on first use and shared
 * by all callers.
 */
#include "engine/render/Screen.h"

namespace engine {
namespace {
struct Size {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
};
struct ScreenState {
  Size logical, window;
  Event<> windowChanged;
};
ScreenState& State() {
  static ScreenState state;
  return state;
}
}  // namespace

int Screen::Width() { return State().logical.width; }
int Screen::Height() { return State().logical.height; }

void Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1) return;
  State().logical = {width, height};
}

int Screen::WindowWidth() { return State().window.width; }
int Screen::WindowHeight() { return State().window.height; }

void Screen::SetWindowSize(int width, int height) {
  if (width < 1 || height < 1) return;
  State().window = {width, height};
  // Set before the event is raised, so a listener's smaller SetSize is not overwritten.
  State().logical = {width, height};
  State().windowChanged.Raise();
}

Event<>& Screen::WindowChanged() { return State().windowChanged; }

// Restores the sizes without raising windowChanged, whose listeners stay attached.
void Screen::Reset() {
  State().window = {};
  State().logical = {};
}

}  // namespace engine
