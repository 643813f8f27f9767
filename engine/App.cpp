#include "engine/App.h"

#include <nlohmann/json.hpp>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Analytics.h"
#include "engine/CommandLine.h"
#include "engine/Dump.h"
#include "engine/DurableFile.h"
#include "engine/InputDriver.h"
#include "engine/Log.h"
#include "engine/QuitRequest.h"
#include "engine/QuitSignal.h"
#include "engine/WindowOptions.h"
#include "engine/Random.h"
#include "engine/RegularFile.h"
#include "engine/Replay.h"
#include "engine/SettingsStore.h"
#include "engine/SystemLocale.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
std::vector<std::function<void(World&)>>& Setups() {
  static std::vector<std::function<void(World&)>> setups;
  return setups;
}
BackendFactory& Factory() {
  static BackendFactory factory;
  return factory;
}
constexpr float kFrameSeconds = 0.02f;  // 50 frames per second
}  // namespace

void SetBackendFactory(BackendFactory factory) { Factory() = std::move(factory); }
const BackendFactory& GetBackendFactory() { return Factory(); }

void AddWorldSetup(std::function<void(World&)> setup) { Setups().push_back(std::move(setup)); }
void SetupWorld(World& world) {
  for (auto& setup : Setups()) setup(world);
}

std::string App::DataFolder(const AppOptions& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  if (char* pref = SDL_GetPrefPath("Orvane", "Bonetide")) {
    std::string folder = pref;
    SDL_free(pref);
    return folder;
  }
  return ".";
}

int App::Run(const AppOptions& optionsIn) {
  AppOptions options = optionsIn;
  std::optional<Replay> replay;
  if (!options.replayFile.empty()) {
    std::string error;
    auto text = ReadRegularFile(options.replayFile, error);
    if (text) replay = Replay::Parse(*text, &error);
    if (!replay) {
      Log("Replay: cannot read \"" + options.replayFile + "\": " + error);
      return 1;
    }
    if (replay->gameVersion != GameVersion() || replay->physicsVersion != PhysicsVersion())
      Log("Replay: recorded with game " + replay->gameVersion + " and physics " + replay->physicsVersion +
          "; this is " + GameVersion() + " and " + PhysicsVersion() + ", so it may play differently");
    options.seed = replay->seed;
    options.seedGiven = true;
    if (options.scene.empty()) options.scene = replay->scene;
  }
  std::optional<InputScript> script;
  if (!options.scriptFile.empty()) {
    std::string error;
    script = InputScript::LoadFile(options.scriptFile, &error);
    if (!script) {
      Log("Script: " + error);
      return 1;
    }
  }

  const std::filesystem::path dataFolder = DataFolder(options);
  std::error_code ec;
  std::filesystem::create_directories(dataFolder, ec);
  Settings::Open(dataFolder / "settings.json");
  Analytics::SetFolder(dataFolder);
  SystemLocale::SetOverride(options.language);

  if (!options.seedGiven) options.seed = static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
  Random::Seed(options.seed);
  Time::ResetAll();
  Input::Reset();
  ClearQuitRequest();
  Screen::Reset();
  // Headless runs keep 960 x 540 unless told, so their pictures and dumps never depend on
  // what a player's last window was.
  if (!options.headless) WindowOptions::Apply(options);
  WindowOptions::Reset();
  if (options.windowWidth > 0 && options.windowHeight > 0) Screen::SetWindowSize(options.windowWidth, options.windowHeight);

  QuitSignal quitSignal;  // before the backends, so SDL installs no handlers of its own
  PlatformBackends backends;
  if (Factory()) backends = Factory()(options);
  if (!options.headless && !backends.events) {
    Log("No display available: running headless");
    options.headless = true;
  }
  if (backends.audio) SetAudioBackend(backends.audio.get());

  // Made before the world, so it outlives every object that may call back into it.
  std::unique_ptr<InputDriver> driver;
  if (options.bot || !options.runSummaryFile.empty()) {
    if (GetInputDriverFactory()) driver = GetInputDriverFactory()(options);
    if (!driver) {
      Log("Bot: no input driver for these options");
      SetAudioBackend(nullptr);
      Settings::Close();
      return 1;
    }
  }

  World world;
  World::SetCurrent(&world);
  SetupWorld(world);
  std::string scene = options.scene;
  if (scene.empty()) {
    const auto list = World::SceneBuildList();
    scene = list.empty() ? "sandbox" : list.front();
  }
  if (!world.LoadSceneNow(scene)) {
    SetAudioBackend(nullptr);
    Settings::Close();
    return 1;
  }

  InputScript recorded;
  std::vector<InputEvent> frameEvents;
  auto nextFrame = std::chrono::steady_clock::now();
  auto last = nextFrame;
  bool paused = false;
  int status = 0;
  for (long frame = 1; options.frames < 0 || frame <= options.frames; ++frame) {
    Input::BeginFrame();
    frameEvents.clear();
    PlatformSignals signals;
    if (backends.events) backends.events->Poll(frameEvents, signals);
    if (script)
      for (const auto& e : script->EventsAt(frame)) frameEvents.push_back(e);
    if (replay)
      for (const auto& e : replay->input.EventsAt(frame)) frameEvents.push_back(e);
    const bool driverGoesOn = !driver || driver->Drive(world, frame, frameEvents);
    for (const auto& e : frameEvents) {
      Input::Apply(e);
      if (!options.recordFile.empty()) recorded.Add(frame, e);
    }
    if (signals.quit) break;
    if (const int signal = QuitSignal::Received()) {
      Log(std::string("Stopping on ") + QuitSignal::Name(signal) + " at frame " + std::to_string(frame));
      break;
    }
    if (signals.focusLost != signals.focusGained && signals.focusLost != paused) {
      paused = signals.focusLost;
      world.SetAppPaused(paused);
    }

    float delta = kFrameSeconds;
    if (!options.headless) {
      const auto now = std::chrono::steady_clock::now();
      delta = std::min(0.1f, std::chrono::duration<float>(now - last).count());
      last = now;
      if (paused) delta = 0;
    }
    world.RunFrame(delta);
    if (backends.render) backends.render->Render(world);
    Audio().Update();

    for (const auto& [at, file] : options.dumps)
      if (at == frame) {
        std::ofstream out(file);
        out << DumpWorld(world).dump(1) << "\n";
        if (!out) {
          Log("Dump: cannot write \"" + file + "\"");
          status = 1;
        }
      }
    for (const auto& [at, file] : options.screenshots)
      if (at == frame) {
        std::string error = "no renderer";
        if (!backends.render || !backends.render->Screenshot(file, &error)) {
          Log("Screenshot: " + file + ": " + error);
          status = 1;
        }
      }
    if (QuitRequested()) {
      Log("Quit at frame " + std::to_string(frame));
      break;
    }
    if (!options.headless) {
      nextFrame += std::chrono::microseconds(1000000L / Time::TargetFrameRate());
      const auto now = std::chrono::steady_clock::now();
      if (nextFrame < now) nextFrame = now;  // fell behind: don't try to catch up
      std::this_thread::sleep_until(nextFrame);
    }
    if (!driverGoesOn) break;
  }
  if (driver) driver->Finish(world);

  if (!options.recordFile.empty()) {
    Replay out{options.seed, GameVersion(), PhysicsVersion(), world.SceneName(), recorded};
    if (!WriteFileDurably(options.recordFile, out.ToText(), false)) {
      Log("Record: cannot write \"" + options.recordFile + "\"");
      status = 1;
    }
  }
  // Objects go before the backends they use.
  world.Clear();
  SetAudioBackend(nullptr);
  World::SetCurrent(nullptr);
  Settings::Close();
  return status;
}

int Main(int argc, char** argv, const std::function<int(const std::vector<std::string>&)>& runBenchmarks) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine cl = CommandLine::Parse(args);
  if (!cl.error.empty()) {
    std::fprintf(stderr, "bonetide: %s\n%s", cl.error.c_str(), CommandLine::Usage().c_str());
    return 2;
  }
  if (cl.showHelp) {
    std::printf("%s", CommandLine::Usage().c_str());
    return 0;
  }
  if (cl.showVersion) {
    std::printf("bonetide %s (physics %s)\n", GameVersion().c_str(), PhysicsVersion().c_str());
    return 0;
  }
  if (cl.options.bench) return runBenchmarks ? runBenchmarks(cl.options.benchArgs) : 2;
  return App::Run(cl.options);
}

}  // namespace engine
