#pragma once
// Sandbox: keeps a reference to another object and drifts towards it; the reference reads
// absent once that object is destroyed.
#include "engine/Component.h"
#include "engine/Reflection.h"

class SandboxFollower : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<SandboxFollower>& f);
  void SetTarget(engine::SceneObject* target) { _target = target; }
  void OnFrame() override;

 private:
  engine::Ref<engine::SceneObject> _target;
  float _speed = 0.5f;  // units per second
  bool _lostTarget = false;
};
