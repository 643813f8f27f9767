// Interface sounds: clicks for buttons and the snap of a caught card.
#include "tools/sfxgen/Generators.h"
#include "tools/sfxgen/Mix.h"
#include "tools/sfxgen/Recipes.h"

namespace sfxgen {
namespace {
using Wave = Oscillator::Wave;
using Kind = Biquad::Kind;
}  // namespace

Sound UiClick(Random& rng) {
  Sound s = Tone(Wave::Sine, 0.06, {2600, 1800, 0.005}, {0.0003, 0.008});
  MixInto(s, Noise(rng, 0.01, Kind::Highpass, {4000, 4000}, 0.7, {0.0002, 0.002}), 0.0, 0.5f);
  return s;
}

Sound ButtonPress(Random& rng) {
  // A falling tick with a little body: the button going down.
  Sound s = Tone(Wave::Sine, 0.07, {1400, 650, 0.01}, {0.0005, 0.012});
  MixInto(s, Tone(Wave::Sine, 0.05, {190, 150, 0.02}, {0.001, 0.015}), 0.0, 0.5f);
  MixInto(s, Noise(rng, 0.01, Kind::Bandpass, {2500, 2500}, 1.0, {0.0002, 0.002}), 0.0, 0.4f);
  return s;
}

Sound ButtonRelease(Random& rng) {
  // Lighter and rising: the button springing back.
  Sound s = Tone(Wave::Sine, 0.06, {900, 1600, 0.01}, {0.0005, 0.01});
  MixInto(s, Noise(rng, 0.008, Kind::Highpass, {3500, 3500}, 0.7, {0.0002, 0.0015}), 0.0, 0.3f);
  return s;
}

Sound CardCatch(Random& rng) {
  // A papery slap and a soft thump as the card lands in a hand.
  Sound s = Noise(rng, 0.15, Kind::Bandpass, {2600, 1400, 0.02}, 0.9, {0.0005, 0.018});
  MixInto(s, Tone(Wave::Sine, 0.08, {220, 110, 0.02}, {0.001, 0.025}), 0.0, 0.6f);
  MixInto(s, Noise(rng, 0.04, Kind::Highpass, {5000, 5000}, 0.7, {0.0005, 0.008}), 0.01, 0.3f);
  return s;
}

}  // namespace sfxgen
