#pragma once
// Prototype scene: a tap area on an object with a trigger volume. It is down while the primary
// pointer is held over it, the nearest volume the camera sees under the pointer counting.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"

class PrototypeTapArea : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<PrototypeTapArea>& f);
  void OnFrame() override;
  bool IsDown() const { return _down; }

 private:
  bool PointerOnThis() const;

  engine::Ref<engine::Camera> _camera;
  bool _down = false;
};
