// Movement and matter: swipes, whooshes, water and fire.
#include <cmath>
#include <numbers>

#include "tools/sfxgen/Generators.h"
#include "tools/sfxgen/Mix.h"
#include "tools/sfxgen/Recipes.h"

namespace sfxgen {
namespace {
using Wave = Oscillator::Wave;
using Kind = Biquad::Kind;
}  // namespace

Sound AttackSwipe(Random& rng) {
  // A quick whoosh of rising noise into a wet squelch.
  Sound s = Noise(rng, 0.2, Kind::Bandpass, {500, 3800, 0.08}, 1.4, kSteady);
  Bell(s, 0.13);
  MixInto(s, Squelch(rng, 0.25, 2600), 0.12, 0.9f);
  return s;
}

Sound Splash(Random& rng) {
  // A plop, a burst of spray settling into fizz, and a few droplets.
  Sound s = Noise(rng, 0.7, Kind::Bandpass, {1300, 3800, 0.2}, 0.7, {0.01, 0.16});
  MixInto(s, Tone(Wave::Sine, 0.06, {280, 750, 0.02}, {0.001, 0.02}), 0.0, 0.8f);
  for (int i = 0; i < 8; ++i) {
    const double hz = rng.Range(700.0f, 1900.0f);
    const double at = rng.Range(0.06f, 0.5f);
    MixInto(s, Tone(Wave::Sine, 0.03, {hz, hz * 1.8, 0.01}, {0.001, 0.01}), at,
            0.35f * static_cast<float>(1.0 - at));
  }
  FadeTail(s, 0.15);
  return s;
}

Sound Sizzle(Random& rng) {
  // Soft hiss with crackles that thin out as the fire dies.
  constexpr double kSeconds = 0.7;
  Sound crackle(SamplesFor(kSeconds));
  float tick = 0.0f;
  for (std::size_t i = 0; i < crackle.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    if (rng.Unit() < 0.004f * std::exp(-t / 0.3)) tick = rng.Range(0.4f, 1.0f) * (rng.Unit() < 0.5f ? -1.0f : 1.0f);
    crackle[i] = tick;
    tick *= 0.8f;
  }
  Filter(crackle, Kind::Highpass, {2500, 2500}, 0.7);
  MixInto(crackle, Noise(rng, kSeconds, Kind::Highpass, {5000, 3500, 0.3}, 0.7, {0.03, 0.22}), 0.0, 0.4f);
  Saturate(crackle, 2.5f);  // blunt the loudest pops so the hiss carries the level
  FadeTail(crackle, 0.2);
  return crackle;
}

Sound CardWhoosh(Random& rng) {
  // Air rising past a spinning card that flutters.
  constexpr double kSeconds = 0.3;
  Sound s = Noise(rng, kSeconds, Kind::Bandpass, {450, 4200, 0.12}, 2.0, kSteady);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    s[i] *= static_cast<float>(0.75 + 0.25 * std::sin(2.0 * std::numbers::pi * 38.0 * t));
  }
  Bell(s, 0.11);
  return s;
}

Sound BoostWhooshUp(Random& rng) {
  // A whoosh and a buzzy tone climbing together: speeding up.
  constexpr double kSeconds = 0.6;
  Sound s = Noise(rng, kSeconds, Kind::Bandpass, {300, 5500, 0.35}, 1.5, kSteady);
  Sound tone = VibratoTone(Wave::Square, kSeconds, {220, 1500, 0.3}, 12.0, 0.02, kSteady);
  Filter(tone, Kind::Lowpass, {3000, 3000}, 0.7);
  MixInto(s, tone, 0.0, 0.35f);
  Bell(s, 0.42);
  return s;
}

}  // namespace sfxgen
