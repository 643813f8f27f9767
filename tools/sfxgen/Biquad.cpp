/*
 * Derives second-order filter coefficients from a kind, a frequency and a q, then filters one
 * sample per Process call. Set leaves _z1 and _z2 alone, so a running sound keeps its history when
 * the coefficients change. Until Set is called, samples pass through unchanged.
 */
#include "tools/sfxgen/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sfxgen/Sound.h"

namespace sfxgen {

void Biquad::Set(Kind kind, double frequencyHz, double q) {
  const double f = std::clamp(frequencyHz, 10.0, 0.45 * kSampleRate);
  const double w = 2.0 * std::numbers::pi * f / kSampleRate;
  const double cosw = std::cos(w);
  // The floor on q prevents a division by zero.
  const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
  double b0 = 0.0, b1 = 0.0, b2 = 0.0;
  switch (kind) {
    case Kind::Lowpass:
      b0 = b2 = (1.0 - cosw) / 2.0;
      b1 = 1.0 - cosw;
      break;
    case Kind::Highpass:
      b0 = b2 = (1.0 + cosw) / 2.0;
      b1 = -(1.0 + cosw);
      break;
    case Kind::Bandpass:
      b0 = alpha;
      b2 = -alpha;
      break;
  }
  // Dividing by a0 here spares Process a division per sample.
  const double a0 = 1.0 + alpha;
  _b0 = b0 / a0;
  _b1 = b1 / a0;
  _b2 = b2 / a0;
  _a1 = -2.0 * cosw / a0;
  _a2 = (1.0 - alpha) / a0;
}

float Biquad::Process(float x) {
  // Transposed direct form II: two state values, stable under coefficient changes.
  const double y = _b0 * x + _z1;
  // This reads the previous _z2, so it must come before the next line overwrites it.
  _z1 = _b1 * x - _a1 * y + _z2;
  _z2 = _b2 * x - _a2 * y;
  return static_cast<float>(y);
}

}  // namespace sfxgen
