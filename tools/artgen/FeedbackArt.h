#pragma once
#include "tools/artgen/ArtSet.h"

namespace artgen {

// What tells the player that something happened or is dangerous: the flash and sparks of a
// kill, the mark of a lost zombie, a campfire's glow, smoke and logs, the HUD's herd icon and
// level badge, the steering hint's arrows and the plates behind banners.
void addFeedbackArt(ArtSet& art);

}  // namespace artgen
