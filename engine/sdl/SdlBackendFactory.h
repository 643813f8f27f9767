#pragma once
// The backends of a run. Windowed: an SDL window with its events, the renderer and the mixer
// audio; when no display can be opened, none (the app then runs headless). Headless: nothing,
// except an offscreen renderer when screenshots are asked.
#include "engine/Platform.h"

namespace engine {
PlatformBackends CreateSdlBackends(const AppOptions& options);
}  // namespace engine
