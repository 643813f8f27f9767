#pragma once
// A fence whose animation runs at half the herd's rise speed: still while the herd has no cell.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/anim/StateMachineAnimator.h"
#include "herd/Player.h"

class Fence : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<Fence>& f);
  void OnFrame() override;

 private:
  engine::Ref<Player> _player;
  engine::Ref<engine::StateMachineAnimator> _animator;
};
