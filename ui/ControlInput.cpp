/*
 * Folds the keyboard and the gamepad into single answers, read straight from engine Input with no
 * state kept between calls. The Held queries stay true while a control is down, whereas the
 * Pressed and Released ones report a change. Alternatives are joined with ||, so using two devices
 * at once counts as one action.
 */
#include "ui/ControlInput.h"

namespace Orvane::UI {
namespace {
using engine::Input;
using engine::Key;
using engine::PadAxis;
using engine::PadButton;
}  // namespace

// Up and down are tested apart, so both can be true at once, for example with the Up key and the
// d-pad's down held together.
bool ControlInput::SteerUpHeld() {
  return Input::KeyHeld(Key::Up) || Input::PadHeld(PadButton::DpadUp) ||
         Input::PadAxisValue(PadAxis::LeftY) >= Input::kStickPush;
}

bool ControlInput::SteerDownHeld() {
  return Input::KeyHeld(Key::Down) || Input::PadHeld(PadButton::DpadDown) ||
         Input::PadAxisValue(PadAxis::LeftY) <= -Input::kStickPush;
}

bool ControlInput::BackPressed() { return Input::KeyPressed(Key::Escape) || Input::PadPressed(PadButton::B); }
bool ControlInput::PausePressed() { return Input::PadPressed(PadButton::Start); }

bool ControlInput::ConfirmPressed() {
  return Input::KeyPressed(Key::Return) || Input::KeyPressed(Key::Space) || Input::PadPressed(PadButton::A);
}

bool ControlInput::ConfirmReleased() {
  return Input::KeyReleased(Key::Return) || Input::KeyReleased(Key::Space) || Input::PadReleased(PadButton::A);
}

bool ControlInput::ConfirmHeld() {
  return Input::KeyHeld(Key::Return) || Input::KeyHeld(Key::Space) || Input::PadHeld(PadButton::A);
}

ControlInput::DIRECTION ControlInput::NavigatePressed() {
  // The order of the tests settles ties: a diagonal flick that pushes both stick axes at once
  // moves UP or DOWN, not sideways.
  if (Input::KeyPressed(Key::Up) || Input::PadPressed(PadButton::DpadUp) || Input::PadAxisPushed(PadAxis::LeftY, 1))
    return DIRECTION::UP;
  if (Input::KeyPressed(Key::Down) || Input::PadPressed(PadButton::DpadDown) || Input::PadAxisPushed(PadAxis::LeftY, -1))
    return DIRECTION::DOWN;
  if (Input::KeyPressed(Key::Left) || Input::PadPressed(PadButton::DpadLeft) || Input::PadAxisPushed(PadAxis::LeftX, -1))
    return DIRECTION::LEFT;
  if (Input::KeyPressed(Key::Right) || Input::PadPressed(PadButton::DpadRight) || Input::PadAxisPushed(PadAxis::LeftX, 1))
    return DIRECTION::RIGHT;
  return DIRECTION::NONE;
}

int ControlInput::CyclePressed() {
  if (!Input::KeyPressed(Key::Tab)) return 0;
  // Shift is read as held while Tab must be newly pressed, so Shift on its own gives 0.
  return Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift) ? -1 : 1;
}

}  // namespace Orvane::UI
