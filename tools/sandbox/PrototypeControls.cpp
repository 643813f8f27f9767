/*
 * Runs a small start sequence one state at a time and then hands each frame to steering, debug
 * keys and the size label. Each loading state waits, without blocking, until its loader reports
 * ready. EnvironmentSettings::Speed is shared with the other prototype objects, which move or
 * spawn by it, so setting it starts the world around the player too.
 */
#include "tools/sandbox/PrototypeControls.h"

#include <string>

#include "animation/SpriteAnimationManager.h"
#include "engine/Input.h"
#include "herd/PirateList.h"
#include "ui/ControlInput.h"
#include "world/EnvironmentSettings.h"

using engine::Input;
using engine::Key;

void PrototypeControls::Describe(engine::FieldBuilder<PrototypeControls>& f) {
  f.Field("_player", &PrototypeControls::_player)
      .Field("_upArea", &PrototypeControls::_upArea)
      .Field("_downArea", &PrototypeControls::_downArea)
      .Field("_sizeLabel", &PrototypeControls::_sizeLabel)
      .Field("_worldSpeed", &PrototypeControls::_worldSpeed)
      .State("_boost", &PrototypeControls::_boost)
      .State("_state", &PrototypeControls::_state);
}

void PrototypeControls::OnFrame() {
  Player* player = _player.Get();
  if (!player) return;
  switch (_state) {
    case STATE::LIMBO:
      Orvane::Animation::SpriteAnimationManager::Load();
      _state = STATE::LOADING_ANIMATIONS;
      break;
    case STATE::LOADING_ANIMATIONS:
      // Not ready yet: the state stays, and the next frame asks again.
      if (!Orvane::Animation::SpriteAnimationManager::IsReady()) break;
      PirateList::Go();
      _state = STATE::LOADING_TEMPLATES;
      break;
    case STATE::LOADING_TEMPLATES:
      if (!PirateList::IsReady()) break;
      // The player starts only once both loaders are ready, and the world gets its speed in the
      // same frame.
      player->Go();
      EnvironmentSettings::Speed = _worldSpeed;
      _state = STATE::PLAYING;
      break;
    case STATE::PLAYING:
      Steer(*player);
      DebugKeys(*player);
      ShowHerdSize(*player);
      break;
  }
}

// Pushed every frame while held and stopped every frame without input, as the game does.
void PrototypeControls::Steer(Player& player) {
  using Orvane::UI::ControlInput;
  const bool up = ControlInput::SteerUpHeld() || (_upArea && _upArea->IsDown());
  const bool down = ControlInput::SteerDownHeld() || (_downArea && _downArea->IsDown());
  // Up wins when both directions are held.
  if (up)
    player.Push(true);
  else if (down)
    player.Push(false);
  else
    player.Stop();
}

void PrototypeControls::DebugKeys(Player& player) {
  if (Input::KeyPressed(Key::Z)) player.IncreaseHerd();
  if (Input::KeyPressed(Key::B)) {
    _boost = !_boost;
    player.ChangeFormation(_boost ? Herd::FORMATION::SINGLE_FILE_MERGED : Herd::FORMATION::PYRAMID);
    // Computed from _worldSpeed, not from the current speed, so repeated toggling cannot add up: 1
    // goes to 2 and back to 1.
    EnvironmentSettings::Speed = _boost ? 2 * _worldSpeed : _worldSpeed;
  }
  if (Input::KeyPressed(Key::F)) player.BurnNext();
  if (Input::KeyPressed(Key::X)) player.DoubleRootSize();
}

void PrototypeControls::ShowHerdSize(const Player& player) {
  const int size = player.HerdSize();
  // Sets the text only when the size changes; the initial -1 lets a first size of 0 through.
  if (size == _shownSize) return;
  _shownSize = size;
  if (engine::TextLabel* label = _sizeLabel.Get()) label->SetText("Herd " + std::to_string(size));
}
