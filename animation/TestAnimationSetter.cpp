/*
 * Hooks logging callbacks onto up to two cell colliders at creation, unhooks them at destruction,
 * and copies a flag into an animator parameter every frame in between.
 */
#include "animation/TestAnimationSetter.h"

#include "engine/Log.h"

namespace Orvane::Animation {

void TestAnimationSetter::Describe(engine::FieldBuilder<TestAnimationSetter>& f) {
  f.Field("_animator", &TestAnimationSetter::_animator)
      .Field("_coll", &TestAnimationSetter::_coll)
      .Field("_coll2", &TestAnimationSetter::_coll2)
      .State("_attack", &TestAnimationSetter::_attack);
}

void TestAnimationSetter::Subscribe(Orvane::CellEngine::CellCollider* collider) {
  if (!collider) return;
  // The tokens are stored beside their collider because unsubscribing needs both.
  Subscription s;
  s.collider = collider;
  s.enter = collider->OnCellEnter.Subscribe([](engine::SceneObject* o) { engine::LogDebug("Enter " + o->Name()); });
  s.stay = collider->OnCellStay.Subscribe([](engine::SceneObject* o) { engine::LogDebug("Stay " + o->Name()); });
  _subscriptions.push_back(s);
}

void TestAnimationSetter::OnCreate() {
  Subscribe(_coll.Get());
  Subscribe(_coll2.Get());
}

void TestAnimationSetter::OnDestroyed() {
  // The collider reference is tested again here, as it may no longer hold an object by the time
  // this component is destroyed.
  for (auto& s : _subscriptions)
    if (s.collider) {
      s.collider->OnCellEnter.Unsubscribe(s.enter);
      s.collider->OnCellStay.Unsubscribe(s.stay);
    }
  _subscriptions.clear();
}

void TestAnimationSetter::OnFrame() {
  if (_animator) _animator->SetBool("attack", _attack);
}

}  // namespace Orvane::Animation
