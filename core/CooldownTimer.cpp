/*
 * Runs a timer through ready, active and cooling-down phases. OnFrame hands over to the update
 * method of the current state, which serves requests or compares scene time with an end time fixed
 * when the phase began. Each transition sets the flags, raises the event and changes _state last,
 * so a handler sees the new flags while State() still returns the old state, and a SetState call
 * made in a handler is overwritten.
 */
#include "core/CooldownTimer.h"

#include "engine/Time.h"

namespace Orvane::Core {

void CooldownTimer::Describe(engine::FieldBuilder<CooldownTimer>& f) {
  f.State("_state", &CooldownTimer::_state)
      .Field("_activeTime", &CooldownTimer::_activeTime)      // seconds
      .Field("_cooldownTime", &CooldownTimer::_cooldownTime)  // seconds
      .State("_timeToRevert", &CooldownTimer::_timeToRevert)  // scene time
      .State("_timeToUnFreeze", &CooldownTimer::_timeToUnFreeze)
      .State("_initialize", &CooldownTimer::_initialize)
      .State("_go", &CooldownTimer::_go)
      .State("_abort", &CooldownTimer::_abort)
      .State("Ready", &CooldownTimer::Ready)
      .State("Active", &CooldownTimer::Active)
      .State("CoolingDown", &CooldownTimer::CoolingDown);
}

// Called during a period, this cuts it short: the next update goes back to ready without raising
// OnStop or cooling down.
void CooldownTimer::Init(float activeTime, float cooldownTime) {
  _activeTime = activeTime;
  _cooldownTime = cooldownTime;
  _initialize = true;
}

void CooldownTimer::OnFrame() {
  const float now = engine::Time::SceneTime();
  switch (_state) {
    case STATE::LIMBO:
      UpdateLimbo();
      break;
    case STATE::IDLE:
      UpdateIdle(now);
      break;
    case STATE::ACTIVE:
      UpdateActive(now);
      break;
    case STATE::COOLING_DOWN:
      UpdateCoolingDown(now);
      break;
  }
}

// A Go() made before the first initialisation stays pending and starts a period a frame later.
void CooldownTimer::UpdateLimbo() {
  if (!_initialize) return;
  _initialize = false;
  SetFlags(true, false, false);
  OnReady.Raise();
  _state = STATE::IDLE;
}

void CooldownTimer::UpdateIdle(float now) {
  if (_initialize) {
    MakeReady();
  } else if (_go) {
    _go = false;
    SetFlags(false, true, false);
    // With the default times a period started at scene time 10 ends at the first frame at or after
    // 14.
    _timeToRevert = now + _activeTime;
    OnStart.Raise();
    _state = STATE::ACTIVE;
  }
}

void CooldownTimer::UpdateActive(float now) {
  if (_initialize) {
    MakeReady();
  } else if (_abort || now >= _timeToRevert) {
    _abort = false;
    SetFlags(false, false, true);
    // Counted from the frame that ends the period, not from _timeToRevert, so an abort or a late
    // frame shifts the cool-down with it.
    _timeToUnFreeze = now + _cooldownTime;
    OnStop.Raise();
    _state = STATE::COOLING_DOWN;
  }
}

void CooldownTimer::UpdateCoolingDown(float now) {
  if (_initialize || now >= _timeToUnFreeze) MakeReady();
}

// Drops a pending Go(), so a request made while active or cooling down does not carry over.
void CooldownTimer::MakeReady() {
  _initialize = false;
  _go = false;
  SetFlags(true, false, false);
  OnReady.Raise();
  _state = STATE::IDLE;
}

// No end time is set here, so a forced ACTIVE or COOLING_DOWN runs against the one left from
// before, which may have passed already.
void CooldownTimer::SetState(STATE newState) {
  switch (newState) {
    case STATE::LIMBO:
      SetFlags(false, false, false);
      break;
    case STATE::IDLE:
      SetFlags(true, false, false);
      OnReady.Raise();
      break;
    case STATE::ACTIVE:
      SetFlags(false, true, false);
      OnStart.Raise();
      break;
    case STATE::COOLING_DOWN:
      SetFlags(false, false, true);
      OnStop.Raise();
      break;
  }
  _state = newState;
}

void CooldownTimer::SetFlags(bool ready, bool active, bool coolingDown) {
  Ready = ready;
  Active = active;
  CoolingDown = coolingDown;
}

}  // namespace Orvane::Core
