#include "ui/Touch.h"

#include "core/SoundManager.h"

namespace Orvane::UI {

void Touch::Describe(engine::FieldBuilder<Touch>& f) {
  f.Field("ID", &Touch::ID)                    // handed to every OnDown / OnUp handler
      .Field("DownSound", &Touch::DownSound)   // clip number, -1 silent
      .Field("UpSound", &Touch::UpSound)       // clip number, -1 silent
      .Field("GraphicContainer", &Touch::GraphicContainer)
      .Field("UpScale", &Touch::UpScale)
      .Field("DownScale", &Touch::DownScale)
      .Field("UpRotation", &Touch::UpRotation)      // degrees
      .Field("DownRotation", &Touch::DownRotation)  // degrees
      .Field("Focusable", &Touch::_focusable)
      .Field("HoldsSideKeys", &Touch::_holdsSideKeys)  // Left / Right go to the control, not the focus
      .Field("HoldsUpDownKeys", &Touch::_holdsUpDownKeys)  // Up / Down steer while this area is shown
      .State("_state", &Touch::_state)
      .State("_up", &Touch::_up)
      .State("_down", &Touch::_down)
      .State("_leave", &Touch::_leave);
}

void Touch::SetGraphicState(enSTATES state) {
  engine::SceneObject* container = GraphicContainer.Get();
  if (!container) return;
  const bool down = state == enSTATES::DOWN;
  container->SetLocalRotation(down ? DownRotation.z : UpRotation.z);
  container->SetLocalScale(down ? DownScale : UpScale);
}

namespace {
unsigned long reports = 0;
}  // namespace

void Touch::OnTouchDown() {
  _down = true;
  _downReported = ++reports;
}

void Touch::OnTouchUp() {
  _up = true;
  _upReported = ++reports;
}

void Touch::OnCreate() { SetGraphicState(enSTATES::UP); }

// Shown or hidden: a fresh start, the look left as it is.
void Touch::OnEnabled() {
  ClearFlags();
  _state = enSTATES::UP;
}

void Touch::OnDisabled() {
  ClearFlags();
  _state = enSTATES::UP;
}

void Touch::OnFrame() {
  switch (_state) {
    case enSTATES::UP:
      if (_down) Press();  // stale _up / _leave wait for the next press to clear them
      break;
    case enSTATES::DOWN:
      if (_up || _leave) Release();
      break;
  }
}

void Touch::ClearFlags() { _up = _down = _leave = false; }

// A release reported after the press stays for the next update, which raises OnUp: a press and
// a release that arrive together are a click.
void Touch::Press() {
  const bool released = _up && _upReported > _downReported;
  ClearFlags();
  _up = released;
  OnDown.Raise(ID);
  if (DownSound >= 0) Orvane::Core::SoundManager::PlaySound(DownSound, false);
  SetGraphicState(enSTATES::DOWN);
  _state = enSTATES::DOWN;
}

// A release over the button raises OnUp; a leave only plays the sound and restores the look.
void Touch::Release() {
  if (_up) OnUp.Raise(ID);
  ClearFlags();
  if (UpSound >= 0) Orvane::Core::SoundManager::PlaySound(UpSound, false);
  SetGraphicState(enSTATES::UP);
  _state = enSTATES::UP;
}

}  // namespace Orvane::UI
