#pragma once
#include "tools/artgen/ArtSet.h"

namespace artgen {

// Icons of the in-game menus' round buttons: the board of best scores, sound on and off, and
// the skull over the game-over screen.
void addMenuIcons(ArtSet& art);

}  // namespace artgen
