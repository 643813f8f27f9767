#pragma once
#include <string>
#include <vector>

// Registers every component type of the game and installs the platform backends and world
// systems; the game, the editor and the tests call it once before anything else.
void SetupGame();
