/*
 * Follows a target vertically with a small state machine that runs once per physics step. The step
 * refreshes the stored target position, measures the gap to this object, then either waits inside
 * the dead zone or calls Track. Track moves the object within _minY and _maxY, which
 * RecalculateVerticalBorders rewrites when it is called.
 */
#include "world/KeepTargetInView.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {
constexpr float kBorderDepth = 10;  // depth in front of the camera at which the view edge is measured
}  // namespace

void KeepTargetInView::Describe(engine::FieldBuilder<KeepTargetInView>& f) {
  f.Field("_camera", &KeepTargetInView::_camera)
      .Field("_target", &KeepTargetInView::_target)
      .State("_targetPos", &KeepTargetInView::_targetPos)
      .Field("_top", &KeepTargetInView::_top)
      .Field("_bottom", &KeepTargetInView::_bottom)
      .Field("_maxY", &KeepTargetInView::_maxY)    // highest camera y
      .Field("_minY", &KeepTargetInView::_minY)    // lowest camera y
      .Field("_lag", &KeepTargetInView::_lag)      // units of dead zone above and below the camera
      .Field("_speed", &KeepTargetInView::_speed)  // tracking gain per second
      .State("TargetX", &KeepTargetInView::TargetX)
      .Field("_offsetX", &KeepTargetInView::_offsetX)
      .State("_state", &KeepTargetInView::_state);
}

void KeepTargetInView::OnPhysicsStep() {
  if (const engine::SceneObject* target = _target.Get()) {
    const engine::Vec3 p = target->Position();
    _targetPos = {TargetX + p.x - _offsetX, p.y, p.z};
  } else {
    // Without a target the position falls back to the origin, so the camera heads for y 0 once
    // that lies outside the dead zone.
    _targetPos = {};
  }
  const float gap = _targetPos.y - Object().Position().y;
  switch (_state) {
    case STATE::LIMBO:
      _state = STATE::IDLE;
      break;
    case STATE::IDLE:
      if (gap > _lag)
        _state = STATE::TRACKING_UP;
      else if (gap < -_lag)
        _state = STATE::TRACKING_DOWN;
      break;
    case STATE::TRACKING_UP:
      // Tracking ends on a change of sign, not on re-entering the dead zone: with _lag 1, a gap of
      // 1.5 starts it and a gap of 0.2 still continues it.
      if (gap < 0)
        _state = STATE::IDLE;
      else
        Track(false);
      break;
    case STATE::TRACKING_DOWN:
      if (gap > 0)
        _state = STATE::IDLE;
      else
        Track(true);
      break;
  }
}

void KeepTargetInView::Track(bool down) {
  engine::SceneObject& camera = Object();
  const float cy = camera.Position().y;
  // The step shrinks with the gap: a gap of 2 at _speed 1 and a physics step of 0.02 s moves 0.04.
  const float step = std::fabs(_targetPos.y - cy) * _speed * engine::Time::PhysicsStepTime();
  if (down) {
    // A step that would reach the border is dropped whole, not shortened.
    if (cy - step > _minY) camera.Translate({0, -step, 0}, engine::Space::World);
  } else {
    if (cy + step < _maxY) camera.Translate({0, step, 0}, engine::Space::World);
  }
}

void KeepTargetInView::RecalculateVerticalBorders() {
  const engine::Camera* camera = _camera.Get();
  if (!camera) return;
  const float h = camera->ViewportToWorld({0, 1, kBorderDepth}).y;
  if (const engine::SceneObject* top = _top.Get()) _maxY = top->Position().y - h;
  if (const engine::SceneObject* bottom = _bottom.Get()) _minY = bottom->Position().y + h;
}
