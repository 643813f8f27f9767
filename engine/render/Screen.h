#pragma once
// The logical screen every camera draws into, and the window it is shown in. The logical size
// follows the window's pixel size (960 x 540 to start), so the screen takes any shape; a
// resolution cap may make it smaller, the renderer then scaling it up to fill the window.
// Screen coordinates are pixels from the bottom-left corner.
#include "engine/Event.h"

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 960;
  static constexpr int kDefaultHeight = 540;

  static int Width();
  static int Height();
  // Changes the logical size (the renderer follows at its next frame); sizes below 1 are refused.
  static void SetSize(int width, int height);

  // The window's size in pixels: the device resolution the game sees.
  static int WindowWidth();
  static int WindowHeight();
  // The window took a new size: the logical size becomes the same, then WindowChanged is raised
  // (a resolution cap listening to it may shrink the logical size again). Sizes below 1 are refused.
  static void SetWindowSize(int width, int height);
  static Event<>& WindowChanged();
  // Back to 960 x 540 for both (tests and the start of a run).
  static void Reset();
};

}  // namespace engine
