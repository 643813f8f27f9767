/*
 * Turns pointer travel and key presses into a value kept within a range, and places a knob to
 * match. Both inputs end in Change, which stores through SetValue and raises OnChanged only if the
 * stored value moved, while outside calls to SetValue and SetRange stay silent. Dragging needs the
 * camera held by the focus component, and the keys act only while that component's ring is on this
 * control's own Touch.
 */
#include "ui/Slider.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

namespace Orvane::UI {
namespace {
using engine::Input;
using engine::Key;
}  // namespace

void Slider::Describe(engine::FieldBuilder<Slider>& f) {
  f.Field("_touch", &Slider::_touch)
      .Field("_focus", &Slider::_focus)  // optional: the scene's TouchFocus
      .Field("_knob", &Slider::_knob)
      .Field("_length", &Slider::_length)  // world units at scale 1
      .Field("_min", &Slider::_min)
      .Field("_max", &Slider::_max)
      .Field("_keyStep", &Slider::_keyStep)  // share of the range per key press
      .Field("_value", &Slider::_value)
      .State("_dragging", &Slider::_dragging);
}

void Slider::SetRange(float min, float max) {
  _min = std::min(min, max);
  _max = std::max(min, max);
  SetValue(_value);
}

void Slider::SetValue(float value) {
  _value = std::clamp(value, _min, _max);
  PlaceKnob();
}

void Slider::OnEnabled() {
  if (!_focus)
    if (const engine::World* world = Object().OwnerWorld()) _focus = TouchFocus::Find(*world);
  SetValue(_value);
}

void Slider::OnFrame() {
  // A drag starts on the knob's track and follows the pointer until it is let go, on or off
  // the track.
  const Touch* touch = _touch.Get();
  // The held test comes first, so a Touch pressed by the confirm key starts no drag, and one still
  // DOWN after the pointer is let go cannot prolong it.
  if (!Input::PointerHeld())
    _dragging = false;
  else if (touch && touch->IsDown())
    _dragging = true;
  if (_dragging) Drag();
  StepWithKeys();
}

// The pointer's place along the track sets the value.
void Slider::Drag() {
  const TouchFocus* focus = _focus.Get();
  const engine::Camera* camera = focus ? focus->ViewCamera() : nullptr;
  if (!camera || _length <= 0) return;
  const engine::Vec2 p = Input::PointerPosition();
  const float depth = Object().Position().z - camera->Object().Position().z;
  const engine::Vec3 world = camera->ViewportToWorld({p.x, p.y, depth});
  const float scale = Object().LossyScale().x;
  if (scale == 0) return;
  // Maps the track to 0 to 1 with its centre at 0.5. With _length 4 and scale 1, a pointer 1 unit
  // right of the centre gives 1 / 4 + 0.5 = 0.75.
  const float along = (world.x - Object().Position().x) / (scale * _length) + 0.5f;
  Change(_min + std::clamp(along, 0.0f, 1.0f) * (_max - _min));
}

void Slider::StepWithKeys() {
  const TouchFocus* focus = _focus.Get();
  if (!focus || !_touch || focus->KeyFocused() != _touch.Get()) return;
  const float step = _keyStep * (_max - _min);
  if (Input::KeyPressed(Key::Left)) Change(_value - step);
  if (Input::KeyPressed(Key::Right)) Change(_value + step);
}

void Slider::Change(float value) {
  const float before = _value;
  SetValue(value);
  // Compared after clamping, so a step against either end of the range raises nothing.
  if (_value != before) OnChanged.Raise(_value);
}

void Slider::PlaceKnob() {
  engine::SceneObject* knob = _knob.Get();
  if (!knob) return;
  // An empty range would divide by zero; the knob then rests at the left end.
  const float t = _max > _min ? (_value - _min) / (_max - _min) : 0;
  engine::Vec3 at = knob->LocalPosition();
  at.x = (t - 0.5f) * _length;
  knob->SetLocalPosition(at);
}

}  // namespace Orvane::UI
