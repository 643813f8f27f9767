/*
 * Computes each sample from the current phase and only then advances it, so a new frequency bends
 * the wave without a jump.
 */
#include "tools/sfxgen/Oscillator.h"

#include <cmath>
#include <numbers>

#include "tools/sfxgen/Sound.h"

namespace sfxgen {
namespace {

// Correction around a unit step at phase 0, for a phase advancing dt per sample.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator::Next(double frequencyHz) {
  const double dt = std::fabs(frequencyHz) / kSampleRate;
  const double p = _phase;
  double y = 0.0;
  switch (_wave) {
    case Wave::Sine:
      y = std::sin(2.0 * std::numbers::pi * p);
      break;
    case Wave::Square:
      // The falling edge at half a cycle needs the opposite correction. At phase 0 the sum is 1 -
      // 1 = 0, the middle of the rising edge.
      y = (p < 0.5 ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(std::fmod(p + 0.5, 1.0), dt);
      break;
    case Wave::Saw:
      y = 2.0 * p - 1.0 - PolyBlep(p, dt);
      break;
  }
  _phase += dt;
  _phase -= std::floor(_phase);
  return static_cast<float>(y);
}

}  // namespace sfxgen
