/*
 * Carries an object along with the scroll until it passes an end x, then destroys it. Go arms it,
 * a physics step places it on its tile, and from then on it shifts by the shared Distance, either
 * through the scroller's Move or in its own step.
 */
#include "world/EnvironmentObject.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "world/EnvironmentSettings.h"

void EnvironmentObject::Describe(engine::FieldBuilder<EnvironmentObject>& f) {
  f.State("_state", &EnvironmentObject::_state)
      .State("_sync", &EnvironmentObject::_sync)
      .State("_go", &EnvironmentObject::_go)
      .State("_endOfTheWorldX", &EnvironmentObject::_endOfTheWorldX)  // world x
      .Field("_autoMove", &EnvironmentObject::_autoMove);             // moves itself each physics step
}

void EnvironmentObject::Go(engine::SceneObject* syncObject, float endOfTheWorldX, engine::Color backgroundColor) {
  _go = true;
  _sync = syncObject;
  _endOfTheWorldX = endOfTheWorldX;
  _renderers.clear();
  for (engine::SpriteRenderer* renderer : Object().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    renderer->SetColor(backgroundColor);
    _renderers.emplace_back(renderer);
  }
}

bool EnvironmentObject::Move() {
  // Repeats the answer for an object already removed, without moving or destroying it again.
  if (_state == STATE::DESTROYED) return true;
  return MoveAndCheckEnd();
}

void EnvironmentObject::OnPhysicsStep() {
  switch (_state) {
    case STATE::LIMBO:
      _state = STATE::IDLE;
      break;
    case STATE::IDLE:
      if (!_go) break;
      _go = false;
      // A tile that is gone by now leaves the object where it was created.
      if (const engine::SceneObject* sync = _sync.Get()) Object().SetPosition(sync->Position());
      _state = STATE::MOVING;
      break;
    case STATE::MOVING:
      if (_autoMove) MoveAndCheckEnd();
      break;
    case STATE::DESTROYED:
      break;
  }
}

bool EnvironmentObject::MoveAndCheckEnd() {
  // Distance covers a whole physics step, so an object moved both by Move and by _autoMove would
  // travel twice as far.
  Object().Translate({EnvironmentSettings::Distance, 0, 0}, engine::Space::World);
  if (Object().Position().x <= _endOfTheWorldX) return false;
  _state = STATE::DESTROYED;
  engine::Destroy(&Object());
  return true;
}
