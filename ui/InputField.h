#pragma once
// A numeric text field: click it, or move the keyboard focus onto it, and type digits, a point
// and a minus sign; Backspace deletes the last character and Enter commits. A commit parses the
// text as a whole: a number raises OnCommit with its value, anything else (empty, "1.2.3", "-",
// "12abc") raises OnInvalid and marks the field red until it is edited again. Clicking elsewhere
// ends the editing without a commit; the text stays as typed.
//
// _box is the field's drawing (tinted while editing and when invalid), _text the label that
// shows the text with a caret while editing. The keyboard focus is the scene's TouchFocus
// (found in the world when _focus is not set).
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "ui/Touch.h"
#include "ui/TouchFocus.h"

namespace Orvane::UI {

class InputField : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<InputField>& f);

  engine::Event<float> OnCommit;  // Enter with a number: its value
  engine::Event<> OnInvalid;      // Enter with text that is not a number

  const std::string& Text() const { return _text; }
  void SetText(const std::string& text);
  // The text as a number; false (value untouched) when it is not one.
  bool TryValue(float& value) const { return Parse(_text, value); }
  bool Editing() const;
  bool Invalid() const { return _invalid; }
  // A whole text that is a finite number: optional minus, digits, at most one point.
  static bool Parse(const std::string& text, float& value);

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  void Type();
  void Commit();
  void Show();

  engine::Ref<Touch> _touch;
  engine::Ref<TouchFocus> _focus;
  engine::Ref<engine::SpriteRenderer> _box;
  engine::Ref<engine::TextLabel> _label;
  int _maxLength = 10;                                 // characters
  engine::Color _idleColour{1, 1, 1, 1};               // box tint at rest
  engine::Color _editColour{1.0f, 0.93f, 0.6f, 1};     // box tint while typing
  engine::Color _invalidColour{1.0f, 0.55f, 0.5f, 1};  // box tint after a failed commit
  std::string _text;
  bool _clicked = false;  // editing since a click, until the pointer goes down elsewhere
  bool _invalid = false;
  engine::Event<int>::Token _upToken = 0;
};

}  // namespace Orvane::UI
