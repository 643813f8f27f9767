/*
 * Queues spawn requests and turns them into objects tracked by a fixed ring of references.
 * Initialize must run first: without a template or slots, queued requests are used up and create
 * nothing.
 */
#include "world/EffectPool.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

void EffectPool::Initialize(const std::string& prefabPath) {
  _prefab = engine::Resources::Load<engine::Template>(prefabPath);
  _effects.assign(static_cast<std::size_t>(MaxEffects > 0 ? MaxEffects : 0), {});
  _currentEffect = 0;
}

void EffectPool::RequestSpawn(engine::Vec3 position, engine::SceneObject* parent) {
  if (!_spawnRequest) _spawnRequest.emplace();
  _spawnRequest->emplace_back(position, parent);
}

void EffectPool::HanldeSpawnRequest() {
  if (!_spawnRequest) return;
  // Taken out before spawning, so a request made while these are being created waits for the next
  // call instead of changing the list being walked.
  std::vector<SpawnRequest> requests = std::move(*_spawnRequest);
  _spawnRequest->clear();
  for (const SpawnRequest& request : requests) SpawnEffect(request);
}

void EffectPool::SpawnEffect(const SpawnRequest& request) {
  if (_effects.empty() || !_prefab) return;
  engine::Ref<engine::SceneObject>& slot = _effects[static_cast<std::size_t>(_currentEffect)];
  if (engine::SceneObject* old = slot.Get()) engine::Destroy(old);
  engine::SceneObject* effect = _prefab->Instantiate(request.Position);
  slot = effect;
  if (effect) {
    if (engine::SceneObject* parent = request.Parent.Get()) effect->SetParent(parent);
    if (MaxLifeTime > 0) engine::Destroy(effect, MaxLifeTime);
  }
  // Moves on even when no object was created; with 10 slots, index 9 is followed by 0.
  _currentEffect = (_currentEffect + 1) % static_cast<int>(_effects.size());
}

int EffectPool::LiveEffects() const {
  int live = 0;
  for (const auto& effect : _effects)
    if (effect && !effect->IsDestroyed()) ++live;
  return live;
}
