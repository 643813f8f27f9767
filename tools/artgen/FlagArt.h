#pragma once
#include "tools/artgen/ArtSet.h"

namespace artgen {

// A small flag-like badge per language of the game.
void addFlags(ArtSet& art);

}  // namespace artgen
