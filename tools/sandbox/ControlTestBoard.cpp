/*
 * Counts presses and releases of a list of touch buttons and lets each release change one number,
 * shown by a sprite and a mesh display. OnEnabled subscribes and OnDisabled unsubscribes by index,
 * so _buttons must keep its order in between. A press only adds to a count; Released does the work
 * by id, clamps the value and redraws.
 */
#include "tools/sandbox/ControlTestBoard.h"

#include <algorithm>

#include "ui/ControlInput.h"

void ControlTestBoard::Describe(engine::FieldBuilder<ControlTestBoard>& f) {
  f.Field("_buttons", &ControlTestBoard::_buttons)
      .Field("_spriteNumber", &ControlTestBoard::_spriteNumber)
      .Field("_meshNumber", &ControlTestBoard::_meshNumber)
      .Field("_tint", &ControlTestBoard::_tint)
      .State("_value", &ControlTestBoard::_value)
      .State("_downs", &ControlTestBoard::_downs)
      .State("_ups", &ControlTestBoard::_ups)
      .State("_lastUp", &ControlTestBoard::_lastUp)
      .State("_backPresses", &ControlTestBoard::_backPresses)
      .State("_pausePresses", &ControlTestBoard::_pausePresses)
      .State("_tinted", &ControlTestBoard::_tinted);
}

void ControlTestBoard::OnEnabled() {
  _downTokens.clear();
  _upTokens.clear();
  for (const auto& button : _buttons) {
    Orvane::UI::Touch* touch = button.Get();
    // An empty reference still stores a 0, so that token i belongs to button i in OnDisabled.
    _downTokens.push_back(touch ? touch->OnDown.Subscribe([this](int id) { Pressed(id); }) : 0);
    _upTokens.push_back(touch ? touch->OnUp.Subscribe([this](int id) { Released(id); }) : 0);
  }
  Show();
}

void ControlTestBoard::OnDisabled() {
  // The second bound makes this do nothing when no subscriptions are held, as after an earlier
  // OnDisabled.
  for (std::size_t i = 0; i < _buttons.size() && i < _upTokens.size(); ++i)
    if (Orvane::UI::Touch* touch = _buttons[i].Get()) {
      touch->OnDown.Unsubscribe(_downTokens[i]);
      touch->OnUp.Unsubscribe(_upTokens[i]);
    }
  _downTokens.clear();
  _upTokens.clear();
}

void ControlTestBoard::OnFrame() {
  if (Orvane::UI::ControlInput::BackPressed()) ++_backPresses;
  if (Orvane::UI::ControlInput::PausePressed()) ++_pausePresses;
}

void ControlTestBoard::Pressed(int /*id*/) { ++_downs; }

void ControlTestBoard::Released(int id) {
  ++_ups;
  _lastUp = id;
  switch (id) {
    case 1: _value -= 1; break;
    case 2: _value += 1; break;
    case 3: _value = std::min(kMaxValue, _value * 10); break;
    case 4: _tinted = !_tinted; break;
    case 5: _value = 0; break;
    case 6: _value = 1234; break;
    case 7: _value -= 10; break;
    case 8: _value += 10; break;
    default: break;
  }
  // Catches the steps that leave the range: button 1 at 0 gives -1, which goes back to 0.
  _value = std::clamp(_value, 0, kMaxValue);
  Show();
}

void ControlTestBoard::Show() {
  if (Orvane::UI::SpriteNumber* number = _spriteNumber.Get()) {
    number->SetNumber(_value);
    // White takes the tint off again, so button 4 works as a switch.
    number->Colour = _tinted ? _tint : engine::Color::White();
    number->UpdateColour();
  }
  if (Orvane::UI::MeshNumber* number = _meshNumber.Get()) number->SetNumber(_value);
}
