#pragma once
#include "tools/artgen/ArtSet.h"

namespace artgen {

// The beach background tiles.
void addBackgrounds(ArtSet& art);

}  // namespace artgen
