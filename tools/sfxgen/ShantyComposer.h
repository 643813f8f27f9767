#pragma once
// Arranges and mixes a tune for the band (squeezebox lead, whistle, off-beat reeds, bass, frame
// drum and shaker) into exactly one loop of it. Notes that ring past the end wrap to the start,
// so the file loops without a click and nothing is faded.
#include <cstdint>
#include <string_view>

#include "tools/sfxgen/Sound.h"

namespace sfxgen {

inline constexpr float kMusicPeak = 0.708f;  // -3 dBFS

// A tune in 6/8 as text (see Score.h) and how the band plays it: the level of each part.
struct Tune {
  std::string_view melody;
  std::string_view chords;  // one a bar
  int samplesPerEighth;
  int whistleFromBar;  // the whistle doubles the melody from this bar on
  float leadGain, whistleGain, chordGain, bassGain, drumGain, shakerGain;
  std::uint32_t seed;  // the players' small variations in loudness
};

// Empty, with a message on stderr, when the tune text does not parse.
Sound Compose(const Tune& tune);

// The play scene's loop: the sea shanty (Tunes.cpp).
Sound ComposeShanty();
// The menus' loop: a slower, lighter tune for the same band.
Sound ComposeMenuTune();

}  // namespace sfxgen
