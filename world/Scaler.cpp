/*
 * Runs a fraction from 0 to 1 each frame and blends the object's local scale between two vectors,
 * swapping direction at the end.
 */
#include "world/Scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"

void Scaler::Describe(engine::FieldBuilder<Scaler>& f) {
  f.State("_scaleUp", &Scaler::_scaleUp)
      .State("_scale", &Scaler::_scale)
      .State("_percentage", &Scaler::_percentage)  // 0 to 1 of the current half pulse
      .Field("_max", &Scaler::_max)
      .Field("_min", &Scaler::_min);
}

engine::Vec3 Scaler::Slerp(engine::Vec3 a, engine::Vec3 b, float t) {
  const float la = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  const float lb = std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z);
  // A zero vector has no direction to turn, so the blend is plain linear.
  if (la <= 0 || lb <= 0) return a + (b - a) * t;
  const engine::Vec3 ua = a * (1 / la), ub = b * (1 / lb);
  const float dot = std::clamp(ua.x * ub.x + ua.y * ub.y + ua.z * ub.z, -1.0f, 1.0f);
  const float angle = std::acos(dot);
  const float length = la + (lb - la) * t;
  // Parallel vectors would divide by a sine near 0; the default scales take this path, giving
  // 1.375 per axis at t 0.5.
  if (angle < 1e-5f) return ua * length;
  const float s = std::sin(angle);
  const engine::Vec3 dir = ua * (std::sin((1 - t) * angle) / s) + ub * (std::sin(t * angle) / s);
  return dir * length;
}

void Scaler::OnFrame() {
  _percentage += engine::Time::UnscaledFrameTime() * 1.5f;
  if (_percentage > 1) {
    // The swapped blend starts at the end just reached, so the scale does not jump.
    _percentage = 0;
    _scaleUp = !_scaleUp;
  }
  _scale = _scaleUp ? Slerp(_min, _max, _percentage) : Slerp(_max, _min, _percentage);
  Object().SetLocalScale(_scale);
}
