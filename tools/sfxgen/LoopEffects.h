#pragma once
// Processing for a sound that is played as a seamless loop: every effect treats the end as
// running on into the start, so the wrap point sounds like any other moment.
#include <cstddef>

#include "tools/sfxgen/Biquad.h"
#include "tools/sfxgen/Sound.h"

namespace sfxgen {

// Runs the filter around the loop once to settle its state, then again for the output.
void FilterLooped(Sound& loop, Biquad filter);

// Adds feedback echoes (delay in samples) that wrap around the loop, wet of them into it.
void EchoLooped(Sound& loop, std::size_t delay, float feedback, float wet);

}  // namespace sfxgen
