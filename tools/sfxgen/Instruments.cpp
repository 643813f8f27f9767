/*
 * Renders single notes and drum hits as sample buffers for music. The pitched voices step a phase,
 * counted in cycles, by hz / kSampleRate per sample, read a waveform at it and scale that by an
 * envelope and the velocity. Their buffers last the note plus its release, so the envelope can
 * fall to silence before the samples end. The percussion instead shapes tones and noise from the
 * shared generators.
 */
#include "tools/sfxgen/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sfxgen/Envelope.h"
#include "tools/sfxgen/Generators.h"
#include "tools/sfxgen/Wavetable.h"

namespace sfxgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

const Wavetable& ReedTable() {
  // Built on the first call and reused by later notes, so the table is not computed again for each
  // one.
  static const Wavetable table({1.0f, 0.55f, 0.4f, 0.26f, 0.18f, 0.12f, 0.08f, 0.05f, 0.03f});
  return table;
}

const Wavetable& SoftReedTable() {
  static const Wavetable table({1.0f, 0.45f, 0.22f, 0.12f, 0.06f});
  return table;
}

const Wavetable& BassTable() {
  static const Wavetable table({1.0f, 0.5f, 0.22f, 0.1f, 0.04f});
  return table;
}

}  // namespace

Sound Accordion(double hz, double seconds, float velocity) {
  constexpr double kAttack = 0.02, kRelease = 0.09;
  Sound out(SamplesFor(seconds + kRelease));
  const Wavetable& reed = ReedTable();
  double a = 0.0, b = 0.37;  // the second reed starts out of phase
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The level swings between 0.94 and 1, 5.5 times a second.
    const float tremolo = static_cast<float>(1.0 - 0.06 * (0.5 + 0.5 * std::sin(kTwoPi * 5.5 * t)));
    out[i] = 0.5f * (reed.At(a) + reed.At(b)) * tremolo * HeldAt(t, seconds, kAttack, kRelease) * velocity;
    a += hz / kSampleRate;
    // The second reed is tuned 0.25% sharp: at 440 Hz it sounds at 441.1 Hz, and the pair beats
    // about once a second.
    b += hz * 1.0025 / kSampleRate;
  }
  return out;
}

Sound Whistle(Random& rng, double hz, double seconds, float velocity) {
  constexpr double kAttack = 0.03, kRelease = 0.07;
  Sound out(SamplesFor(seconds + kRelease));
  // The noise is made as long as out, so breath[i] below stays in range, and kSteady leaves its
  // level to the note's own envelope.
  Sound breath = Noise(rng, SecondsOf(out), Biquad::Kind::Bandpass, {hz * 2.0, hz * 2.0}, 2.0, kSteady);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Vibrato is absent for the first 0.12 s and grows to its full 0.6% of the pitch by 0.27 s, so
    // short notes stay straight.
    const double vibrato = 0.006 * std::sin(kTwoPi * 5.0 * t) * std::clamp((t - 0.12) / 0.15, 0.0, 1.0);
    const float tone = static_cast<float>(std::sin(kTwoPi * phase) + 0.12 * std::sin(2.0 * kTwoPi * phase));
    out[i] = (tone + 0.08f * breath[i]) * HeldAt(t, seconds, kAttack, kRelease) * velocity;
    phase += hz * (1.0 + vibrato) / kSampleRate;
    // Dropping whole cycles changes neither sine, as both repeat after one cycle, and keeps the
    // phase small for precision.
    phase -= std::floor(phase);
  }
  return out;
}

Sound Bass(double hz, double seconds, float velocity) {
  constexpr double kRelease = 0.06;
  Sound out(SamplesFor(seconds + kRelease));
  const Wavetable& table = BassTable();
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // A pluck, but rising over 12 ms: a faster start on a low string is heard as a click.
    const float pluck = ShapeAt({0.012, 0.45}, t) * HeldAt(t, seconds, 0.012, kRelease);
    out[i] = table.At(phase) * pluck * velocity;
    phase += hz / kSampleRate;
  }
  return out;
}

Sound ChordReed(double hz, double seconds, float velocity) {
  constexpr double kAttack = 0.012, kRelease = 0.07;
  Sound out(SamplesFor(seconds + kRelease));
  const Wavetable& reed = SoftReedTable();
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] = reed.At(phase) * HeldAt(t, seconds, kAttack, kRelease) * velocity;
    phase += hz / kSampleRate;
  }
  return out;
}

Sound FrameDrum(Random& rng, bool accent, float velocity) {
  // An accent rings longer and starts lower, at 125 Hz instead of 150; loudness comes from
  // velocity alone.
  const double decay = accent ? 0.14 : 0.09;
  // The skin's slap rises over 4 ms: soft enough not to click on every beat.
  Sound out = Tone(Oscillator::Wave::Sine, 0.45, {accent ? 125.0 : 150.0, 62, 0.03}, {0.004, decay});
  Sound skin = Noise(rng, 0.05, Biquad::Kind::Lowpass, {900, 900}, 0.7, {0.004, 0.015});
  // The loop runs over the 0.05 s skin noise, which fits within the 0.45 s tone.
  for (std::size_t i = 0; i < skin.size(); ++i) out[i] += 0.35f * skin[i];
  for (float& v : out) v *= velocity;
  return out;
}

Sound Shaker(Random& rng, float velocity) {
  Sound out = Noise(rng, 0.07, Biquad::Kind::Highpass, {6500, 6500}, 0.7, {0.004, 0.018});
  for (float& v : out) v *= velocity;
  return out;
}

}  // namespace sfxgen
