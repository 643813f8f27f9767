/*
 * Advances position, rotation and distance by frame time, then wraps the position just reached.
 * The distance comes from the velocity, so the wrap's jump is not counted.
 */
#include "tools/sandbox/SandboxMover.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

void SandboxMover::Describe(engine::FieldBuilder<SandboxMover>& f) {
  f.Field("_velocity", &SandboxMover::_velocity)
      .Field("_wrapMinX", &SandboxMover::_wrapMinX)
      .Field("_wrapMaxX", &SandboxMover::_wrapMaxX)
      .Field("_spin", &SandboxMover::_spin)
      .State("_travelled", &SandboxMover::_travelled)
      .State("_wraps", &SandboxMover::_wraps);
}

void SandboxMover::OnFrame() {
  const float dt = engine::Time::FrameTime();
  engine::SceneObject& o = Object();
  o.Translate(engine::Vec3(_velocity * dt), engine::Space::World);
  o.Rotate(_spin * dt);
  _travelled += _velocity.Length() * dt;
  engine::Vec3 p = o.Position();
  const float width = _wrapMaxX - _wrapMinX;
  // A range of zero or negative width turns wrapping off.
  if (width > 0 && (p.x > _wrapMaxX || p.x < _wrapMinX)) {
    // Shifting by the width keeps the overshoot: in the range -8 to 8, an x of 8.3 becomes -7.7.
    p.x = p.x > _wrapMaxX ? p.x - width : p.x + width;
    o.SetPosition(p);
    ++_wraps;
  }
}
