#pragma once
// Sandbox: a button-like box that lights while the pointer presses it. While the pointer is
// held, a ray from the camera through the pointer is cast against the trigger volumes; when the
// nearest hit is this object's volume, its sprite takes the lit colour.
#include "engine/Component.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

class SandboxPressLight : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<SandboxPressLight>& f);
  void OnFrame() override;

 private:
  bool PointerOnThis() const;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::SpriteRenderer> _renderer;
  engine::Color _idleColor = engine::Color::White();
  engine::Color _litColor{1.0f, 0.85f, 0.2f, 1.0f};
  bool _pressed = false;
};
