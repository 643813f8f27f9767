/*
 * Adds, measures and shapes sample buffers, changing them in place. Peak and LoudestRms return 0
 * for an empty or silent sound, and Saturate and FinishEffect test for that before dividing.
 * FinishEffect chains the other helpers and applies a single gain last.
 */
#include "tools/sfxgen/Mix.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sfxgen {

void MixInto(Sound& dst, const Sound& src, double atSeconds, float gain) {
  const std::size_t at = SamplesFor(atSeconds);
  // New samples start at zero, so an empty dst works too: 50 samples added at 80 to a dst of 100
  // make it 130 long.
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void MixWrapped(Sound& loop, const Sound& src, std::size_t at, float gain) {
  if (loop.empty()) return;
  // Both a start past the end and a src longer than the loop wrap: in a loop of 10, four samples
  // from 8 land on 8, 9, 0 and 1.
  std::size_t j = at % loop.size();
  for (float v : src) {
    loop[j] += v * gain;
    if (++j == loop.size()) j = 0;
  }
}

void Scale(Sound& sound, float gain) {
  for (float& v : sound) v *= gain;
}

float Peak(const Sound& sound) {
  float peak = 0.0f;
  for (float v : sound) peak = std::max(peak, std::fabs(v));
  return peak;
}

float LoudestRms(const Sound& sound, double windowSeconds) {
  if (sound.empty()) return 0.0f;
  // At least one sample avoids dividing by zero; a sound shorter than the window is measured
  // whole.
  const std::size_t window = std::clamp<std::size_t>(SamplesFor(windowSeconds), 1, sound.size());
  double sum = 0.0;
  for (std::size_t i = 0; i < window; ++i) sum += double(sound[i]) * sound[i];
  double best = sum;
  for (std::size_t i = window; i < sound.size(); ++i) {
    // Slides the window by adding the newest square and dropping the oldest, rather than summing
    // again.
    sum += double(sound[i]) * sound[i] - double(sound[i - window]) * sound[i - window];
    best = std::max(best, sum);
  }
  return static_cast<float>(std::sqrt(std::max(best, 0.0) / window));
}

void Saturate(Sound& sound, float drive) {
  const float peak = Peak(sound);
  if (peak <= 0.0f) return;
  const float in = drive / peak;
  // Brings the peak back to 1. With a drive of 2.5, a sample at half the peak comes out near 0.86.
  const float out = 1.0f / std::tanh(drive);
  for (float& v : sound) v = std::tanh(v * in) * out;
}

void RemoveDc(Sound& sound) {
  // One-pole DC blocker: y = x - x' + r * y'.
  constexpr float r = 0.997f;
  float lastIn = 0.0f, lastOut = 0.0f;
  for (float& v : sound) {
    const float out = v - lastIn + r * lastOut;
    lastIn = v;
    lastOut = out;
    v = out;
  }
}

void FadeEdges(Sound& sound, double seconds) {
  // Half the length at most, so the two fades never overlap.
  const std::size_t n = std::min(SamplesFor(seconds), sound.size() / 2);
  for (std::size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    sound[i] *= g;
    sound[sound.size() - 1 - i] *= g;
  }
}

void FadeTail(Sound& sound, double seconds) {
  const std::size_t n = std::min(SamplesFor(seconds), sound.size());
  for (std::size_t i = 0; i < n; ++i) sound[sound.size() - 1 - i] *= static_cast<float>(i) / n;
}

void FinishEffect(Sound& sound) {
  RemoveDc(sound);
  // Fade first, so the level is measured on what will be heard (a fade can soften a click).
  FadeEdges(sound, kEffectFadeSeconds);
  const float rms = LoudestRms(sound, 0.05);
  const float peak = Peak(sound);
  // The smaller gain wins: an RMS of 0.11 asks for 2.0, but a peak of 0.9 allows only 0.99.
  if (rms > 0.0f && peak > 0.0f) Scale(sound, std::min(kEffectLoudness / rms, kEffectPeakLimit / peak));
}

}  // namespace sfxgen
