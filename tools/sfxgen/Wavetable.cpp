/*
 * Sums sines into one stored cycle, then reads it back at a phase in cycles. The constructor adds
 * one entry past the cycle, a copy of the first, and At relies on it to interpolate after the last
 * point without a wrap test.
 */
#include "tools/sfxgen/Wavetable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {
namespace {
constexpr int kTableSize = 2048;
}

Wavetable::Wavetable(std::initializer_list<float> harmonics) : _table(kTableSize + 1, 0.0f) {
  for (int i = 0; i < kTableSize; ++i) {
    const double phase = 2.0 * std::numbers::pi * i / kTableSize;
    double sum = 0.0;
    int n = 1;
    for (float amplitude : harmonics) sum += amplitude * std::sin(n++ * phase);
    _table[i] = static_cast<float>(sum);
  }
  float peak = 0.0f;
  for (float v : _table) peak = std::max(peak, std::fabs(v));
  // An empty or all-zero list stays silent instead of dividing by zero.
  if (peak > 0.0f)
    for (float& v : _table) v /= peak;
  _table[kTableSize] = _table[0];  // guard sample for interpolation
}

float Wavetable::At(double phase) const {
  const double pos = (phase - std::floor(phase)) * kTableSize;
  // A tiny negative phase can round to exactly 1 after the wrap, giving pos 2048; the cap then
  // yields index 2047 and fraction 1, which reads the guard sample.
  const int i = std::min(static_cast<int>(pos), kTableSize - 1);
  const float frac = static_cast<float>(pos - i);
  return _table[i] + (_table[i + 1] - _table[i]) * frac;
}

}  // namespace sfxgen
