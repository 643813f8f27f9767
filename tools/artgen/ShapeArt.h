#pragma once
#include "tools/artgen/ArtSet.h"

namespace artgen {

// The geometric, virus and fish shapes, money and the skin circle.
void addShapes(ArtSet& art);

}  // namespace artgen
