/*
 * Runs the program from command line to exit status. Main parses the arguments and hands the
 * options to App::Run, which loads any replay or script, opens the data folder, seeds the random
 * numbers, creates the backends and input driver, builds the world and loops over frames. Each
 * frame gathers input from all sources into one list, applies it, steps the world, draws, and
 * writes the requested dumps and pictures. Set-up and teardown order matters: the world is cleared
 * while the backends and driver its objects may use still exist.
 */
#include "engine/App.h"

#include <nlohmann/json.hpp>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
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
#include "engine/DataFolderLock.h"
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
// Held in a function so the list is constructed on first use, even when a setup is added during
// another source file's static initialisation.
std::vector<std::function<void(World&)>>& Setups() {
  static std::vector<std::function<void(World&)>> setups;
  return setups;
}
BackendFactory& Factory() {
  static BackendFactory factory;
  return factory;
}
constexpr float kFrameSeconds = 0.02f;  // 50 frames per second

// A window needs a display server, or a video driver the user named. Without either, SDL
// would fall back to drawing offscreen and the game would run unseen until killed.
bool HasDisplay() {
  // A variable that is set but empty counts as missing.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}
constexpr const char* kHowToRunHeadless = "; run \"bonetide --headless\" to play without a window";
}  // namespace

void SetBackendFactory(BackendFactory factory) { Factory() = std::move(factory); }
const BackendFactory& GetBackendFactory() { return Factory(); }

void AddWorldSetup(std::function<void(World&)> setup) { Setups().push_back(std::move(setup)); }
void SetupWorld(World& world) {
  for (auto& setup : Setups()) setup(world);
}

std::string App::DataFolder(const AppOptions& options) {
  // A folder named in the options wins over the user's standard one. SDL allocates the path it
  // returns, so it is copied and released with SDL_free.
  if (!options.dataDir.empty()) return options.dataDir;
  if (char* pref = SDL_GetPrefPath("Orvane", "Bonetide")) {
    std::string folder = pref;
    SDL_free(pref);
    return folder;
  }
  return "";  // no data folder: the game plays without saving, never into the current folder
}

// The settings store and analytics on the data folder, or in memory when the folder cannot be
// made or another instance holds it: then the game says so and plays without saving.
void App::OpenDataFolder(const std::filesystem::path& folder, DataFolderLock& lock) {
  std::string why;
  std::error_code ec, isFolder;
  if (folder.empty()) {
    why = "there is none (no home folder?)";
  } else if (std::filesystem::create_directories(folder, ec); !std::filesystem::is_directory(folder, isFolder)) {
    why = "it cannot be created" + (ec ? ": " + ec.message() : std::string());
  } else if (lock.Take(folder, why)) {
    // Reached only with the lock held, so two instances never write the same settings and
    // analytics files.
    Settings::Open(folder / "settings.json");
    Analytics::SetFolder(folder);
    return;
  }
  Log("Data folder \"" + folder.string() + "\": " + why + "; playing without saving");
  Settings::OpenWithoutSaving(folder.empty() ? folder : folder / "settings.json");
  Analytics::SetFolder({});
}

int App::Run(const AppOptions& optionsIn) {
  // A copy, because a replay and the clock may fill in the seed and scene below.
  AppOptions options = optionsIn;
  if (!options.headless && Factory() && !HasDisplay()) {
    LogError(std::string("bonetide: no display (DISPLAY and WAYLAND_DISPLAY are not set)") + kHowToRunHeadless);
    return 1;
  }
  std::optional<Replay> replay;
  // Replay and script are read before the data folder is opened, so a bad file ends the run with
  // nothing to close.
  if (!options.replayFile.empty()) {
    std::string error;
    auto text = ReadRegularFile(options.replayFile, error);
    if (text) replay = Replay::Parse(*text, &error);
    if (!replay) {
      LogError("Replay: cannot read \"" + options.replayFile + "\": " + error);
      return 1;
    }
    if (replay->gameVersion != GameVersion() || replay->physicsVersion != PhysicsVersion())
      Log("Replay: recorded with game " + replay->gameVersion + " and physics " + replay->physicsVersion +
          "; this is " + GameVersion() + " and " + PhysicsVersion() + ", so it may play differently");
    // Marked as given so that the clock does not replace it further down. A scene named in the
    // options still wins over the recorded one.
    options.seed = replay->seed;
    options.seedGiven = true;
    if (options.scene.empty()) options.scene = replay->scene;
  }
  std::optional<InputScript> script;
  if (!options.scriptFile.empty()) {
    std::string error;
    script = InputScript::LoadFile(options.scriptFile, &error);
    if (!script) {
      LogError("Script: " + error);
      return 1;
    }
  }

  const std::filesystem::path dataFolder = DataFolder(options);
  DataFolderLock folderLock;  // held until the run ends
  OpenDataFolder(dataFolder, folderLock);
  SystemLocale::SetOverride(options.language);

  if (!options.seedGiven) options.seed = static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
  // Seeded before the world is built, so random picks made while the scene loads repeat with the
  // same seed too.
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
  // A windowed run needs a source of events; without one there would be no way to receive the
  // window's close request.
  if (!options.headless && !backends.events) {
    LogError(std::string("bonetide: cannot open a window on the display") + kHowToRunHeadless);
    Settings::Close();
    return 1;
  }
  if (backends.audio) SetAudioBackend(backends.audio.get());

  // Made before the world, so it outlives every object that may call back into it.
  std::unique_ptr<InputDriver> driver;
  // Asking for a run summary needs a driver even when the bot is off.
  if (options.bot || !options.runSummaryFile.empty()) {
    if (GetInputDriverFactory()) driver = GetInputDriverFactory()(options);
    if (!driver) {
      LogError("Bot: no input driver for these options");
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
  // Stays 0 unless a signal ends the loop. Signal 15, for example, makes the exit status 128 + 15
  // = 143.
  int stoppedBy = 0;  // the signal that ended the run
  // Frames count from 1, the numbering that scripts, replays, dumps and screenshots use. A
  // negative limit runs until something else stops the loop; 0 runs no frame.
  for (long frame = 1; options.frames < 0 || frame <= options.frames; ++frame) {
    Input::BeginFrame();
    frameEvents.clear();
    PlatformSignals signals;
    if (backends.events) backends.events->Poll(frameEvents, signals);
    if (script)
      for (const auto& e : script->EventsAt(frame)) frameEvents.push_back(e);
    if (replay)
      for (const auto& e : replay->input.EventsAt(frame)) frameEvents.push_back(e);
    // The driver sees the events gathered so far and can add its own. When it says stop, the frame
    // is still played, drawn and dumped; the loop ends only at the bottom.
    const bool driverGoesOn = !driver || driver->Drive(world, frame, frameEvents);
    for (const auto& e : frameEvents) {
      Input::Apply(e);
      // Records the merged list, so the recording holds script, replay and driver input as well
      // and can be played back without them.
      if (!options.recordFile.empty()) recorded.Add(frame, e);
    }
    if (signals.quit) break;
    if (const int signal = QuitSignal::Received()) {
      LogDebug(std::string("Stopping on ") + QuitSignal::Name(signal) + " at frame " + std::to_string(frame));
      stoppedBy = signal;
      break;
    }
    // Focus lost and regained within one poll cancels out, and the world is told only when the
    // paused state really changes.
    if (signals.focusLost != signals.focusGained && signals.focusLost != paused) {
      paused = signals.focusLost;
      world.SetAppPaused(paused);
    }

    // Headless frames always advance by 0.02 s, whatever the machine's speed. With a window the
    // measured time is used, capped at 0.1 s: a stall of 3 s moves the game on by 0.1 s. The clock
    // is read while paused too, so the time spent away is not added on return.
    float delta = kFrameSeconds;
    if (!options.headless) {
      const auto now = std::chrono::steady_clock::now();
      delta = std::min(0.1f, std::chrono::duration<float>(now - last).count());
      last = now;
      if (paused) delta = 0;
    }
    world.RunFrame(delta);
    Settings::Store().FlushIfDue(Time::UnscaledTime());
    if (backends.render) backends.render->Render(world);
    Audio().Update();

    // Taken after the step and the drawing, so a dump shows the world at the end of that frame. A
    // failed write changes the exit status but does not stop the run.
    for (const auto& [at, file] : options.dumps)
      if (at == frame) {
        std::ofstream out(file);
        out << DumpWorld(world).dump(1) << "\n";
        if (!out) {
          LogError("Dump: cannot write \"" + file + "\"");
          status = 1;
        }
      }
    for (const auto& [at, file] : options.screenshots)
      if (at == frame) {
        // This text is reported as it stands when there is no render backend to ask.
        std::string error = "no renderer";
        if (!backends.render || !backends.render->Screenshot(file, &error)) {
          LogError("Screenshot: " + file + ": " + error);
          status = 1;
        }
      }
    if (QuitRequested()) {
      LogDebug("Quit at frame " + std::to_string(frame));
      break;
    }
    if (!options.headless) {
      // Counted from the previous due time rather than from now, so small oversleeps do not add
      // up. At 50 frames per second the step is 1000000 / 50 = 20000 microseconds.
      nextFrame += std::chrono::microseconds(1000000L / Time::TargetFrameRate());
      const auto now = std::chrono::steady_clock::now();
      if (nextFrame < now) nextFrame = now;  // fell behind: don't try to catch up
      std::this_thread::sleep_until(nextFrame);
    }
    if (!driverGoesOn) break;
  }
  if (driver) driver->Finish(world);

  // Stores the seed actually used, including one taken from the clock, since playback needs the
  // same random picks.
  if (!options.recordFile.empty()) {
    Replay out{options.seed, GameVersion(), PhysicsVersion(), world.SceneName(), recorded};
    if (!WriteFileDurably(options.recordFile, out.ToText(), false)) {
      LogError("Record: cannot write \"" + options.recordFile + "\"");
      status = 1;
    }
  }
  // Objects go before the backends they use.
  world.Clear();
  SetAudioBackend(nullptr);
  World::SetCurrent(nullptr);
  Settings::Close();
  // Saved and closed as a finished run is, but told apart from one, as shells expect.
  return stoppedBy ? 128 + stoppedBy : status;
}

int Main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine cl = CommandLine::Parse(args);
  // Set before anything else runs, so debug lines from start-up are shown as well.
  if (cl.verbose) SetLogLevel(LogLevel::Debug);
  // A faulty command line is reported even when help or version was also asked for. Status 2 tells
  // it apart from a run that failed with 1.
  if (!cl.error.empty()) {
    std::fprintf(stderr, "bonetide: %s\nusage: bonetide [OPTION]... (\"bonetide --help\" lists them)\n", cl.error.c_str());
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
  return App::Run(cl.options);
}

}  // namespace engine
