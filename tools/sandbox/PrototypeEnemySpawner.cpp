/*
 * Creates a random template at intervals of scene time while the shared scroll speed is above
 * zero, and counts those that were made.
 */
#include "tools/sandbox/PrototypeEnemySpawner.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "world/EnvironmentSettings.h"

void PrototypeEnemySpawner::Describe(engine::FieldBuilder<PrototypeEnemySpawner>& f) {
  f.Field("_templates", &PrototypeEnemySpawner::_templates)
      .Field("_interval", &PrototypeEnemySpawner::_interval)
      .Field("_minY", &PrototypeEnemySpawner::_minY)
      .Field("_maxY", &PrototypeEnemySpawner::_maxY)
      .Field("_timeToSpawn", &PrototypeEnemySpawner::_timeToSpawn)
      .State("_spawned", &PrototypeEnemySpawner::_spawned);
}

void PrototypeEnemySpawner::OnFrame() {
  if (EnvironmentSettings::Speed <= 0) return;
  const float now = engine::Time::SceneTime();
  if (now < _timeToSpawn || _templates.empty()) return;
  // Counted from now, not from the missed time: due at 10 but reached at 14, the next comes at
  // 15.5, so a halt brings no burst.
  _timeToSpawn = now + _interval;
  const engine::Vec3 at{Object().Position().x, engine::Random::Range(_minY, _maxY), 0};
  const auto& pick = _templates[engine::Random::Range(0, static_cast<int>(_templates.size()))];
  if (engine::Instantiate(pick.Get(), at)) ++_spawned;
}
