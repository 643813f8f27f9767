/*
 * Sets the game up, then hands the command line to the engine.
 */
#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"

int main(int argc, char** argv) {
  SetupGame();
  return engine::Main(argc, argv);
}
