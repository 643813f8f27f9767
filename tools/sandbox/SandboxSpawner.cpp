/*
 * Creates objects at a steady interval of scene time and prepares each one before announcing it.
 * OnFirstFrame sets the first due time, and OnFrame moves it on with each attempt.
 */
#include "tools/sandbox/SandboxSpawner.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tools/sandbox/SandboxFollower.h"

void SandboxSpawner::Describe(engine::FieldBuilder<SandboxSpawner>& f) {
  f.Field("_template", &SandboxSpawner::_template)
      .Field("_interval", &SandboxSpawner::_interval)
      .Field("_lifetime", &SandboxSpawner::_lifetime)
      .Field("_offset", &SandboxSpawner::_offset)
      .State("_timeToSpawn", &SandboxSpawner::_timeToSpawn)
      .State("_spawned", &SandboxSpawner::_spawned);
}

void SandboxSpawner::OnFirstFrame() { _timeToSpawn = engine::Time::SceneTime() + _interval; }

void SandboxSpawner::OnFrame() {
  if (engine::Time::SceneTime() < _timeToSpawn) return;
  // Adding to the due time, not to the current time, keeps the rhythm. After a long frame, the
  // missed spawns follow one per frame. A failed spawn also uses up its turn.
  _timeToSpawn += _interval;
  const engine::Vec3 at = Object().Position() + engine::Vec3(_offset.x, _offset.y + engine::Random::Range(-1.0f, 1.0f));
  engine::SceneObject* spawned = engine::Instantiate(_template.Get(), at);
  if (!spawned) return;
  // The number is taken before it is raised, so the first object's name ends in 0.
  spawned->SetName(spawned->Name() + std::to_string(_spawned++));
  if (auto* follower = spawned->GetComponent<SandboxFollower>()) follower->SetTarget(&Object());
  engine::Destroy(spawned, _lifetime);
  // Raised last, so that listeners see the final name and the follower's target already set.
  OnSpawned.Raise(spawned);
}
