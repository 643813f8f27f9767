/*
 * Polls the tap area once a frame and repeats Push or Stop on the player, without looking for
 * edges.
 */
#include "herd/PlayerController.h"

#include "herd/Player.h"

void PlayerController::Describe(engine::FieldBuilder<PlayerController>& f) {
  f.Field("_tapArea", &PlayerController::_tapArea).Field("_player", &PlayerController::_player);
}

bool PlayerController::IsDown() const {
  const Orvane::UI::Touch* area = _tapArea.Get();
  // A missing area reads as not pressed, so the player gets Stop.
  return area && area->IsDown();
}

void PlayerController::OnFrame() {
  Player* player = _player.Get();
  if (!player) return;
  if (IsDown())
    player->Push(true);
  else
    player->Stop();
}
