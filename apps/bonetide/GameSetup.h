#pragma once
#include <string>
#include <vector>

// Registers every component type of the game and installs the platform backends and world
// systems; the game, the editor and the tests call it once before anything else.
void SetupGame();
// Runs the Google Benchmark suite with the given runner options.
int RunBenchmarks(const std::vector<std::string>& args);
