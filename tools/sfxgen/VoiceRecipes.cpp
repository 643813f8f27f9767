// Voices: grunts, cries and animal calls. A buzzing source (saw waves, noise) through vowel
// formants gives a voice-like colour without any recording.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sfxgen/Generators.h"
#include "tools/sfxgen/Mix.h"
#include "tools/sfxgen/Recipes.h"

namespace sfxgen {
namespace {

using Wave = Oscillator::Wave;
using Kind = Biquad::Kind;

// Amplitude flutter at rateHz of the given depth: the rasp of a growl.
void Growl(Sound& sound, double rateHz, float depth) {
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    sound[i] *= 1.0f - depth * static_cast<float>(0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * rateHz * t));
  }
}

// A cluck: a square chirp whose pitch rises and falls over its length, through a beak-like
// resonance.
Sound Chirp(Random& rng, double seconds, double lowHz, double highHz) {
  Sound s(SamplesFor(seconds));
  Oscillator osc(Wave::Square);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double arc = std::sin(std::numbers::pi * std::min(1.0, t / (seconds * 0.8)));
    s[i] = osc.Next(lowHz + (highHz - lowHz) * arc) + 0.3f * rng.Bipolar();
  }
  Filter(s, Kind::Bandpass, {1900, 1900}, 1.2);
  Bell(s, seconds * 0.2);
  return s;
}

}  // namespace

Sound EnemyGrunt(Random& rng) {
  Sound source = Tone(Wave::Saw, 0.3, {130, 88, 0.15}, kSteady);
  MixInto(source, Noise(rng, 0.3, Kind::Lowpass, {3000, 3000}, 0.7, kSteady), 0.0, 0.35f);
  Sound s = Formants(source, {{650, 520, 5, 1.0f}, {1100, 900, 6, 0.7f}, {2500, 2400, 8, 0.25f}});
  Growl(s, 24.0, 0.3f);
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] *= ShapeAt({0.02, 0.11}, static_cast<double>(i) / kSampleRate);
  Saturate(s, 2.0f);
  return s;
}

Sound PirateArgh(Random& rng) {
  // "Aaargh": a falling buzz and breath noise through an open "ah" that closes at the end.
  constexpr double kSeconds = 0.5;
  Sound source = VibratoTone(Wave::Saw, kSeconds, {215, 145, 0.25}, 6.0, 0.02, kSteady);
  MixInto(source, Noise(rng, kSeconds, Kind::Lowpass, {5000, 5000}, 0.7, kSteady), 0.0, 0.8f);
  Sound s = Formants(source, {{820, 600, 6, 1.0f}, {1250, 950, 7, 0.8f}, {2600, 2500, 9, 0.3f}});
  Growl(s, 29.0, 0.45f);
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] *= ShapeAt({0.03, 0.2}, static_cast<double>(i) / kSampleRate);
  Saturate(s, 2.5f);
  FadeTail(s, 0.1);
  return s;
}

Sound ZombieGroan(Random& rng) {
  // "Uuurgh": a low, wavering buzz through a dark "oh" sliding to "uh".
  constexpr double kSeconds = 0.8;
  Sound source = VibratoTone(Wave::Saw, kSeconds, {98, 68, 0.5}, 5.0, 0.03, kSteady);
  MixInto(source, Noise(rng, kSeconds, Kind::Lowpass, {2500, 2500}, 0.7, kSteady), 0.0, 0.3f);
  Sound s = Formants(source, {{480, 560, 5, 1.0f}, {850, 1050, 6, 0.6f}, {2400, 2400, 8, 0.15f}});
  Growl(s, 7.0, 0.35f);
  Bell(s, 0.22);
  Saturate(s, 1.5f);
  return s;
}

Sound ZombieRises(Random& rng) {
  // A new zombie gets up: a short groan that climbs ("uh-UH!"), then a bright two-note ding
  // that says the herd grew.
  constexpr double kSeconds = 0.32;
  Sound source = VibratoTone(Wave::Saw, kSeconds, {85, 150, 0.12}, 6.0, 0.02, kSteady);
  MixInto(source, Noise(rng, kSeconds, Kind::Lowpass, {2200, 2200}, 0.7, kSteady), 0.0, 0.2f);
  Sound s = Formants(source, {{520, 700, 5, 1.0f}, {900, 1250, 6, 0.6f}});
  Bell(s, 0.2);
  Saturate(s, 1.3f);
  MixInto(s, CoinPing(1319, 0.22), 0.2, 0.35f);
  MixInto(s, CoinPing(1760, 0.3), 0.28, 0.35f);
  return s;
}

Sound ChickenCluck(Random& rng) {
  // "Buk, buk, bagawk": two short chirps and a longer squawk.
  Sound s = Chirp(rng, 0.06, 700, 1150);
  MixInto(s, Chirp(rng, 0.06, 760, 1250), 0.1);
  MixInto(s, Chirp(rng, 0.2, 650, 1450), 0.22);
  return s;
}

Sound BerserkerRoar(Random& rng) {
  // Two detuned low buzzes, a sub-octave and noise through a wide "aw", growled and driven.
  constexpr double kSeconds = 0.8;
  Sound source = Tone(Wave::Saw, kSeconds, {86, 120, 0.12}, kSteady);
  MixInto(source, Tone(Wave::Saw, kSeconds, {90, 116, 0.14}, kSteady), 0.0, 0.8f);
  MixInto(source, Tone(Wave::Square, kSeconds, {43, 60, 0.12}, kSteady), 0.0, 0.4f);
  MixInto(source, Noise(rng, kSeconds, Kind::Lowpass, {4000, 4000}, 0.7, kSteady), 0.0, 0.9f);
  Sound s = Formants(source, {{700, 560, 4, 1.0f}, {1150, 850, 5, 0.8f}, {2500, 2300, 6, 0.35f}});
  Growl(s, 33.0, 0.5f);
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] *= ShapeAt({0.05, 0.4}, static_cast<double>(i) / kSampleRate);
  Saturate(s, 3.0f);
  FadeTail(s, 0.15);
  return s;
}

}  // namespace sfxgen
