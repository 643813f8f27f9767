#pragma once
// A fence whose animation runs at half the herd's rise speed: still while the herd has no cell.
// A fence inside a tile template cannot name the scene's player; it finds it on its first frame.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/anim/StateMachineAnimator.h"
#include "herd/Player.h"

class Fence : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<Fence>& f);
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  engine::Ref<Player> _player;
  engine::Ref<engine::StateMachineAnimator> _animator;
};
