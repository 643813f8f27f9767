#include "ui/TouchInput.h"

#include <cstdint>
#include <limits>

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/volumes/TriggerVolumeSystem.h"

namespace Orvane::UI {

void TouchInput::Describe(engine::FieldBuilder<TouchInput>& f) {
  f.Field("_camera", &TouchInput::_camera).State("_lastDown", &TouchInput::_lastDown);
}

Touch* TouchInput::TouchUnder(const engine::Camera& camera, engine::Vec2 viewport, bool* hitSomething) {
  if (hitSomething) *hitSomething = false;
  const engine::World* world = camera.Object().OwnerWorld();
  const auto* volumes = world ? world->GetSystem<engine::TriggerVolumeSystem>() : nullptr;
  if (!volumes) return nullptr;
  // The pointer is in the screen's viewport; the camera may cover only part of the screen.
  const auto ray = camera.ScreenToRay({viewport.x * static_cast<float>(engine::Screen::Width()),
                                       viewport.y * static_cast<float>(engine::Screen::Height())});
  const auto hit = volumes->Raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(),
                                    static_cast<std::uint32_t>(camera.CullingMask()));
  if (!hit) return nullptr;
  // Set apart from the result, because a volume whose object has no Touch is a hit that still
  // returns null.
  if (hitSomething) *hitSomething = true;
  return hit->volume->Object().GetComponent<Touch>();
}

void TouchInput::OnFrame() {
  const engine::Camera* camera = _camera.Get();
  if (!camera) return;
  // A press and a release in one frame are a click (a quick tap); a release then a new press
  // (the pointer still held) end the last press before the new one begins.
  const bool down = engine::Input::PointerDown(), up = engine::Input::PointerUp();
  if (down && up && engine::Input::PointerHeld()) {
    PointerReleased(*camera);
    PointerPressed(*camera);
    return;
  }
  if (down) PointerPressed(*camera);
  if (up) PointerReleased(*camera);
}

void TouchInput::PointerPressed(const engine::Camera& camera) {
  // A press on nothing stores none, so a later release cannot send a leave to an older target.
  _lastDown = TouchUnder(camera, engine::Input::PointerPosition());
  if (Touch* touch = _lastDown.Get()) touch->OnTouchDown();
}

void TouchInput::PointerReleased(const engine::Camera& camera) {
  bool hitSomething = false;
  Touch* under = TouchUnder(camera, engine::Input::PointerPosition(), &hitSomething);
  Touch* last = _lastDown.Get();
  if (!hitSomething) {
    if (last) last->OnTouchLeave();
    _lastDown = nullptr;
    return;
  }
  // Also covers a release over a volume without a Touch: under is null, so the pressed button is
  // left and none is marked up.
  if (last && under != last) {
    last->OnTouchLeave();
    _lastDown = nullptr;
  }
  // May reach a button that was not pressed; in its UP state a Touch does not act on _up alone.
  if (under) under->OnTouchUp();
}

}  // namespace Orvane::UI
