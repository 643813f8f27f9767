#pragma once
// Arranges and mixes the sea shanty into exactly one loop of the tune. Notes that ring past
// the end wrap to the start, so the file loops without a click and nothing is faded.
#include "tools/sfxgen/Sound.h"

namespace sfxgen {

inline constexpr float kMusicPeak = 0.708f;  // -3 dBFS

// Empty, with a message on stderr, when the tune text does not parse.
Sound ComposeShanty();

}  // namespace sfxgen
