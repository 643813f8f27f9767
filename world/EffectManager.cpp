#include "world/EffectManager.h"

void EffectManager::Describe(engine::FieldBuilder<EffectManager>& f) {
  f.State("_requestedEffects", &EffectManager::_requestedEffects)
      .State("_requestedPositions", &EffectManager::_requestedPositions);
}

void EffectManager::RequestSpawn(EFFECT effect, engine::Vec3 position, engine::SceneObject* parent) {
  if (EffectManager* manager = _instance.Get()) manager->Spawn(effect, position, parent);
}

void EffectManager::Spawn(EFFECT effect, engine::Vec3 position, engine::SceneObject* /*parent*/) {
  _requestedEffects.push_back(effect);
  _requestedPositions.push_back(position);
}

void EffectManager::OnFirstFrame() { _instance = this; }

void EffectManager::OnDestroyed() {
  if (_instance.Get() == this) _instance.Reset();
}
