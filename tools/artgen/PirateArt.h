#pragma once
#include "tools/artgen/ArtSet.h"

namespace artgen {

// The pirates' animation frames and templates, and the pirate shapes.
void addPirates(ArtSet& art);

}  // namespace artgen
