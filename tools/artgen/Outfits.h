#pragma once
// The costumes of the pirates and of the zombie looks in every skin.
#include "tools/artgen/FigureStyle.h"

namespace artgen {

// Pirate 1..6 as a living pirate; sword picks the armed variant of pirates 1, 2 and 5.
FigureStyle pirateOutfit(int pirate, bool sword);
// Zombie look 1..9 in the costume theme of skin folder 1..8.
FigureStyle zombieOutfit(int look, int folder);

}  // namespace artgen
