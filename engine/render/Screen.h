#pragma once
// The logical screen every camera draws into: 960 x 540 pixels, letterboxed into the window.
// Screen coordinates are pixels from the bottom-left corner.
namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 960;
  static constexpr int kDefaultHeight = 540;

  static int Width();
  static int Height();
  // Changes the logical size (the renderer follows at its next frame); sizes below 1 are refused.
  static void SetSize(int width, int height);
};

}  // namespace engine
