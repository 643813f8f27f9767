#pragma once
// A scripted intro that the game starts: its trigger raises OnStart for every 2D collider that
// enters, StartAnimation creates the zombie figure and starts the actors, and the clip's last
// event key calls Done, which hands the start graphic over to the level and raises OnDone.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/anim/StateMachineAnimator.h"
#include "world/ILevelAnimation.h"

namespace Orvane::Animation {
class SpriteAnimator;
}

class AnimatorSetter : public ILevelAnimation {
 public:
  static void Describe(engine::FieldBuilder<AnimatorSetter>& f);
  static void RegisterOperations();

  void StartAnimation() override;
  void StopAnimation() override;
  void Done() override;
  void Skip() override { EndAnimation(); }
  void SetActive(bool activate) override;
  void EndAnimation();

  void StopPirate5();
  void StopZombie();
  void StartRunning();

  void OnOverlapBegin2D(engine::Collider2D& other) override;

 private:
  static void SetBool(engine::Ref<engine::StateMachineAnimator>& animator, const char* name, bool value);

  engine::Ref<engine::StateMachineAnimator> _introAnimation;
  engine::Ref<engine::StateMachineAnimator> _pirate5;
  engine::Ref<engine::StateMachineAnimator> _pirate1;
  engine::Ref<engine::StateMachineAnimator> _duck;
  engine::Ref<engine::SceneObject> _zombie;
  engine::Ref<engine::SceneObject> _zombieSprite;
  engine::Ref<Orvane::Animation::SpriteAnimator> _zombieAnimator;
  engine::Ref<engine::SceneObject> _zombieStartGraphic;
};
