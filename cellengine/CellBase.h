#pragma once
// The physics body of every cell: a mass with bounds from which the rise, drop and fall speeds
// follow, a life state (awake or asleep) and a vertical state (pushed up, pushed down, left to
// fall). Callers post requests and a per-step displacement (Offset); each physics step moves
// the 2D body by the vertical state and the gravity mode: forces on a dynamic body (REAL) or
// speeds applied to the position (FAKE, OFF).
//
// A derived cell that has its own per-frame update calls CellBase::OnFrame first.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Math.h"
#include "engine/Reflection.h"
#include "engine/physics2d/Body2D.h"

namespace Orvane::CellEngine {

class CellBase : public engine::Component {
 public:
  enum class GRAVITY_MODE { REAL = 0, FAKE = 1, OFF = 2 };
  enum class STATE { LIMBO = 0, IDLE = 1, INERT = 2 };
  enum class VERTICAL_STATE { RISING = 0, FREE_FALLING = 1, DROPPING = 2 };

  static void Describe(engine::FieldBuilder<CellBase>& f);

  float RiseSpeedMax() const { return _riseSpeedMax; }
  float RiseSpeedMin() const { return _riseSpeedMin; }
  float RiseSpeedMass() const { return _riseSpeedMinMass; }
  float FallSpeedMax() const { return _fallSpeedMax; }
  float FallSpeedMin() const { return _fallSpeedMin; }
  float FallSpeedMass() const { return _fallSpeedMinMass; }
  float RiseSpeed() const { return _riseSpeed; }
  float DropSpeed() const { return _dropSpeed; }
  float FallSpeed() const { return _fallSpeed; }
  STATE State() const { return _state; }
  VERTICAL_STATE VerticalState() const { return _verticalState; }
  GRAVITY_MODE GravityMode() const { return _gravityMode; }
  float Mass() const { return _mass; }

  // Speed bounds; each is followed by the speed computation.
  void SetRiseProperties(float min, float max, float mass);
  void SetDropProperties(float min, float max, float mass);
  void SetFallProperties(float min, float max, float mass);
  // Recomputes the three current speeds from the mass.
  void SetSpeed();
  void SetPushUpForce(float pushForce) { _pushUpForce = pushForce; }
  // The body's drag in REAL mode; the other modes keep a drag of 0.
  void SetDrag(float drag);

  // Requests, served by the next per-frame update.
  void PushUp() { _pushUp = true; }
  void StopPushingUp() { _stopPushingUp = true; }
  void PushDown() { _pushDown = true; }
  void StopPushingDown() { _stopPushingDown = true; }
  void Sleep() { _sleep = true; }
  void WakeUp() { _wakeUp = true; }
  void ResetEvents();

  void OnFrame() override;
  void OnPhysicsStep() override;

  bool ImmediateControl = false;  // FAKE and OFF: rises (and OFF drops) move the position directly
  bool WakeOnStart = true;
  engine::Vec2 Offset;  // displacement added at every physics step; rewritten by the owner each frame
  int Group = 0;        // side of the cell: 1 the player's herd

 protected:
  GRAVITY_MODE _gravityMode = GRAVITY_MODE::REAL;
  STATE _state = STATE::LIMBO;
  VERTICAL_STATE _verticalState = VERTICAL_STATE::FREE_FALLING;
  bool _pushUp = false;
  bool _stopPushingUp = false;
  bool _pushDown = false;
  bool _stopPushingDown = false;
  bool _sleep = false;
  bool _wakeUp = false;
  bool _awake = false;
  engine::Ref<engine::Body2D> _body;
  float _mass = 100;
  float _minMass = 1;
  float _maxMass = 10000;
  float _pushUpForce = 4;
  float _pushDownForce = 0.2f;
  float _riseSpeed = 0.5f;
  float _riseSpeedMax = 3;
  float _riseSpeedMin = 0.1f;
  float _riseSpeedMinMass = 5000;
  float _dropSpeed = 0.5f;
  float _dropSpeedMax = 3;
  float _dropSpeedMin = 0.1f;
  float _dropSpeedMinMass = 5000;
  float _fallSpeed = 3;
  float _fallSpeedMax = 3;
  float _fallSpeedMin = 0.1f;
  float _fallSpeedMinMass = 5000;
  engine::Vec2 _pushForce;

 private:
  float SpeedFromMass(float max, float min, float threshold) const;
  void UpdateVerticalState();
  void WakeUpEffects();
  void SleepEffects();
  void PushWithForce(float force);
  void MoveObject(float dy);
};

}  // namespace Orvane::CellEngine

BT_ENUM_NAMES(Orvane::CellEngine::CellBase::GRAVITY_MODE, "REAL", "FAKE", "OFF");
BT_ENUM_NAMES(Orvane::CellEngine::CellBase::STATE, "LIMBO", "IDLE", "INERT");
BT_ENUM_NAMES(Orvane::CellEngine::CellBase::VERTICAL_STATE, "RISING", "FREE_FALLING", "DROPPING");
