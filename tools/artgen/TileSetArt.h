#pragma once
#include "tools/artgen/ArtSet.h"

namespace artgen {

// The tile painter's boardwalk set: square tiles of planks, posts and rope, 0.64 units wide.
void addTileSets(ArtSet& art);

}  // namespace artgen
