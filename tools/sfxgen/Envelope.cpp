#include "tools/sfxgen/Envelope.h"

#include <cmath>
#include <numbers>

namespace sfxgen {

float ShapeAt(const Shape& shape, double t) {
  if (t < 0.0) return 0.0f;
  // With an attack of 0 this branch is never taken, which avoids dividing by zero.
  if (t < shape.attack) return static_cast<float>(t / shape.attack);
  return static_cast<float>(std::exp(-(t - shape.attack) / shape.decay));
}

float HeldAt(double t, double length, double attack, double release) {
  if (t < 0.0) return 0.0f;
  // The rise is a raised-cosine curve: it leaves silence with no corner, so a note starts without a click.
  double level = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
  if (t > length) level *= 1.0 - (t - length) / release;
  return level > 0.0 ? static_cast<float>(level) : 0.0f;
}

float BellAt(double t, double peakAt, double length) {
  if (t <= 0.0 || t >= length) return 0.0f;
  const double x = t < peakAt ? t / peakAt : 1.0 - (t - peakAt) / (length - peakAt);
  return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
}

}  // namespace sfxgen
