// Knocks, hits and blasts.
#include <cmath>
#include <numbers>

#include "tools/sfxgen/Generators.h"
#include "tools/sfxgen/Mix.h"
#include "tools/sfxgen/Recipes.h"

namespace sfxgen {
namespace {

using Wave = Oscillator::Wave;
using Kind = Biquad::Kind;

// A hollow block of wood: a few ringing body modes over a short low thump.
Sound WoodBody(Random& rng, double seconds) {
  Sound s = Knock(rng, seconds,
                  {{640, 600, 45, 1.0f}, {1210, 1180, 40, 0.6f}, {2350, 2300, 30, 0.3f}});
  MixInto(s, Tone(Wave::Sine, 0.08, {240, 150, 0.02}, {0.001, 0.025}), 0.0, 0.6f);
  return s;
}

}  // namespace

Sound Squelch(Random& rng, double seconds, double cutoffHz) {
  // Buzz and noise through a resonant low-pass that falls and wobbles: wet and slimy.
  Sound s = Tone(Wave::Saw, seconds, {170, 70, 0.06}, {0.002, seconds / 3});
  MixInto(s, Noise(rng, seconds, Kind::Lowpass, {4000, 4000}, 0.7, {0.001, seconds / 4}), 0.0, 0.7f);
  Biquad resonance;
  const Sweep fall{cutoffHz, 220, 0.05};
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    if (i % 16 == 0) {
      const double wobble = 1.0 + 0.35 * std::sin(2.0 * std::numbers::pi * 23.0 * t);
      resonance.Set(Kind::Lowpass, fall.At(t) * wobble, 6.0);
    }
    s[i] = resonance.Process(s[i]);
  }
  return s;
}

Sound StoneKnockCoin(Random& rng) {
  // A dull stone knock (low, quickly damped modes and grit), then the coin it gives.
  Sound s = Knock(rng, 0.15, {{360, 330, 10, 1.0f}, {870, 820, 12, 0.6f}, {1650, 1600, 10, 0.35f}});
  MixInto(s, Noise(rng, 0.06, Kind::Bandpass, {2600, 900, 0.02}, 1.2, {0.0005, 0.012}), 0.0, 0.3f);
  MixInto(s, Tone(Wave::Sine, 0.1, {210, 130, 0.02}, {0.001, 0.03}), 0.0, 0.7f);
  MixInto(s, CoinPing(2637, 0.38), 0.07, 0.45f);
  return s;
}

Sound WoodHit(Random& rng) {
  Sound s = WoodBody(rng, 0.28);
  MixInto(s, Noise(rng, 0.03, Kind::Highpass, {2500, 2500}, 0.8, {0.0005, 0.006}), 0.0, 0.4f);
  return s;
}

Sound GunShot(Random& rng) {
  // A bright crack, a blast of falling noise and a short low thump.
  Sound s = Noise(rng, 0.45, Kind::Lowpass, {7000, 350, 0.05}, 0.8, {0.0005, 0.07});
  MixInto(s, Noise(rng, 0.02, Kind::Highpass, {2000, 2000}, 0.7, {0.0002, 0.006}), 0.0, 0.9f);
  MixInto(s, Tone(Wave::Sine, 0.25, {160, 45, 0.04}, {0.001, 0.07}), 0.0, 0.9f);
  Saturate(s, 1.8f);
  FadeTail(s, 0.1);
  return s;
}

Sound SwordOnWood(Random& rng) {
  // A metallic clang (inharmonic partials) over the knock of the wood it strikes.
  Sound s = Ping(1180, 0.5, 0.12,
                 {{1.0, 1.0f}, {1.52, 0.7f, 0.8}, {2.14, 0.5f, 0.6}, {2.79, 0.35f, 0.5}, {3.93, 0.2f, 0.3}});
  Scale(s, 0.5f);
  MixInto(s, Noise(rng, 0.05, Kind::Highpass, {3000, 3000}, 0.8, {0.0005, 0.012}), 0.0, 0.5f);
  MixInto(s, WoodBody(rng, 0.2), 0.0, 0.8f);
  FadeTail(s, 0.1);
  return s;
}

Sound SoftThud(Random& rng) {
  Sound s = Tone(Wave::Sine, 0.28, {115, 50, 0.04}, {0.002, 0.07});
  MixInto(s, Noise(rng, 0.08, Kind::Lowpass, {400, 400}, 0.7, {0.001, 0.025}), 0.0, 0.6f);
  return s;
}

Sound SquelchHit(Random& rng) {
  Sound s = Squelch(rng, 0.3, 3200);
  MixInto(s, Tone(Wave::Sine, 0.12, {150, 60, 0.03}, {0.001, 0.04}), 0.0, 0.7f);
  MixInto(s, Noise(rng, 0.05, Kind::Bandpass, {1400, 700, 0.02}, 1.5, {0.0005, 0.015}), 0.0, 0.6f);
  return s;
}

Sound BombBoom(Random& rng) {
  // Blast, a sub-bass drop, a long low rumble and a little falling debris.
  Sound s = Noise(rng, 1.5, Kind::Lowpass, {4500, 110, 0.12}, 0.8, {0.002, 0.3});
  MixInto(s, Tone(Wave::Sine, 1.2, {95, 32, 0.15}, {0.003, 0.35}), 0.0, 1.1f);
  MixInto(s, Noise(rng, 1.5, Kind::Lowpass, {220, 160, 0.6}, 1.0, {0.06, 0.5}), 0.0, 1.2f);
  for (int i = 0; i < 7; ++i) {
    const double at = rng.Range(0.12f, 0.8f);
    Sound grit = Noise(rng, 0.04, Kind::Bandpass, {rng.Range(1200.0f, 3000.0f), 800, 0.02}, 2.0,
                       {0.0005, 0.01});
    MixInto(s, grit, at, 0.25f * static_cast<float>(1.0 - at));
  }
  Saturate(s, 2.0f);
  s.resize(SamplesFor(1.5));
  FadeTail(s, 0.4);
  return s;
}

}  // namespace sfxgen
