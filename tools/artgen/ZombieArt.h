#pragma once
#include "tools/artgen/ArtSet.h"

namespace artgen {

// Every zombie animation frame of every skin, the skins' animation templates and the zombie shapes.
void addZombies(ArtSet& art);

}  // namespace artgen
