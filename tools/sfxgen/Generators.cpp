/*
 * Builds and filters whole sound buffers, taking time as sample index over kSampleRate. Tone,
 * Noise, Ping and Knock return new buffers that end in a taper; Formants returns one without it,
 * and Filter and Bell work in place. Noise and Knock draw from the caller's generator, so the
 * order of calls affects what each one gets.
 */
#include "tools/sfxgen/Generators.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace sfxgen {
namespace {
// Swept filters recompute their coefficients this often (samples).
constexpr std::size_t kFilterStep = 16;
// Every generated piece ends with a short fade, so that cutting it off never clicks.
constexpr double kTaperSeconds = 0.002;

void TaperEnd(Sound& sound) {
  // The limit keeps a sound shorter than the fade from being indexed before its start.
  const std::size_t n = std::min(SamplesFor(kTaperSeconds), sound.size());
  // Counts back from the end, so the very last sample is multiplied by 0.
  for (std::size_t i = 0; i < n; ++i) sound[sound.size() - 1 - i] *= static_cast<float>(i) / n;
}

}  // namespace

double Sweep::At(double t) const {
  if (tau <= 0.0 || from == to) return from;
  // At t = 0 this gives from. For 800 to 200 Hz, after one tau the exponent is about 0.37 and the
  // pitch about 333 Hz. Both frequencies need to be above zero.
  return to * std::pow(from / to, std::exp(-t / tau));
}

Sound Tone(Oscillator::Wave wave, double seconds, Sweep pitch, Shape shape) {
  // Zero depth makes the wobble factor exactly 1, which leaves a plain tone.
  return VibratoTone(wave, seconds, pitch, 0.0, 0.0, shape);
}

Sound VibratoTone(Oscillator::Wave wave, double seconds, Sweep pitch, double rateHz, double depth,
                  Shape shape) {
  Sound out(SamplesFor(seconds));
  Oscillator osc(wave);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // A depth of 0.05 swings a 440 Hz pitch between 418 and 462 Hz.
    const double wobble = 1.0 + depth * std::sin(2.0 * std::numbers::pi * rateHz * t);
    out[i] = osc.Next(pitch.At(t) * wobble) * ShapeAt(shape, t);
  }
  TaperEnd(out);
  return out;
}

void Filter(Sound& sound, Biquad::Kind kind, Sweep frequency, double q) {
  Biquad filter;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    // Index 0 passes this test, so the filter is set before its first sample.
    if (i % kFilterStep == 0) filter.Set(kind, frequency.At(static_cast<double>(i) / kSampleRate), q);
    sound[i] = filter.Process(sound[i]);
  }
}

void Bell(Sound& sound, double peakAt) {
  const double length = SecondsOf(sound);
  for (std::size_t i = 0; i < sound.size(); ++i)
    sound[i] *= BellAt(static_cast<double>(i) / kSampleRate, peakAt, length);
}

Sound Noise(Random& rng, double seconds, Biquad::Kind kind, Sweep frequency, double q, Shape shape) {
  Sound out(SamplesFor(seconds));
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = rng.Bipolar() * ShapeAt(shape, static_cast<double>(i) / kSampleRate);
  // The envelope is applied before the filter, so the filter can ring on past it; the taper comes
  // afterwards to bring the end to zero.
  Filter(out, kind, frequency, q);
  TaperEnd(out);
  return out;
}

Sound Ping(double hz, double seconds, double decay, std::initializer_list<Partial> partials) {
  // A 1 ms onset keeps the strike bright without a broadband click.
  constexpr double kOnset = 0.001;
  Sound out(SamplesFor(seconds));
  for (const Partial& p : partials) {
    const double w = 2.0 * std::numbers::pi * hz * p.ratio / kSampleRate;
    // A constant factor per sample gives an exponential decay without calling exp in the loop.
    // With decay 0.1 and scale 0.5, the level falls to 1/e after 0.05 s.
    const double fall = std::exp(-1.0 / (decay * p.decayScale * kSampleRate));
    double level = p.amplitude;
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] += static_cast<float>(level * std::sin(w * static_cast<double>(i)));
      level *= fall;
    }
  }
  // The huge decay time keeps the level practically flat after the onset.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] *= ShapeAt({kOnset, 1e9}, static_cast<double>(i) / kSampleRate);
  TaperEnd(out);
  return out;
}

Sound Formants(const Sound& source, std::initializer_list<Formant> formants) {
  Sound out(source.size());
  const double length = std::max<double>(1.0, static_cast<double>(source.size()));
  for (const Formant& f : formants) {
    // Each band starts with its own clean filter state and reads the source, not the sum, so the
    // bands run in parallel and their order in the list hardly matters.
    Biquad band;
    for (std::size_t i = 0; i < source.size(); ++i) {
      if (i % kFilterStep == 0)
        band.Set(Biquad::Kind::Bandpass, f.fromHz + (f.toHz - f.fromHz) * (i / length), f.q);
      out[i] += band.Process(source[i]) * f.gain;
    }
  }
  return out;
}

Sound Knock(Random& rng, double seconds, std::initializer_list<Formant> modes) {
  // A 2 ms noise click rings each resonator; its q sets how long that mode sounds, and each
  // mode peaks at its gain whatever its q.
  Sound click(SamplesFor(seconds));
  const std::size_t clickLength = std::min(click.size(), SamplesFor(0.002));
  for (std::size_t i = 0; i < clickLength; ++i)
    click[i] = rng.Bipolar() * (1.0f - static_cast<float>(i) / clickLength);
  Sound out(click.size());
  for (const Formant& mode : modes) {
    // Rendered at gain 1 so that the peak can be measured before the mode's own gain is applied.
    Sound ring = Formants(click, {{mode.fromHz, mode.toHz, mode.q, 1.0f}});
    float peak = 0.0f;
    for (float v : ring) peak = std::max(peak, std::fabs(v));
    // A silent ring, such as one from an empty buffer, would otherwise cause a division by zero.
    if (peak <= 0.0f) continue;
    // A ring that peaks at 0.25 in a mode of gain 0.6 is scaled by 2.4, so it peaks at 0.6.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += ring[i] * mode.gain / peak;
  }
  TaperEnd(out);
  return out;
}

}  // namespace sfxgen
