#include "engine/sdl/SdlBackendFactory.h"

#include "engine/LateAudio.h"
#include "engine/LateLibrary.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/sdl/SdlEventSource.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdlaudio/MixerAudio.h"
#include "engine/sdlaudio/MixerLibrary.h"
#include "engine/web/CurlLibrary.h"

namespace engine {

PlatformBackends CreateSdlBackends(const AppOptions& options) {
  PlatformBackends backends;
  std::vector<long> captureFrames;
  for (const auto& [frame, file] : options.screenshots) captureFrames.push_back(frame);
  if (!options.headless) {
    if (auto window = SdlWindow::Open(SdlWindow::Mode::Windowed, options.fullscreen,
                                    options.windowWidth > 0 && options.windowHeight > 0)) {
      backends.events = std::make_unique<SdlEventSource>(window);
      backends.render = std::make_unique<SdlRenderBackend>(window, captureFrames, true);
      // The mixer and the web client load in the background once the first frame is on the
      // screen (the audio backend is first asked after it): loading them while that frame
      // was made slowed it down. The audio device opens when the mixer is there.
      backends.audio = std::make_unique<LateAudio>(
          [] {
            LateLibrary::OpenInBackground({kMixerLibraryFile, kCurlLibraryFile});
            return LateLibrary::Finished(kMixerLibraryFile);
          },
          [] { return CreateMixerAudio(); });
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
