// bonetide-editor: the designers' tools for the level, hazard-set and difficulty files.
#include <iostream>
#include <string>
#include <vector>

#include "apps/bonetide/GameSetup.h"
#include "tools/editors/EditorCli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Every component type is known, so "play" can open the play scene as the game does.
  SetupGame();
  return EditorCli::Run(args, std::cout, std::cerr);
}
