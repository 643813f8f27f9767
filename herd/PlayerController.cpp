#include "herd/PlayerController.h"

#include <cstdint>
#include <limits>

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/volumes/TriggerVolumeSystem.h"
#include "herd/Player.h"

void PlayerController::Describe(engine::FieldBuilder<PlayerController>& f) {
  f.Field("_tapArea", &PlayerController::_tapArea)
      .Field("_player", &PlayerController::_player)
      .Field("_camera", &PlayerController::_camera);
}

bool PlayerController::IsDown() const {
  const engine::TriggerVolume* area = _tapArea.Get();
  const engine::Camera* camera = _camera.Get();
  if (!area || !camera || !engine::Input::PointerHeld()) return false;
  const engine::World* world = Object().OwnerWorld();
  const auto* volumes = world ? world->GetSystem<engine::TriggerVolumeSystem>() : nullptr;
  if (!volumes) return false;
  // The pointer is in the screen's viewport coordinates, not the camera's.
  const engine::Vec2 p = engine::Input::PointerPosition();
  const engine::Camera::Ray ray = camera->ScreenToRay(
      {p.x * static_cast<float>(engine::Screen::Width()), p.y * static_cast<float>(engine::Screen::Height())});
  const auto hit = volumes->Raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(),
                                    static_cast<std::uint32_t>(camera->CullingMask()));
  return hit && hit->volume == area;
}

void PlayerController::OnFrame() {
  Player* player = _player.Get();
  if (!player) return;
  if (IsDown())
    player->Push(true);
  else
    player->Stop();
}
