#pragma once
// A scripted intro that runs on its own: trigger 0 starts the scene's animator, trigger 1 tells
// the game (which then stops the herd), and the scene's clip ends it through
// OnPirateTransformed. The other operations are event keys of the clips that move the actors.
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/anim/StateMachineAnimator.h"
#include "world/AnimationTrigger.h"
#include "world/ILevelAnimation.h"

class GenericIntroAnimation : public ILevelAnimation {
 public:
  enum class STATE { LIMBO = 0, STARTED = 1, TOLD_GAME = 2, DONE = 3 };

  static void Describe(engine::FieldBuilder<GenericIntroAnimation>& f);
  static void RegisterOperations();

  void StartAnimation() override {}
  void StopAnimation() override {}
  void Done() override {}
  void Skip() override {}
  void SetActive(bool activate) override;

  void OnTrigger(int triggerID);
  void OnPirateTransformed();
  void Pirate1Swim();
  void Pirate1Walk();
  void Priate1Stop();
  void StopZombieFromWalking();
  void Pirate2Run();
  void Pirate5Run();

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;
  STATE State() const { return _state; }

 private:
  static void SetBool(engine::Ref<engine::StateMachineAnimator>& animator, const char* name, bool value);

  std::vector<engine::Ref<AnimationTrigger>> _triggers;
  engine::Ref<engine::StateMachineAnimator> _doomedPirate;
  engine::Ref<engine::SceneObject> _zombie;
  engine::Ref<engine::StateMachineAnimator> _animator;
  engine::Ref<engine::StateMachineAnimator> _pirate2;
  engine::Ref<engine::StateMachineAnimator> _pirate5;
  engine::Ref<engine::SceneObject> _zombieSprite;
  bool _startAnimation = false;
  bool _letGameKnow = false;
  STATE _state = STATE::LIMBO;
  std::vector<engine::Event<int>::Token> _tokens;  // parallel to _triggers
};

BT_ENUM_NAMES(GenericIntroAnimation::STATE, "LIMBO", "STARTED", "TOLD_GAME", "DONE");
