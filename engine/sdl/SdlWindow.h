#pragma once
// The SDL window and its renderer, with the logical screen scaled into it. Windowed: resizable
// to any shape, the screen's window size to start (960 x 540 unless set), or full screen
// desktop; an accelerated renderer without vsync where the machine has a graphics device that
// OpenGL draws on, else SDL's software renderer. Offscreen: SDL's "offscreen" video driver and
// the software renderer, for screenshots without a display.
#include <memory>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlWindow {
 public:
  enum class Mode { Windowed, Offscreen };
  // None, with the reason logged, when the video system or the window cannot start.
  // sizeGiven: the screen's window size was asked for (command line or stored); otherwise a
  // window opens sized from the display.
  static std::shared_ptr<SdlWindow> Open(Mode mode, bool fullscreen, bool sizeGiven = true);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* Window() const { return _window; }
  SDL_Renderer* Renderer() const { return _renderer; }
  bool Fullscreen() const;
  void ToggleFullscreen();
  // Tells the screen the window's pixel size when it changed (after a resize or full screen).
  void SyncScreenSize();
  // Keeps a windowed size for the next run (nothing in full screen or offscreen).
  void RememberSize();

 private:
  SdlWindow(Mode mode, SDL_Window* window, SDL_Renderer* renderer) : _mode(mode), _window(window), _renderer(renderer) {}
  Mode _mode;
  SDL_Window* _window;
  SDL_Renderer* _renderer;
};

}  // namespace engine
