/*
 * Fixes a deadline on the first frame and requests destruction on the first later frame that
 * reaches it.
 */
#include "world/SelfDestruct.h"

#include "engine/Time.h"
#include "engine/World.h"

void SelfDestruct::Describe(engine::FieldBuilder<SelfDestruct>& f) {
  f.Field("TimeToLive", &SelfDestruct::TimeToLive)  // seconds
      .State("_state", &SelfDestruct::_state)
      .State("_timeToDie", &SelfDestruct::_timeToDie);
}

void SelfDestruct::OnFrame() {
  const float now = engine::Time::SceneTime();
  switch (_state) {
    case STATE::LIMBO:
      _timeToDie = now + TimeToLive;
      _state = STATE::WAITING;
      break;
    case STATE::WAITING:
      if (now < _timeToDie) break;
      // The state changes before the call, so any further frame cannot request destruction again.
      _state = STATE::DESTROYED;
      engine::Destroy(&Object());
      break;
    case STATE::DESTROYED:
      break;
  }
}
