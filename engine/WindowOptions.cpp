/*
 * Settings holds the full-screen flag and window size, while a change the window must still follow
 * waits in one in-memory slot. SetFullscreen fills both, and TakeRequest empties the slot. Sizes
 * are range-checked on writing and again on reading.
 */
#include "engine/WindowOptions.h"

#include "engine/Platform.h"
#include "engine/SettingsStore.h"

namespace engine {
namespace {
// A second request before TakeRequest replaces the first.
std::optional<bool> pending;
bool Fits(int side) { return side >= WindowOptions::kMinSide && side <= WindowOptions::kMaxSide; }
}  // namespace

bool WindowOptions::Fullscreen() { return Settings::GetInt(FULLSCREEN, 0) == 1; }

void WindowOptions::SetFullscreen(bool on) {
  NoteFullscreen(on);
  pending = on;
}

void WindowOptions::NoteFullscreen(bool on) { Settings::SetInt(FULLSCREEN, on ? 1 : 0); }

std::optional<bool> WindowOptions::TakeRequest() {
  std::optional<bool> taken = pending;
  pending.reset();
  return taken;
}

void WindowOptions::RememberWindowSize(int width, int height) {
  // One unfit side drops both, so a new width is never paired with an old height.
  if (!Fits(width) || !Fits(height)) return;
  Settings::SetInt(WIDTH, width);
  Settings::SetInt(HEIGHT, height);
}

std::optional<std::pair<int, int>> WindowOptions::StoredWindowSize() {
  // A missing setting reads as 0, which fails Fits and so counts as no stored size.
  const int width = Settings::GetInt(WIDTH, 0), height = Settings::GetInt(HEIGHT, 0);
  if (!Fits(width) || !Fits(height)) return std::nullopt;
  return std::make_pair(width, height);
}

std::pair<int, int> WindowOptions::FirstWindowSize(int displayWidth, int displayHeight) {
  int height = displayHeight * 7 / 10;
  int width = height * 16 / 9;
  // A 1080x1920 display gives 2389x1344, too wide for 972, so it becomes 972x546.
  if (width > displayWidth * 9 / 10) {
    width = displayWidth * 9 / 10;
    height = width * 9 / 16;
  }
  if (width < kMinSide || height < kMinSide * 9 / 16) return {kMinSide, kMinSide * 9 / 16};
  return {width, height};
}

void WindowOptions::Apply(AppOptions& options) {
  if (!options.fullscreenGiven) options.fullscreen = Fullscreen();
  // One unset side is enough for the stored pair to replace both.
  if (options.windowWidth <= 0 || options.windowHeight <= 0)
    if (auto size = StoredWindowSize()) {
      options.windowWidth = size->first;
      options.windowHeight = size->second;
    }
}

void WindowOptions::Reset() { pending.reset(); }

}  // namespace engine
