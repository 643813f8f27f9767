#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/WindowOptions.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// A graphics device the kernel offers (a DRM render node, or the proprietary NVIDIA driver's
// node). Without one OpenGL can only rasterise on the CPU, so the accelerated renderer is not
// even created: loading the OpenGL libraries alone costs tens of megabytes and milliseconds.
bool HasGraphicsDevice() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return std::filesystem::exists("/dev/nvidia0", ec);
}

// True when the renderer's OpenGL driver rasterises on the CPU (Mesa's llvmpipe and kin, as on
// a virtual X server): SDL's own software renderer then costs a fraction of the CPU time.
bool DrawsWithSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string text(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (text.find(soft) != std::string::npos) return true;
  return false;
}

// The window's class names the game as its desktop entry does, so desktops match the window to
// the entry (and its icon). SDL reads these when the video system starts; a value the user set wins.
constexpr const char* kDesktopId = "com.orvane.Bonetide";
void NameWindowClass() {
  setenv("SDL_VIDEO_X11_WMCLASS", kDesktopId, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 0);
}

void SetIcon(SDL_Window* window) {
  const auto file = Resources::Find("Icons/bonetide", ".png");
  if (!file) return;  // the resource loader has said it is missing
  if (SDL_Surface* icon = IMG_Load(file->c_str())) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  } else {
    Log("Video: cannot load the window icon \"" + file->string() + "\": " + IMG_GetError());
  }
}

void SizeFromDisplay() {
  SDL_DisplayMode display;
  if (SDL_GetDesktopDisplayMode(0, &display) != 0 || display.w < 1 || display.h < 1) return;
  const auto [width, height] = WindowOptions::FirstWindowSize(display.w, display.h);
  Screen::SetWindowSize(width, height);
}
}  // namespace

std::shared_ptr<SdlWindow> SdlWindow::Open(Mode mode, bool fullscreen, bool sizeGiven) {
  const bool offscreen = mode == Mode::Offscreen;
  // The driver is chosen when the video system starts, so it is named before.
  if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  else NameWindowClass();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log(std::string("Video: cannot start: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (!offscreen && !sizeGiven) SizeFromDisplay();
  Uint32 flags = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen && !offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow("Bonetide", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        Screen::WindowWidth(), Screen::WindowHeight(), flags);
  if (!window) {
    Log(std::string("Video: cannot open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  if (!offscreen) SetIcon(window);
  // A renderer asked for by name (SDL_RENDER_DRIVER) is SDL's to choose; the software one is
  // made below, the same way as when no graphics device is found.
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool askedSoftware = asked && SDL_strcasecmp(asked, "software") == 0;
  const bool tryAccelerated = !offscreen && !askedSoftware && ((asked && *asked) || HasGraphicsDevice());
  if (!offscreen && !askedSoftware && !tryAccelerated) LogDebug("Video: no graphics device; SDL's software renderer is used");
  SDL_Renderer* renderer = tryAccelerated ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (renderer && !(asked && *asked) && DrawsWithSoftwareGl(renderer)) {
    LogDebug("Video: OpenGL draws in software here; SDL's software renderer is used instead");
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  if (!renderer) {
    // The window's pixels go straight to the display, not through another GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log(std::string("Video: cannot create a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto opened = std::shared_ptr<SdlWindow>(new SdlWindow(mode, window, renderer));
  opened->SyncScreenSize();
  SDL_RenderSetLogicalSize(renderer, Screen::Width(), Screen::Height());
  return opened;
}

SdlWindow::~SdlWindow() {
  SDL_DestroyRenderer(_renderer);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::SyncScreenSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w < 1 || h < 1) return;
  if (w == Screen::WindowWidth() && h == Screen::WindowHeight()) return;
  Screen::SetWindowSize(w, h);
}

void SdlWindow::RememberSize() {
  if (_mode == Mode::Offscreen || Fullscreen()) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(_window, &w, &h);
  WindowOptions::RememberWindowSize(w, h);
}

bool SdlWindow::Fullscreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::ToggleFullscreen() {
  if (_mode == Mode::Offscreen) return;
  if (SDL_SetWindowFullscreen(_window, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log(std::string("Video: cannot switch full screen: ") + SDL_GetError());
}

}  // namespace engine
