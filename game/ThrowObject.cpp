/*
 * Moves an object along a line by a progress value that runs from 0 to 1, placing it first and
 * advancing the progress afterwards.
 */
#include "game/ThrowObject.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"

void ThrowObject::Describe(engine::FieldBuilder<ThrowObject>& f) {
  f.State("_start", &ThrowObject::_start)
      .State("_target", &ThrowObject::_target)
      .Field("_speed", &ThrowObject::_speed)  // fraction of the flight per second
      .State("_percentage", &ThrowObject::_percentage)
      .State("_go", &ThrowObject::_go);
}

void ThrowObject::Go(engine::Vec3 start, engine::Vec3 target) {
  _start = start;
  _target = target;
  _percentage = 0;
  _go = true;
}

void ThrowObject::OnFrame() {
  if (!_go) return;
  // A long frame can carry the progress past 1, say to 1.03; the clamp keeps the object from
  // overshooting.
  const float t = std::clamp(_percentage, 0.0f, 1.0f);
  Object().SetPosition(_start + (_target - _start) * t);
  if (_percentage >= 1) {
    _go = false;
    // Raised before Destroy, so listeners run first.
    OnArrived.Raise();
    engine::Destroy(&Object());
    return;
  }
  _percentage += _speed * engine::Time::FrameTime();
}
