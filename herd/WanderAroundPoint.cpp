/*
 * Runs a small state machine on the physics step: IDLE waits for a scene time, then a direction
 * and a leg length are drawn, and the leg is travelled out and back before the next wait is
 * scheduled. Travel only counts distance and publishes Offset; nothing here moves the object
 * itself.
 */
#include "herd/WanderAroundPoint.h"

#include "engine/Random.h"
#include "engine/Time.h"

namespace {
constexpr float kMaxPause = 2;  // seconds between two excursions, at most
}  // namespace

void WanderAroundPoint::Describe(engine::FieldBuilder<WanderAroundPoint>& f) {
  f.State("_state", &WanderAroundPoint::_state)
      .State("_direction", &WanderAroundPoint::_direction)
      .State("_distanceTraveled", &WanderAroundPoint::_distanceTraveled)  // units
      .State("_travelDistance", &WanderAroundPoint::_travelDistance)      // units, one leg
      .Field("_minDistance", &WanderAroundPoint::_minDistance)
      .Field("_maxDistance", &WanderAroundPoint::_maxDistance)
      .Field("_speed", &WanderAroundPoint::_speed)                              // units per second
      .State("_timeToPickDirection", &WanderAroundPoint::_timeToPickDirection)  // scene time
      .State("Offset", &WanderAroundPoint::Offset);                             // units per physics step
}

void WanderAroundPoint::OnCreate() { ScheduleNextExcursion(); }

void WanderAroundPoint::ScheduleNextExcursion() {
  _timeToPickDirection = engine::Time::SceneTime() + engine::Random::Range(0.0f, kMaxPause);
}

// Makes at most one transition a step. The step that picks a direction does not travel yet, so
// Offset keeps its former value until the following step.
void WanderAroundPoint::OnPhysicsStep() {
  switch (_state) {
    case STATE::IDLE:
      if (engine::Time::SceneTime() >= _timeToPickDirection) {
        PickDirection();
        _state = STATE::MOVING_AWAY;
      }
      break;
    case STATE::MOVING_AWAY:
      if (Travel(false)) {
        // Only the count restarts; direction and leg length stay, so the way back mirrors the way
        // out.
        _distanceTraveled = 0;
        _state = STATE::MOVING_BACK;
      }
      break;
    case STATE::MOVING_BACK:
      if (Travel(true)) {
        _distanceTraveled = 0;
        ScheduleNextExcursion();
        _state = STATE::IDLE;
      }
      break;
  }
}

void WanderAroundPoint::PickDirection() {
  _direction = static_cast<DIRECTION>(engine::Random::Range(0, 4));
  _travelDistance = engine::Random::Range(_minDistance, _maxDistance);
  _distanceTraveled = 0;
}

bool WanderAroundPoint::Travel(bool back) {
  const float step = _speed * engine::Time::PhysicsStepTime();
  // The count grows on both legs; only the published step changes sign.
  _distanceTraveled += step;
  const float s = back ? -step : step;
  switch (_direction) {
    case DIRECTION::LEFT:
      Offset = {s, 0, 0};
      break;
    case DIRECTION::RIGHT:
      Offset = {-s, 0, 0};
      break;
    case DIRECTION::UP:
      Offset = {0, s, 0};
      break;
    case DIRECTION::DOWN:
      Offset = {0, -s, 0};
      break;
  }
  // The last step may overshoot, as it is not clamped: with steps of 0.01 a leg of 0.035 ends
  // after four, at 0.04.
  return _distanceTraveled >= _travelDistance;
}
