#pragma once
#include "tools/artgen/ArtSet.h"

namespace artgen {

// Digits, icons, cards, buttons, the speech bubble, flags and the logo.
void addInterface(ArtSet& art);

}  // namespace artgen
