#pragma once
#include "tools/artgen/ArtSet.h"

namespace artgen {

// The death puff and the blast ring.
void addEffects(ArtSet& art);

}  // namespace artgen
