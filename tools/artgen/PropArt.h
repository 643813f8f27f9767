#pragma once
#include "tools/artgen/ArtSet.h"

namespace artgen {

// Scenery, destructibles and projectiles.
void addProps(ArtSet& art);

}  // namespace artgen
