#pragma once
// The sea shanty: a tune in A minor in 6/8, as text on an eighth-note grid (see Score.h).
// Four eight-bar sections, A A' B A'', one chord per bar.
#include <string_view>

namespace sfxgen {

inline constexpr int kShantyEighthsPerBar = 6;
inline constexpr int kShantySamplesPerEighth = 8820;  // 0.2 s: a dotted quarter at 100 a minute

extern const std::string_view kShantyMelody;
extern const std::string_view kShantyChords;
// The first bar of the last section, from which the whistle doubles the melody.
inline constexpr int kShantyWhistleFromBar = 24;

}  // namespace sfxgen
