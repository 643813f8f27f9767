#include "world/Fence.h"

void Fence::Describe(engine::FieldBuilder<Fence>& f) {
  f.Field("_player", &Fence::_player).Field("_animator", &Fence::_animator);
}

void Fence::OnFrame() {
  engine::StateMachineAnimator* animator = _animator.Get();
  if (!animator) return;
  Player* player = _player.Get();
  animator->SetSpeed(player ? player->GetSpeed() * 0.5f : 0);
}
