#pragma once
// An active period followed by a cool-down period, in scene time (so it pauses with the game).
// Requests (Init, ReInitialize, Go, Abort) are flags served by the next per-frame update, at most
// one transition per frame; each state change is reported through an event.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Reflection.h"

namespace Orvane::Core {

class CooldownTimer : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, IDLE = 1, ACTIVE = 2, COOLING_DOWN = 3 };

  static void Describe(engine::FieldBuilder<CooldownTimer>& f);

  void Init(float activeTime, float cooldownTime);
  void ReInitialize() { _initialize = true; }
  void Go() { _go = true; }
  void Abort() { _abort = true; }
  // Sets the flags of newState and raises its event at once; clocks and requests stay as they are.
  void SetState(STATE newState);
  STATE State() const { return _state; }

  void OnFrame() override;

  bool Ready = false;        // true in IDLE
  bool Active = false;       // true in ACTIVE
  bool CoolingDown = false;  // true in COOLING_DOWN
  engine::Event<> OnReady;   // entering IDLE
  engine::Event<> OnStart;   // entering ACTIVE
  engine::Event<> OnStop;    // entering COOLING_DOWN

 private:
  void UpdateLimbo();
  void UpdateIdle(float now);
  void UpdateActive(float now);
  void UpdateCoolingDown(float now);
  void MakeReady();
  void SetFlags(bool ready, bool active, bool coolingDown);

  STATE _state = STATE::LIMBO;
  float _activeTime = 4;      // seconds
  float _cooldownTime = 5;    // seconds
  float _timeToRevert = 0;    // scene time the active period ends
  float _timeToUnFreeze = 0;  // scene time the cool-down ends
  bool _initialize = false;
  bool _go = false;
  bool _abort = false;
};

}  // namespace Orvane::Core

BT_ENUM_NAMES(Orvane::Core::CooldownTimer::STATE, "LIMBO", "IDLE", "ACTIVE", "COOLING_DOWN");
