/*
 * Shows a steering hint until the player first steers, then remembers that in the settings so
 * later runs skip it. OnFrame drives the states: LIMBO sets up, WAITING holds until the game is
 * IDLE, SHOWING animates the arrows and watches the input, and DONE does nothing more.
 */
#include "game/SteerHint.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"

void SteerHint::Describe(engine::FieldBuilder<SteerHint>& f) {
  f.Field("_game", &SteerHint::_game)
      .Field("_hint", &SteerHint::_hint)
      .Field("_arrowUp", &SteerHint::_arrowUp)
      .Field("_arrowDown", &SteerHint::_arrowDown)
      .Field("_bob", &SteerHint::_bob)  // world units
      .State("_state", &SteerHint::_state);
}

void SteerHint::OnFrame() {
  const Game* game = _game.Get();
  switch (_state) {
    case STATE::LIMBO:
      // The resting heights must be read before Bob first moves the arrows, as it places them
      // relative to these.
      if (const engine::SceneObject* up = _arrowUp.Get()) _arrowUpY = up->LocalPosition().y;
      if (const engine::SceneObject* down = _arrowDown.Get()) _arrowDownY = down->LocalPosition().y;
      Show(false);
      _state = engine::Settings::GetInt(STEERED_KEY, 0) ? STATE::DONE : STATE::WAITING;
      break;
    case STATE::WAITING:
      if (!game || game->State() != Game::STATE::IDLE) break;
      Show(true);
      _state = STATE::SHOWING;
      break;
    case STATE::SHOWING:
      if (!game) break;
      // Tested before the play state, so steering that Game reports ends the hint even while it is
      // hidden.
      if (game->UpHeld() || game->DownHeld()) {
        engine::Settings::SetInt(STEERED_KEY, 1);
        Show(false);
        _state = STATE::DONE;
        break;
      }
      // Out of play (paused, the level's end) the hint steps aside and comes back after.
      Show(game->State() == Game::STATE::IDLE);
      Bob(engine::Time::SceneTime());
      break;
    case STATE::DONE:
      break;
  }
}

void SteerHint::Show(bool shown) {
  // Called every frame while SHOWING, so SetActive runs only on a real change.
  if (engine::SceneObject* hint = _hint.Get(); hint && hint->ActiveSelf() != shown) hint->SetActive(shown);
}

void SteerHint::Bob(float now) {
  // One swing lasts 2π/6, about 1.05 seconds. The offset is added to the resting height, not the
  // current one, so it never accumulates; the opposite signs move the arrows apart and together.
  const float d = _bob * std::sin(now * 6.0f);
  if (engine::SceneObject* up = _arrowUp.Get()) {
    engine::Vec3 p = up->LocalPosition();
    up->SetLocalPosition({p.x, _arrowUpY + d, p.z});
  }
  if (engine::SceneObject* down = _arrowDown.Get()) {
    engine::Vec3 p = down->LocalPosition();
    down->SetLocalPosition({p.x, _arrowDownY - d, p.z});
  }
}
