/*
 * Turns the pointer's state into a sprite colour. OnFrame works out the new state through
 * PointerOnThis and compares it with _pressed, which remembers the last one.
 */
#include "tools/sandbox/SandboxPressLight.h"

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/volumes/TriggerVolumeSystem.h"

void SandboxPressLight::Describe(engine::FieldBuilder<SandboxPressLight>& f) {
  f.Field("_camera", &SandboxPressLight::_camera)
      .Field("_renderer", &SandboxPressLight::_renderer)
      .Field("_idleColor", &SandboxPressLight::_idleColor)
      .Field("_litColor", &SandboxPressLight::_litColor)
      .State("_pressed", &SandboxPressLight::_pressed);
}

void SandboxPressLight::OnFrame() {
  const bool pressed = engine::Input::PointerHeld() && PointerOnThis();
  // The renderer is touched only when the state changes, so the idle colour is not applied until
  // the first press has ended.
  if (pressed == _pressed) return;
  _pressed = pressed;
  if (_renderer) _renderer->SetColor(pressed ? _litColor : _idleColor);
}

bool SandboxPressLight::PointerOnThis() const {
  const auto* volumes = Object().OwnerWorld()->GetSystem<engine::TriggerVolumeSystem>();
  if (!_camera || !volumes) return false;
  const engine::Vec2 p = engine::Input::PointerPosition();
  // The position is scaled up by the screen size, so 0.25 on a screen 800 wide becomes 200.
  const auto ray = _camera->ScreenToRay({p.x * static_cast<float>(engine::Screen::Width()),
                                         p.y * static_cast<float>(engine::Screen::Height())});
  const auto hit = volumes->Raycast(ray.origin, ray.direction);
  // Objects are compared rather than volumes, so a hit on another volume of the same object also
  // counts.
  return hit && &hit->volume->Object() == &Object();
}
