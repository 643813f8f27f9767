#pragma once
// Sandbox: counts the spawner's OnSpawned events; subscribes when enabled, unsubscribes when
// disabled or destroyed.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Reflection.h"

class SandboxSpawner;

class SandboxCounter : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<SandboxCounter>& f);
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Ref<SandboxSpawner> _spawner;
  engine::Event<engine::SceneObject*>::Token _subscription = 0;
  int _count = 0;
  std::string _lastSpawned;
};
