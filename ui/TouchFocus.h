#pragma once
// Keyboard and gamepad control of the buttons a camera shows. The shown buttons (active,
// focusable Touch components with an enabled trigger volume, on a layer the camera draws, their
// centre on screen) form a focus order; the arrows, the d-pad or the left stick move a visible
// ring between them, Tab steps in reading order, and Enter, Space or A press the focused button
// through the same flags a tap sets, so it looks, sounds and raises events as if tapped. The
// ring appears with the first key and hides when the pointer is pressed.
//
// _ring is a scene object with four children, the corners bottom-left, bottom-right, top-right
// and top-left in that order, each drawn for the top-left corner; they are turned and placed
// at the corners of the focused button's drawing.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"
#include "ui/ControlInput.h"
#include "ui/Touch.h"

namespace Orvane::UI {

class TouchFocus : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<TouchFocus>& f);
  void OnFrame() override;
  void OnDisabled() override;

  Touch* Focused() const { return _focused.Get(); }
  // The focused button while the ring shows it (keys act on it), else none.
  Touch* KeyFocused() const { return _ringShown ? _focused.Get() : nullptr; }
  const engine::Camera* ViewCamera() const { return _camera.Get(); }
  // The first TouchFocus of the world, for controls built from templates.
  static TouchFocus* Find(const engine::World& world);
  // The shown buttons of the camera, in reading order.
  static std::vector<Touch*> ShownButtons(const engine::Camera& camera);
  // Whether a button is one of ShownButtons, with its centre in the camera's viewport at v.
  static bool Shown(const Touch& touch, const engine::Camera& camera, engine::Vec3* v = nullptr);
  // Whether a shown area of the camera keeps Up and Down for the game.
  static bool UpDownHeld(const engine::Camera& camera);
  // The world box around what a button draws (its trigger volume when it draws nothing).
  static bool ButtonBounds(const Touch& touch, engine::Vec3& min, engine::Vec3& max);

 private:
  void KeepFocusShown(const std::vector<Touch*>& shown, const engine::Camera& camera);
  void MoveFocus(const std::vector<Touch*>& shown, const engine::Camera& camera, ControlInput::DIRECTION direction,
                 int cycle);
  void FocusOn(Touch* touch);
  void PressFocused();
  void ReleasePressed();
  void PlaceRing();

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::SceneObject> _ring;
  float _ringMargin = 0.06f;  // world units between the drawing and the ring
  engine::Ref<Touch> _focused;
  engine::Ref<Touch> _pressed;  // held down by Enter, Space or A
  bool _ringShown = false;
};

}  // namespace Orvane::UI
