#pragma once
#include "tools/artgen/ArtSet.h"

namespace artgen {

// The chicken, the pig and the campfire: frames, templates and shapes.
void addAnimals(ArtSet& art);

}  // namespace artgen
