#pragma once
// The device services the application runs on: a window with its events, a renderer and an
// audio mixer. Headless runs use none of them (the renderer may still draw offscreen for
// screenshots); a windowed build installs a factory that creates the real ones.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/Input.h"

namespace engine {

class World;

struct AppOptions {
  bool headless = false;
  bool fullscreen = false;
  bool fullscreenGiven = false;  // -f or -w: wins over the stored choice for this run
  int windowWidth = 0, windowHeight = 0;  // --window-size; 0: 960 x 540
  long frames = -1;  // stop after this many frames; -1 runs until quit
  unsigned seed = 0;
  bool seedGiven = false;
  std::string scene;
  std::string scriptFile;
  std::string recordFile;
  std::string replayFile;
  std::vector<std::pair<long, std::string>> dumps;        // frame, file
  std::vector<std::pair<long, std::string>> screenshots;  // frame, file
  std::string dataDir;
  std::string language;  // --lang: a language code that wins over the stored choice for this run
  bool bot = false;      // --bot: the game's input driver plays
  std::string botProfile;  // --bot NAME: how well it plays; empty: the driver's default
  std::string runSummaryFile;  // --run-summary: play one level, write what happened, stop
};

struct PlatformSignals {
  bool quit = false;
  bool focusLost = false;
  bool focusGained = false;
};

class EventSource {
 public:
  virtual ~EventSource() = default;
  virtual void Poll(std::vector<InputEvent>& input, PlatformSignals& signals) = 0;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Render(World& world) = 0;
  // Writes the frame last rendered to a PNG file.
  virtual bool Screenshot(const std::string& file, std::string* error) = 0;
};

struct PlatformBackends {
  std::unique_ptr<EventSource> events;    // none headless
  std::unique_ptr<RenderBackend> render;  // none when nothing draws
  std::unique_ptr<AudioBackend> audio;    // none: the recording backend
};

using BackendFactory = std::function<PlatformBackends(const AppOptions&)>;
void SetBackendFactory(BackendFactory factory);
const BackendFactory& GetBackendFactory();

}  // namespace engine
