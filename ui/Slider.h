#pragma once
// A horizontal slider: drag its knob with the pointer, or, while the keyboard focus is on it,
// step it with Left and Right (its Touch holds the side keys, so Up, Down and Tab move on).
// The value runs from _min at the track's left end to _max at its right end; OnChanged is
// raised when a drag or a key moves it.
//
// The slider's object carries the Touch and the trigger volume; _knob is a child moved along the
// track, which is _length world units long and centred on the object.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/SceneObject.h"
#include "ui/Touch.h"
#include "ui/TouchFocus.h"

namespace Orvane::UI {

class Slider : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<Slider>& f);

  engine::Event<float> OnChanged;

  float Value() const { return _value; }
  void SetValue(float value);  // clamped to the range; raises nothing
  void SetRange(float min, float max);
  float Min() const { return _min; }
  float Max() const { return _max; }

  void OnEnabled() override;
  void OnFrame() override;

 private:
  void Drag();
  void StepWithKeys();
  void Change(float value);
  void PlaceKnob();

  engine::Ref<Touch> _touch;
  engine::Ref<TouchFocus> _focus;
  engine::Ref<engine::SceneObject> _knob;
  float _length = 4;  // world units of the track, at scale 1
  float _min = 0;
  float _max = 1;
  float _keyStep = 0.01f;  // share of the range per Left / Right press
  float _value = 0;
  bool _dragging = false;
};

}  // namespace Orvane::UI
