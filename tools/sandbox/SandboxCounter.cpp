/*
 * Keeps a tally and the latest name from another component's event, holding the token from
 * OnEnabled so that OnDisabled can end the subscription.
 */
#include "tools/sandbox/SandboxCounter.h"

#include "engine/SceneObject.h"
#include "tools/sandbox/SandboxSpawner.h"

void SandboxCounter::Describe(engine::FieldBuilder<SandboxCounter>& f) {
  f.Field("_spawner", &SandboxCounter::_spawner)
      .State("_count", &SandboxCounter::_count)
      .State("_lastSpawned", &SandboxCounter::_lastSpawned);
}

void SandboxCounter::OnEnabled() {
  if (!_spawner) return;
  // The handler captures this, so the subscription must not outlive the component.
  _subscription = _spawner->OnSpawned.Subscribe([this](engine::SceneObject* spawned) {
    ++_count;
    _lastSpawned = spawned->Name();
  });
}

void SandboxCounter::OnDisabled() {
  if (_spawner && _subscription) _spawner->OnSpawned.Unsubscribe(_subscription);
  // Zero stands for no subscription, so a repeated OnDisabled skips the unsubscribe.
  _subscription = 0;
}
