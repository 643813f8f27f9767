#pragma once
#include "tools/artgen/ArtSet.h"

namespace artgen {

// Digits, icons, cards, buttons, the speech bubble, flags and the logo.
void addInterface(ArtSet& art);

// The promotion panel's frame, curtain, "ad" label and loading indicator, and three sample
// pictures (background, front, overlay) a local promotion service can hand out.
void addPromoPanel(ArtSet& art);

}  // namespace artgen
