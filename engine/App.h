#pragma once
// The application shell: opens the data folder and settings store, creates the platform
// backends (or none headless), loads the first scene and runs the main loop in frame order:
// input, physics steps owed, per-frame hooks, removals and scene loads, render, audio.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace engine {

class DataFolderLock;
class World;

// Functions that add systems (physics, trigger volumes, ...) to every new world.
void AddWorldSetup(std::function<void(World&)> setup);
void SetupWorld(World& world);

class App {
 public:
  // Runs until quit or until options.frames frames have run; returns the exit status.
  static int Run(const AppOptions& options);
  // The data folder in use: --data-dir, else the user's data folder; empty when there is none.
  static std::string DataFolder(const AppOptions& options);

 private:
  static void OpenDataFolder(const std::filesystem::path& folder, DataFolderLock& lock);
};

// The main entry: parses the command line, then runs the game.
int Main(int argc, char** argv);

}  // namespace engine
