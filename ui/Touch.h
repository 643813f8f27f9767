#pragma once
// An on-screen control: a scene object with a trigger volume that TouchInput hits with the
// pointer's ray (or TouchFocus presses from the keyboard or a gamepad). The input side only sets
// the flags _down, _up and _leave; the button's own per-frame update turns them into OnDown /
// OnUp with its ID, its sounds and the press look of GraphicContainer.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/SceneObject.h"

namespace Orvane::UI {

class Touch : public engine::Component {
 public:
  enum class enSTATES { UP = 0, DOWN = 1 };

  static void Describe(engine::FieldBuilder<Touch>& f);

  engine::Event<int> OnDown;  // pressed, with ID
  engine::Event<int> OnUp;    // released over the button, with ID

  void OnTouchDown();
  void OnTouchUp();
  void OnTouchLeave() { _leave = true; }
  bool IsDown() const { return _state == enSTATES::DOWN; }
  void SetGraphicState(enSTATES state);

  enSTATES State() const { return _state; }
  // Keyboard and gamepad focus may land here (tap areas that fill half the screen opt out).
  bool Focusable() const { return _focusable; }
  // A focused slider keeps Left and Right for itself; the focus moves on with Up, Down and Tab.
  bool HoldsSideKeys() const { return _holdsSideKeys; }
  // A steering area that is shown keeps Up and Down for the game (the herd steers with them): the
  // focus ring neither appears nor moves on them; Tab and Enter still reach the buttons.
  bool HoldsUpDownKeys() const { return _holdsUpDownKeys; }

  int ID = 0;
  int DownSound = -1;  // clip played on press; -1 none
  int UpSound = -1;    // clip played on release or leave; -1 none
  engine::Ref<engine::SceneObject> GraphicContainer;
  engine::Vec3 UpScale{1, 1, 1};
  engine::Vec3 DownScale{1, 1, 1};
  engine::Vec3 UpRotation;    // Euler degrees; the side view turns about z only
  engine::Vec3 DownRotation;

  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  void ClearFlags();
  void Press();
  void Release();

  enSTATES _state = enSTATES::UP;
  bool _up = false;
  bool _down = false;
  bool _leave = false;
  // When the last press and release were reported, in the order of every report to any button:
  // a release reported after the press (a quick tap brings both in one frame) is a click; one
  // reported before it is stale.
  unsigned long _downReported = 0;
  unsigned long _upReported = 0;
  bool _focusable = true;
  bool _holdsSideKeys = false;
  bool _holdsUpDownKeys = false;
};

}  // namespace Orvane::UI

BT_ENUM_NAMES(Orvane::UI::Touch::enSTATES, "UP", "DOWN");
