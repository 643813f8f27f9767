#pragma once
// Drives a player from one tap area: while the primary pointer is held over the area, the herd
// is pushed up; otherwise it is stopped. The area is a trigger volume found by a ray from the
// camera through the pointer, the nearest volume the camera sees counting.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/volumes/TriggerVolume.h"

class Player;

class PlayerController : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<PlayerController>& f);
  void OnFrame() override;

  // The pointer is held over the tap area this frame.
  bool IsDown() const;

 private:
  engine::Ref<engine::TriggerVolume> _tapArea;
  engine::Ref<Player> _player;
  engine::Ref<engine::Camera> _camera;
};
