#pragma once
#include "tools/artgen/ArtSet.h"

namespace artgen {

// Scenery of the hazard tiles: quicksand, a warning sign, a grave marker.
void addHazardArt(ArtSet& art);

}  // namespace artgen
