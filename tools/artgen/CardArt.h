#pragma once
#include "tools/artgen/ArtSet.h"

namespace artgen {

// The four power-up card faces: boost, fire, one more zombie, berserker.
void addCards(ArtSet& art);

}  // namespace artgen
