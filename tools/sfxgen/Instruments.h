#pragma once
// The shanty band. Each call renders one note from its start, including its release tail.
#include "tools/sfxgen/Random.h"
#include "tools/sfxgen/Sound.h"

namespace sfxgen {

// Squeezebox lead: two slightly detuned reeds with a gentle bellows tremolo.
Sound Accordion(double hz, double seconds, float velocity);
// Tin-whistle-like sine with breath and late vibrato.
Sound Whistle(Random& rng, double hz, double seconds, float velocity);
// Plucked string bass with a rounded decay.
Sound Bass(double hz, double seconds, float velocity);
// One soft reed note of an off-beat chord.
Sound ChordReed(double hz, double seconds, float velocity);
// Frame drum thump; accented beats are deeper and longer.
Sound FrameDrum(Random& rng, bool accent, float velocity);
// A short shaker tick.
Sound Shaker(Random& rng, float velocity);

}  // namespace sfxgen
