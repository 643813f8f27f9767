/*
 * Routes effect requests by kind: the static entry point finds the live manager, which plays the
 * sound, queues the request in that kind's pool and logs it. OnFrame first builds the pools and
 * then drains their queues. The prefab and sound tables are indexed by the EFFECT value, so their
 * order must match the enum.
 */
#include "world/EffectManager.h"

#include "core/SoundManager.h"

const std::array<std::string, EffectManager::kKinds> EffectManager::_prefab = {
    "Prefabs/Coins", "Prefabs/ZombieDeath", "Prefabs/Bonetide/RockHit", "Prefabs/Bonetide/WoodHit",
    "Prefabs/Bonetide/ShieldDestroyed"};
const std::array<int, EffectManager::kKinds> EffectManager::kSounds = {kNoSound, kNoSound, 1, 2, 2};

void EffectManager::Describe(engine::FieldBuilder<EffectManager>& f) {
  f.State("_currentLoadIndex", &EffectManager::_currentLoadIndex)
      .State("_state", &EffectManager::_state)
      .State("_requestedEffects", &EffectManager::_requestedEffects)
      .State("_requestedPositions", &EffectManager::_requestedPositions);
}

void EffectManager::RequestSpawn(EFFECT effect, engine::Vec3 position, engine::SceneObject* parent) {
  if (EffectManager* manager = _instance.Get()) manager->Spawn(effect, position, parent);
}

void EffectManager::Spawn(EFFECT effect, engine::Vec3 position, engine::SceneObject* parent) {
  const int kind = static_cast<int>(effect);
  if (kind < 0 || kind >= kKinds) return;
  if (kSounds[static_cast<std::size_t>(kind)] != kNoSound)
    Orvane::Core::SoundManager::PlaySound(kSounds[static_cast<std::size_t>(kind)], false);
  // The list is empty before the first update and holds null pools while loading; either way the
  // request is dropped unlogged, though its sound has played.
  if (kind >= static_cast<int>(_effects.size()) || !_effects[static_cast<std::size_t>(kind)]) return;
  _effects[static_cast<std::size_t>(kind)]->RequestSpawn(position, parent);
  Record(effect, position);
}

const EffectPool* EffectManager::Pool(EFFECT effect) const {
  const auto kind = static_cast<std::size_t>(effect);
  return kind < _effects.size() ? _effects[kind].get() : nullptr;
}

void EffectManager::Record(EFFECT effect, engine::Vec3 position) {
  // Both lists drop and gain entries together, which keeps their indexes parallel.
  if (_requestedEffects.size() == kRequestLogSize) {
    _requestedEffects.erase(_requestedEffects.begin());
    _requestedPositions.erase(_requestedPositions.begin());
  }
  _requestedEffects.push_back(effect);
  _requestedPositions.push_back(position);
}

void EffectManager::OnFrame() {
  switch (_state) {
    case STATE::LIMBO:
      _instance = this;
      _effects.clear();
      _effects.resize(kKinds);
      _currentLoadIndex = 0;
      _state = STATE::LOADING;
      break;
    case STATE::LOADING: {
      auto pool = std::make_unique<EffectPool>(10, 10.0f);
      pool->Initialize(_prefab[static_cast<std::size_t>(_currentLoadIndex)]);
      _effects[static_cast<std::size_t>(_currentLoadIndex)] = std::move(pool);
      // With five kinds, the first update sets up, the next five load one pool each and the
      // seventh is the first to create effects; requests to pools loaded earlier wait until then.
      if (++_currentLoadIndex >= kKinds) _state = STATE::READY;
      break;
    }
    case STATE::READY:
      for (auto& pool : _effects)
        if (pool) pool->HanldeSpawnRequest();
      break;
  }
}

void EffectManager::OnDestroyed() {
  // Another manager may have registered itself since, and its registration must survive this one's
  // removal.
  if (_instance.Get() == this) _instance.Reset();
}
