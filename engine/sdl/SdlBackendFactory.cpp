#include "engine/sdl/SdlBackendFactory.h"

#include "engine/render/SdlRenderBackend.h"
#include "engine/sdl/SdlEventSource.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdlaudio/MixerAudio.h"

namespace engine {

PlatformBackends CreateSdlBackends(const AppOptions& options) {
  PlatformBackends backends;
  std::vector<long> captureFrames;
  for (const auto& [frame, file] : options.screenshots) captureFrames.push_back(frame);
  if (!options.headless) {
    if (auto window = SdlWindow::Open(SdlWindow::Mode::Windowed, options.fullscreen)) {
      backends.events = std::make_unique<SdlEventSource>(window);
      backends.render = std::make_unique<SdlRenderBackend>(window, captureFrames, true);
      backends.audio = CreateMixerAudio();
      return backends;
    }
  }
  // Headless, or no display: screenshots still get drawn, offscreen.
  if (!captureFrames.empty())
    if (auto window = SdlWindow::Open(SdlWindow::Mode::Offscreen, false))
      backends.render = std::make_unique<SdlRenderBackend>(window, captureFrames, false);
  return backends;
}

}  // namespace engine
