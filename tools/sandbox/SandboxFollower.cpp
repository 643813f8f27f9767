/*
 * Steps towards a target at a fixed speed, and sets a flag, which is not cleared here, when the
 * target is absent.
 */
#include "tools/sandbox/SandboxFollower.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

void SandboxFollower::Describe(engine::FieldBuilder<SandboxFollower>& f) {
  f.Field("_target", &SandboxFollower::_target)
      .Field("_speed", &SandboxFollower::_speed)
      .State("_lostTarget", &SandboxFollower::_lostTarget);
}

void SandboxFollower::OnFrame() {
  if (!_target) {
    _lostTarget = true;
    return;
  }
  const engine::Vec3 toTarget = _target->Position() - Object().Position();
  const float step = _speed * engine::Time::FrameTime();
  // Stopping within one step avoids overshoot: at 0.5 units per second and a 0.02 s frame, it
  // rests once 0.01 away.
  if (toTarget.Length() > step) Object().Translate(toTarget.Normalized() * step, engine::Space::World);
}
