// The seed-making editor of the fuzz build only compiles content files and paints tile grids:
// it registers no component types, so it needs none of the game's libraries.
#include "apps/bonetide/GameSetup.h"

void SetupGame() {}
