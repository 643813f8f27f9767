/*
 * Looks up the player once if none was assigned, taking the first one found under the world's
 * roots, then sets the animator's speed from it every frame.
 */
#include "world/Fence.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

void Fence::Describe(engine::FieldBuilder<Fence>& f) {
  f.Field("_player", &Fence::_player).Field("_animator", &Fence::_animator);
}

void Fence::OnFirstFrame() {
  if (_player) return;
  if (engine::World* world = Object().OwnerWorld())
    for (engine::SceneObject* root : world->Roots())
      if (Player* player = root->GetComponentInChildren<Player>()) {
        _player = player;
        return;
      }
}

void Fence::OnFrame() {
  engine::StateMachineAnimator* animator = _animator.Get();
  if (!animator) return;
  Player* player = _player.Get();
  // A player speed of 2 gives 1.
  animator->SetSpeed(player ? player->GetSpeed() * 0.5f : 0);
}
