/*
 * Edits a short numeric string from key presses and reports it as a float on commit. Each frame
 * OnFrame settles whether the field is being edited, lets Type change the text or commit it, then
 * has Show redraw the label and box from the current state. Editing has two independent sources, a
 * click remembered in _clicked and the keyboard focus, which is looked up afresh on each query.
 */
#include "ui/InputField.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Input.h"
#include "engine/World.h"

namespace Orvane::UI {
namespace {
using engine::Input;
using engine::Key;

// The character a key types into a number, or 0.
char Typed() {
  // Relies on the codes from Num0 to Num9 being consecutive. One character at most is returned per
  // call, the lowest digit winning.
  for (int d = 0; d <= 9; ++d)
    if (Input::KeyPressed(static_cast<Key>(static_cast<int>(Key::Num0) + d))) return static_cast<char>('0' + d);
  if (Input::KeyPressed(Key::Period)) return '.';
  if (Input::KeyPressed(Key::Minus)) return '-';
  return 0;
}
}  // namespace

void InputField::Describe(engine::FieldBuilder<InputField>& f) {
  f.Field("_touch", &InputField::_touch)
      .Field("_focus", &InputField::_focus)  // optional: the scene's TouchFocus
      .Field("_box", &InputField::_box)
      .Field("_label", &InputField::_label)
      .Field("_maxLength", &InputField::_maxLength)  // characters
      .Field("_idleColour", &InputField::_idleColour)
      .Field("_editColour", &InputField::_editColour)
      .Field("_invalidColour", &InputField::_invalidColour)
      .Field("_text", &InputField::_text)  // the text it starts with
      .State("_clicked", &InputField::_clicked)
      .State("_invalid", &InputField::_invalid);
}

bool InputField::Parse(const std::string& text, float& value) {
  bool digit = false, point = false;
  // This check comes first because from_chars would also accept forms such as "inf" or "1e5".
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9')
      digit = true;
    else if (c == '.' && !point)
      point = true;
    else if (!(c == '-' && i == 0))
      return false;
  }
  if (!digit) return false;
  float parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The number must use up the whole text and fit a float; value is written only after that.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

void InputField::SetText(const std::string& text) {
  // A negative _maxLength counts as 0 and leaves the text empty.
  _text = text.substr(0, static_cast<std::size_t>(std::max(0, _maxLength)));
  _invalid = false;
  Show();
}

bool InputField::Editing() const {
  if (_clicked) return true;
  const TouchFocus* focus = _focus.Get();
  // Testing _touch first keeps a field without one from matching when nothing has the focus.
  return focus && _touch && focus->KeyFocused() == _touch.Get();
}

void InputField::OnEnabled() {
  if (!_focus)
    if (const engine::World* world = Object().OwnerWorld()) _focus = TouchFocus::Find(*world);
  // The handler captures this, so the token is kept for OnDisabled to unsubscribe with.
  if (Touch* touch = _touch.Get()) _upToken = touch->OnUp.Subscribe([this](int) { _clicked = true; });
  Show();
}

void InputField::OnDisabled() {
  if (Touch* touch = _touch.Get()) touch->OnUp.Unsubscribe(_upToken);
  _upToken = 0;
  _clicked = false;
}

void InputField::OnFrame() {
  // A press anywhere ends a click's editing; a release over this field starts it again.
  if (Input::PointerDown()) _clicked = false;
  if (Editing()) Type();
  Show();
}

void InputField::Type() {
  // Enter takes the whole frame, so other keys pressed with it are ignored. The commit leaves
  // _clicked alone, so editing goes on afterwards.
  if (Input::KeyPressed(Key::Return)) {
    Commit();
    return;
  }
  // Deleting before typing lets a full field take a new character in the same frame.
  if (Input::KeyPressed(Key::Backspace) && !_text.empty()) {
    _text.pop_back();
    _invalid = false;
  }
  const char c = Typed();
  if (c && static_cast<int>(_text.size()) < _maxLength) {
    _text.push_back(c);
    _invalid = false;
  }
}

void InputField::Commit() {
  float value = 0;
  // Set before either event is raised, so handlers already see the new Invalid().
  _invalid = !Parse(_text, value);
  if (_invalid)
    OnInvalid.Raise();
  else
    OnCommit.Raise(value);
}

void InputField::Show() {
  const bool editing = Editing();
  // The caret is added only to the shown copy, so it never reaches Parse.
  if (engine::TextLabel* label = _label.Get()) label->SetText(editing ? _text + "|" : _text);
  if (engine::SpriteRenderer* box = _box.Get())
    box->SetColor(_invalid ? _invalidColour : editing ? _editColour : _idleColour);
}

}  // namespace Orvane::UI
