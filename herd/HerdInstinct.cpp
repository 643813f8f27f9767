/*
 * Closes a share of the gap between a zombie and its place on each physics step, then cuts the
 * result axis by axis. SetTarget only stores the goal, so a change shows at the next step.
 * OnPhysicsStep reads the goal and the wander offset, and writes its result to Offset without
 * moving the object itself.
 */
#include "herd/HerdInstinct.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"

void HerdInstinct::Describe(engine::FieldBuilder<HerdInstinct>& f) {
  f.State("_target", &HerdInstinct::_target)
      .Field("_body", &HerdInstinct::_body)
      .Field("_wander", &HerdInstinct::_wander)
      .Field("_speed", &HerdInstinct::_speed)    // per second
      .Field("_offset", &HerdInstinct::_offset)  // units
      .State("_newPos", &HerdInstinct::_newPos)
      .State("_wanderOffset", &HerdInstinct::_wanderOffset)
      .State("Offset", &HerdInstinct::Offset)  // units per physics step
      .Field("_maxStepForward", &HerdInstinct::_maxStepForward)
      .Field("_maxStepBackward", &HerdInstinct::_maxStepBackward);
}

void HerdInstinct::SetTarget(engine::SceneObject* target, float xOffset, float yOffset) {
  _target = target;
  _offset = {xOffset, yOffset, 0};
}

void HerdInstinct::OnPhysicsStep() {
  if (!_wander) _wander = Object().GetComponent<WanderAroundPoint>();
  if (const WanderAroundPoint* wander = _wander.Get()) _wanderOffset = wander->Offset;

  const engine::Vec3 p = Object().Position();
  // The upper clamp keeps a fast zombie from overshooting its place: at _speed 1 and a step of
  // 0.02 s, 2% of the gap is closed.
  const float t = std::clamp(_speed * engine::Time::PhysicsStepTime(), 0.0f, 1.0f);
  engine::Vec3 aim;
  engine::Vec2 base;
  if (const engine::SceneObject* target = _target.Get()) {
    aim = target->Position() + _offset;
    base = _wanderOffset.xy();
  } else {
    aim = {_offset.x, p.y, p.z};  // the leader steers its x only, without jitter
  }
  _newPos = p + (aim - p) * t;

  const engine::Vec3 d = _newPos - p;
  // With the default caps, a wish of -0.1 in x becomes -0.025, while +0.1 becomes only +0.01.
  if (d.x < 0 && -d.x > _maxStepForward) _newPos.x = p.x - _maxStepForward;
  if (d.x >= 0 && d.x > _maxStepBackward) _newPos.x = p.x + _maxStepBackward;
  if (std::fabs(d.y) > _maxStepForward) _newPos.y = p.y + std::copysign(_maxStepForward, d.y);

  // The wander offset joins after the caps, so they do not limit it.
  Offset = base + engine::Vec2{_newPos.x - p.x, _newPos.y - p.y};
}
