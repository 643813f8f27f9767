/*
 * Recomputes one flag per frame from the pointer and a ray cast into the world's trigger volumes.
 * OnFrame checks the held state first, so the ray is cast only while the pointer is held. IsDown
 * reports what the latest OnFrame found.
 */
#include "tools/sandbox/PrototypeTapArea.h"

#include <cstdint>
#include <limits>

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/volumes/TriggerVolumeSystem.h"

void PrototypeTapArea::Describe(engine::FieldBuilder<PrototypeTapArea>& f) {
  f.Field("_camera", &PrototypeTapArea::_camera).State("_down", &PrototypeTapArea::_down);
}

void PrototypeTapArea::OnFrame() { _down = engine::Input::PointerHeld() && PointerOnThis(); }

bool PrototypeTapArea::PointerOnThis() const {
  const engine::Camera* camera = _camera.Get();
  const auto* volumes = Object().OwnerWorld()->GetSystem<engine::TriggerVolumeSystem>();
  if (!camera || !volumes) return false;
  const engine::Vec2 p = engine::Input::PointerPosition();
  // The position is scaled by the screen size before the cast: 0.5 on a screen 1920 wide becomes
  // 960.
  const auto ray = camera->ScreenToRay(
      {p.x * static_cast<float>(engine::Screen::Width()), p.y * static_cast<float>(engine::Screen::Height())});
  const auto hit = volumes->Raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(),
                                    static_cast<std::uint32_t>(camera->CullingMask()));
  // A nearer volume on another object makes this false, even if the ray would go on to reach this
  // one.
  return hit && &hit->volume->Object() == &Object();
}
