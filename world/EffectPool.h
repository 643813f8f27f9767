#pragma once
// The live objects of one effect kind, used as a ring: the spawn after MaxEffects destroys the
// oldest one still alive, and every object is destroyed MaxLifeTime seconds after its creation.
// Requests queue until the manager's next update creates them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace engine {
class SceneObject;
}

class EffectPool {
 public:
  struct SpawnRequest {
    SpawnRequest(engine::Vec3 pos, engine::SceneObject* parent) : Position(pos), Parent(parent) {}
    engine::Vec3 Position;
    engine::Ref<engine::SceneObject> Parent;
  };

  EffectPool(int maxEffects = 10, float maxLifeTime = 10) : MaxEffects(maxEffects), MaxLifeTime(maxLifeTime) {}

  // Loads the template (none when the path holds no object) and empties the ring.
  void Initialize(const std::string& prefabPath);
  void RequestSpawn(engine::Vec3 position, engine::SceneObject* parent);
  // Creates the queued requests, oldest first.
  void HanldeSpawnRequest();
  void SpawnEffect(const SpawnRequest& request);

  int LiveEffects() const;
  std::size_t QueuedRequests() const { return _spawnRequest ? _spawnRequest->size() : 0; }
  bool HasTemplate() const { return _prefab != nullptr; }

  int MaxEffects = 10;
  float MaxLifeTime = 10;  // seconds; 0 or less: never

 private:
  std::shared_ptr<const engine::Template> _prefab;
  std::vector<engine::Ref<engine::SceneObject>> _effects;
  int _currentEffect = 0;
  std::optional<std::vector<SpawnRequest>> _spawnRequest;
};
