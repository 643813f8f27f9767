/*
 * Drives two number displays from a list of touch controls and counts the input that arrives.
 * OnEnabled stores subscription tokens by button index, and OnDisabled walks the same indices to
 * release them. The value changes on release, not on press: Released alters it by ID, limits it
 * and calls Show.
 */
#include "tools/sandbox/UiTestBoard.h"

#include <algorithm>

#include "ui/ControlInput.h"

void UiTestBoard::Describe(engine::FieldBuilder<UiTestBoard>& f) {
  f.Field("_buttons", &UiTestBoard::_buttons)
      .Field("_spriteNumber", &UiTestBoard::_spriteNumber)
      .Field("_meshNumber", &UiTestBoard::_meshNumber)
      .Field("_tint", &UiTestBoard::_tint)
      .State("_value", &UiTestBoard::_value)
      .State("_downs", &UiTestBoard::_downs)
      .State("_ups", &UiTestBoard::_ups)
      .State("_lastUp", &UiTestBoard::_lastUp)
      .State("_backPresses", &UiTestBoard::_backPresses)
      .State("_pausePresses", &UiTestBoard::_pausePresses)
      .State("_tinted", &UiTestBoard::_tinted);
}

void UiTestBoard::OnEnabled() {
  _downTokens.clear();
  _upTokens.clear();
  for (const auto& button : _buttons) {
    Orvane::UI::Touch* touch = button.Get();
    // A missing button still takes a slot with token 0, which keeps both token lists in line with
    // _buttons.
    _downTokens.push_back(touch ? touch->OnDown.Subscribe([this](int id) { Pressed(id); }) : 0);
    _upTokens.push_back(touch ? touch->OnUp.Subscribe([this](int id) { Released(id); }) : 0);
  }
  Show();
}

void UiTestBoard::OnDisabled() {
  // The bound on the tokens makes a repeated OnDisabled harmless, since the lists are empty by
  // then.
  for (std::size_t i = 0; i < _buttons.size() && i < _upTokens.size(); ++i)
    if (Orvane::UI::Touch* touch = _buttons[i].Get()) {
      touch->OnDown.Unsubscribe(_downTokens[i]);
      touch->OnUp.Unsubscribe(_upTokens[i]);
    }
  _downTokens.clear();
  _upTokens.clear();
}

void UiTestBoard::OnFrame() {
  if (Orvane::UI::ControlInput::BackPressed()) ++_backPresses;
  if (Orvane::UI::ControlInput::PausePressed()) ++_pausePresses;
}

void UiTestBoard::Pressed(int /*id*/) { ++_downs; }

void UiTestBoard::Released(int id) {
  ++_ups;
  _lastUp = id;
  switch (id) {
    case 1: _value -= 1; break;
    case 2: _value += 1; break;
    // From 1234, one press gives 12340 and the next stops at 99999 instead of 123400.
    case 3: _value = std::min(kMaxValue, _value * 10); break;
    case 4: _tinted = !_tinted; break;
    case 5: _value = 0; break;
    case 6: _value = 1234; break;
    case 7: _value -= 10; break;
    case 8: _value += 10; break;
    default: break;
  }
  // Limits the steps as well: minus ten from 4 gives -6, which becomes 0.
  _value = std::clamp(_value, 0, kMaxValue);
  Show();
}

void UiTestBoard::Show() {
  if (Orvane::UI::SpriteNumber* number = _spriteNumber.Get()) {
    number->SetNumber(_value);
    // Only the sprite display follows the tint; the mesh display gets just the number.
    number->Colour = _tinted ? _tint : engine::Color::White();
    number->UpdateColour();
  }
  if (Orvane::UI::MeshNumber* number = _meshNumber.Get()) number->SetNumber(_value);
}
