#pragma once
#include "tools/artgen/ArtSet.h"

namespace artgen {

// The designers' controls: a number field's box, a slider's track and knob, and the panel behind
// the tuning buttons.
void addControls(ArtSet& art);

}  // namespace artgen
