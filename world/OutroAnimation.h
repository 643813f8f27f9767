#pragma once
// The end of a level: when the herd reaches its trigger the scene's clip plays, and its event
// keys make the last pirate run and then swim away.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateMachineAnimator.h"

class OutroAnimation : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<OutroAnimation>& f);
  static void RegisterOperations();

  void Run();
  void Swim();
  void OnOverlapBegin2D(engine::Collider2D& other) override;

 private:
  engine::Ref<engine::StateMachineAnimator> _pirate;
  engine::Ref<engine::ClipPlayer> _animation;
};
