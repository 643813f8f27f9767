// Rewards and jingles: coins, pops and the arpeggio for reaching the target (the stingers for
// winning and losing are played by the band: Stingers.cpp).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "tools/sfxgen/Generators.h"
#include "tools/sfxgen/Mix.h"
#include "tools/sfxgen/Pitch.h"
#include "tools/sfxgen/Recipes.h"

namespace sfxgen {
namespace {

using Wave = Oscillator::Wave;
using Kind = Biquad::Kind;

struct JingleNote {
  int midi;
  double at;             // seconds from the start
  double length;         // seconds held before the release
  float gain = 1.0f;
  double bend = 0.0;     // semitones of glide over the held part
};

constexpr double kRelease = 0.08;

// A bright, rounded game tone: the wave plus a sine an octave below, with a little vibrato,
// softened by a low-pass.
Sound Jingle(std::initializer_list<JingleNote> notes, Wave wave, double cutoffHz) {
  Sound out;
  for (const JingleNote& n : notes) {
    Sound note(SamplesFor(n.length + kRelease));
    Oscillator lead(wave), sub(Wave::Sine);
    for (std::size_t i = 0; i < note.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double glide = n.bend * std::min(1.0, t / n.length);
      const double vibrato = 0.004 * std::sin(2.0 * std::numbers::pi * 6.0 * t) * std::min(1.0, t / 0.15);
      const double hz = MidiToHz(n.midi + glide) * (1.0 + vibrato);
      note[i] = (lead.Next(hz) + 0.4f * sub.Next(hz / 2.0)) * HeldAt(t, n.length, 0.006, kRelease);
    }
    MixInto(out, note, n.at, n.gain);
  }
  Filter(out, Kind::Lowpass, {cutoffHz, cutoffHz}, 0.7);
  return out;
}

}  // namespace

Sound CoinPing(double hz, double seconds) {
  return Ping(hz, seconds, seconds / 4.0,
              {{1.0, 1.0f}, {2.0, 0.25f, 0.5}, {2.76, 0.15f, 0.35}, {5.4, 0.08f, 0.2}});
}

Sound Coin(Random&) {
  Sound s = CoinPing(1976, 0.1);
  MixInto(s, CoinPing(2637, 0.42), 0.07);
  return s;
}

Sound CoinCascade(Random& rng) {
  // Coins tumbling onto a pile, bright pentatonic pings a little off the beat.
  constexpr double kNotes[] = {1760, 1976, 2217, 2637, 2960, 3520};
  Sound s;
  for (int i = 0; i < 11; ++i) {
    const double at = 0.05 * i + rng.Range(0.0f, 0.015f);
    const double hz = kNotes[rng.Next() % std::size(kNotes)];
    MixInto(s, CoinPing(hz, 0.25), at, 1.0f - 0.04f * i);
  }
  return s;
}

Sound PopPlusOne(Random&) {
  // A cork-like pop, then a two-note ding.
  Sound s = Tone(Wave::Sine, 0.07, {300, 1200, 0.015}, {0.001, 0.025});
  MixInto(s, Ping(1568, 0.25, 0.07, {{1.0, 1.0f}, {2.0, 0.2f, 0.5}}), 0.05, 0.5f);
  MixInto(s, Ping(2093, 0.3, 0.09, {{1.0, 1.0f}, {2.0, 0.2f, 0.5}}), 0.12, 0.5f);
  return s;
}

Sound TargetReached(Random&) {
  // A quick rising A-major arpeggio with a sparkle on top.
  Sound s = Jingle({{69, 0.0, 0.06}, {73, 0.07, 0.06}, {76, 0.14, 0.06}, {81, 0.21, 0.25}},
                   Wave::Square, 3500);
  MixInto(s, CoinPing(1760, 0.35), 0.28, 0.35f);
  return s;
}

}  // namespace sfxgen
