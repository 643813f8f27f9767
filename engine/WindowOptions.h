#pragma once
// The window's remembered shape, kept in the settings store: full screen or not, and the last
// windowed size. Applied when a run starts (a command-line choice wins for that run); the
// options screen and F11 / Alt+Enter change it while the game runs.
#include <optional>
#include <string>
#include <utility>

namespace engine {

struct AppOptions;

class WindowOptions {
 public:
  static inline const std::string FULLSCREEN = "WINDOW_FULLSCREEN";  // int, 1 = full screen
  static inline const std::string WIDTH = "WINDOW_WIDTH";            // int, pixels
  static inline const std::string HEIGHT = "WINDOW_HEIGHT";
  static constexpr int kMinSide = 320;
  static constexpr int kMaxSide = 16384;

  static bool Fullscreen();
  // Stores the choice and asks the window to follow at its next frame.
  static void SetFullscreen(bool on);
  // The window switched by itself (F11): stores it, asks nothing.
  static void NoteFullscreen(bool on);
  // The window backend: the change asked for since the last call, if any.
  static std::optional<bool> TakeRequest();
  // A windowed size to open with next time; sizes outside kMinSide..kMaxSide are not kept.
  static void RememberWindowSize(int width, int height);
  static std::optional<std::pair<int, int>> StoredWindowSize();
  // The first window's size on a display of this size, when none is stored or given: 16:9 at
  // 70 % of the display's height, narrower where the display is narrower than that.
  static std::pair<int, int> FirstWindowSize(int displayWidth, int displayHeight);
  // Fills in what the command line left open.
  static void Apply(AppOptions& options);
  static void Reset();  // forgets a pending request (tests)
};

}  // namespace engine
