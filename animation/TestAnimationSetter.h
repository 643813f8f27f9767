#pragma once
// Debug component: logs the cells that enter and stay in two cell colliders and drives the
// "attack" parameter of a state-machine animator from a checkbox.
#include "cellengine/CellCollider.h"
#include "engine/Component.h"
#include "engine/Reflection.h"
#include "engine/anim/StateMachineAnimator.h"

namespace Orvane::Animation {

class TestAnimationSetter : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<TestAnimationSetter>& f);
  void OnCreate() override;
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  void Subscribe(Orvane::CellEngine::CellCollider* collider);

  engine::Ref<engine::StateMachineAnimator> _animator;
  engine::Ref<Orvane::CellEngine::CellCollider> _coll;
  engine::Ref<Orvane::CellEngine::CellCollider> _coll2;
  bool _attack = false;
  struct Subscription {
    engine::Ref<Orvane::CellEngine::CellCollider> collider;
    engine::Event<engine::SceneObject*>::Token enter = 0, stay = 0;
  };
  std::vector<Subscription> _subscriptions;
};

}  // namespace Orvane::Animation
