#pragma once
// The menus' tune: a slower air in D minor in 6/8, as text on an eighth-note grid (see Score.h).
// Three eight-bar sections, A B A', one chord per bar.
#include <string_view>

namespace sfxgen {

inline constexpr int kMenuSamplesPerEighth = 11025;  // 0.25 s: a dotted quarter at 80 a minute

extern const std::string_view kMenuMelody;
extern const std::string_view kMenuChords;

}  // namespace sfxgen
