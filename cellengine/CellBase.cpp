/*
 * Moves a cell's 2D body up and down. The per-frame update turns posted requests into changes of
 * the life state and the vertical state; the physics step then reads both states and moves the
 * body by a force, by a shift of the object, or by a shift handed to the body. The speeds it uses
 * are stored values, recomputed on waking and when bounds are set, so a change of mass needs
 * another SetSpeed call to show.
 */
#include "cellengine/CellBase.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Orvane::CellEngine {
namespace {
constexpr float kRealGravityScale = 0.1f;  // REAL cells fall under a tenth of the world's gravity
}  // namespace

void CellBase::Describe(engine::FieldBuilder<CellBase>& f) {
  f.Field("_gravityMode", &CellBase::_gravityMode)
      .State("_state", &CellBase::_state)
      .State("_verticalState", &CellBase::_verticalState)
      .Field("ImmediateControl", &CellBase::ImmediateControl)
      .State("_pushUp", &CellBase::_pushUp)
      .State("_stopPushingUp", &CellBase::_stopPushingUp)
      .State("_pushDown", &CellBase::_pushDown)
      .State("_stopPushingDown", &CellBase::_stopPushingDown)
      .State("_sleep", &CellBase::_sleep)
      .State("_wakeUp", &CellBase::_wakeUp)
      .Field("WakeOnStart", &CellBase::WakeOnStart)
      .State("_awake", &CellBase::_awake)
      .Field("_body", &CellBase::_body)
      .Field("_mass", &CellBase::_mass)  // game units, not the body's kilograms
      .Field("_minMass", &CellBase::_minMass)
      .Field("_maxMass", &CellBase::_maxMass)
      .Field("_pushUpForce", &CellBase::_pushUpForce)  // newtons, REAL mode
      .Field("_pushDownForce", &CellBase::_pushDownForce)
      .Field("_riseSpeed", &CellBase::_riseSpeed)  // units per second
      .Field("_riseSpeedMax", &CellBase::_riseSpeedMax)
      .Field("_riseSpeedMin", &CellBase::_riseSpeedMin)
      .Field("_riseSpeedMinMass", &CellBase::_riseSpeedMinMass)
      .Field("_dropSpeed", &CellBase::_dropSpeed)
      .Field("_dropSpeedMax", &CellBase::_dropSpeedMax)
      .Field("_dropSpeedMin", &CellBase::_dropSpeedMin)
      .Field("_dropSpeedMinMass", &CellBase::_dropSpeedMinMass)
      .Field("_fallSpeed", &CellBase::_fallSpeed)
      .Field("_fallSpeedMax", &CellBase::_fallSpeedMax)
      .Field("_fallSpeedMin", &CellBase::_fallSpeedMin)
      .Field("_fallSpeedMinMass", &CellBase::_fallSpeedMinMass)
      .Field("_pushForce", &CellBase::_pushForce)
      .State("Offset", &CellBase::Offset)  // units per physics step
      .Field("Group", &CellBase::Group);
}

// Linear from max at mass 0 down to min at the threshold. The numerator is the mass itself, so
// the minimum is reached _minMass units below the threshold. Written from min upwards so that
// f = 1 gives the minimum exactly.
float CellBase::SpeedFromMass(float max, float min, float threshold) const {
  const float span = threshold - _minMass;
  // The span test keeps a threshold at or below _minMass from dividing by zero or giving a
  // negative fraction; such a cell gets the minimum. With the default bounds, mass 100 gives f =
  // 100 / 4999, about 0.02, and a speed of 0.1 + 0.98 * 2.9, about 2.94.
  const float f = _mass >= threshold || span <= 0 ? 1.0f : _mass / span;
  return min + (1 - f) * (max - min);
}

void CellBase::SetSpeed() {
  _riseSpeed = SpeedFromMass(_riseSpeedMax, _riseSpeedMin, _riseSpeedMinMass);
  _dropSpeed = SpeedFromMass(_dropSpeedMax, _dropSpeedMin, _dropSpeedMinMass);
  _fallSpeed = SpeedFromMass(_fallSpeedMax, _fallSpeedMin, _fallSpeedMinMass);
}

// Takes min before max, the reverse of SpeedFromMass. Like the drop and fall setters it recomputes
// at once, so new bounds apply without waiting for a wake-up.
void CellBase::SetRiseProperties(float min, float max, float mass) {
  _riseSpeedMin = min;
  _riseSpeedMax = max;
  _riseSpeedMinMass = mass;
  SetSpeed();
}

void CellBase::SetDropProperties(float min, float max, float mass) {
  _dropSpeedMin = min;
  _dropSpeedMax = max;
  _dropSpeedMinMass = mass;
  SetSpeed();
}

void CellBase::SetFallProperties(float min, float max, float mass) {
  _fallSpeedMin = min;
  _fallSpeedMax = max;
  _fallSpeedMinMass = mass;
  SetSpeed();
}

// The drag goes straight to the body and is not kept here, so a call made while there is no body
// has no effect.
void CellBase::SetDrag(float drag) {
  if (engine::Body2D* body = _body.Get()) body->SetDrag(_gravityMode == GRAVITY_MODE::REAL ? drag : 0.0f);
}

// Leaves _pushDown and _stopPushingDown as they are.
void CellBase::ResetEvents() {
  _pushUp = false;
  _stopPushingUp = false;
  _sleep = false;
  _wakeUp = false;
}

// A change of life state uses up the frame, so vertical requests are first looked at one frame
// after waking.
void CellBase::OnFrame() {
  switch (_state) {
    case STATE::LIMBO:
      // A missing body is only reported: the other uses of _body check for null, so the states
      // still run and direct moves still shift the object.
      if (!_body) engine::LogOnce("CellBase: " + Object().Path() + " has no body to move");
      if (WakeOnStart) {
        _awake = true;
        WakeUpEffects();
        _state = STATE::IDLE;
      } else {
        SleepEffects();
        _state = STATE::INERT;
      }
      break;
    case STATE::IDLE:
      // Sleep wins over vertical requests posted in the same frame; those stay pending.
      if (_sleep) {
        _sleep = false;
        SleepEffects();
        _state = STATE::INERT;
      } else {
        UpdateVerticalState();
      }
      break;
    case STATE::INERT:
      // Push-down requests survive the sleep; the others are dropped.
      if (_wakeUp) {
        _awake = true;
        // Also drops a Sleep() posted while inert, which would otherwise put the cell back to
        // sleep a frame later.
        ResetEvents();
        WakeUpEffects();
        _state = STATE::IDLE;
      }
      break;
  }
}

// At most one transition a frame; only the consumed request is cleared.
void CellBase::UpdateVerticalState() {
  switch (_verticalState) {
    case VERTICAL_STATE::RISING:
      // The opposite push is tested before the stop request, so with both posted a rising cell
      // goes straight to dropping, without a frame of free fall.
      if (_pushDown) {
        _pushDown = false;
        _verticalState = VERTICAL_STATE::DROPPING;
      } else if (_stopPushingUp) {
        _stopPushingUp = false;
        _verticalState = VERTICAL_STATE::FREE_FALLING;
      }
      break;
    case VERTICAL_STATE::FREE_FALLING:
      // With both pushes posted the cell rises first, and the push down left pending turns it to
      // dropping a frame later.
      if (_pushUp) {
        _pushUp = false;
        _verticalState = VERTICAL_STATE::RISING;
      } else if (_pushDown) {
        _pushDown = false;
        _verticalState = VERTICAL_STATE::DROPPING;
      }
      break;
    case VERTICAL_STATE::DROPPING:
      if (_pushUp) {
        _pushUp = false;
        _verticalState = VERTICAL_STATE::RISING;
      } else if (_stopPushingDown) {
        _stopPushingDown = false;
        _verticalState = VERTICAL_STATE::FREE_FALLING;
      }
      break;
  }
}

// The vertical state is left as it was.
void CellBase::WakeUpEffects() {
  if (engine::Body2D* body = _body.Get()) {
    body->SetKinematic(false);
    // Only REAL leaves falling to the physics engine; the other modes switch gravity off so that
    // it does not add to their own speeds.
    body->SetGravityScale(_gravityMode == GRAVITY_MODE::REAL ? kRealGravityScale : 0.0f);
  }
  SetSpeed();
}

// A kinematic body is not moved by gravity or forces, so a sleeping cell is not pulled down.
void CellBase::SleepEffects() {
  _awake = false;
  if (engine::Body2D* body = _body.Get()) body->SetKinematic(true);
}

void CellBase::OnPhysicsStep() {
  // Offset is ignored too while the cell is in limbo or inert.
  if (_state != STATE::IDLE) return;
  const float dt = engine::Time::PhysicsStepTime();
  const bool real = _gravityMode == GRAVITY_MODE::REAL;
  const bool fake = _gravityMode == GRAVITY_MODE::FAKE;
  // Holds the part of the move that goes through the body alone; it stays 0 when a force or a
  // direct move does the work.
  float dy = 0;
  switch (_verticalState) {
    case VERTICAL_STATE::RISING:
      if (real)
        PushWithForce(_pushUpForce);
      else if (ImmediateControl)
        MoveObject(_riseSpeed * dt);
      else
        dy = _riseSpeed * dt;
      break;
    case VERTICAL_STATE::FREE_FALLING:
      // REAL falls by the body's gravity and OFF does not fall at all, so only FAKE needs a move
      // here.
      if (fake) MoveObject(-_fallSpeed * dt);
      break;
    case VERTICAL_STATE::DROPPING:
      // In FAKE the drop adds to the fall and ignores ImmediateControl: with speeds of 3 and 0.5
      // and a step of 0.02 s the cell moves 3.5 * 0.02 = 0.07 units down.
      if (real)
        PushWithForce(-_pushDownForce);
      else if (fake)
        MoveObject(-(_fallSpeed + _dropSpeed) * dt);
      else if (ImmediateControl)
        MoveObject(-_dropSpeed * dt);
      else
        dy = -_dropSpeed * dt;
      break;
  }
  // The object's position already holds any direct move of this step; the body follows it.
  if (engine::Body2D* body = _body.Get()) body->MovePosition(Object().Position().xy() + engine::Vec2{0, dy} + Offset);
}

// Adds the force for one physics step; a push lasts because the vertical state calls this again at
// each step.
void CellBase::PushWithForce(float force) {
  _pushForce = {0, force};
  if (engine::Body2D* body = _body.Get()) body->AddForce(_pushForce);
}

// World space keeps the move vertical even when the cell is rotated.
void CellBase::MoveObject(float dy) { Object().Translate({0, dy, 0}, engine::Space::World); }

}  // namespace Orvane::CellEngine
