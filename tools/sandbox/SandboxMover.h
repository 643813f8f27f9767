#pragma once
// Sandbox: moves its object at a constant velocity and wraps it around inside an x range.
#include "engine/Component.h"
#include "engine/Reflection.h"

class SandboxMover : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<SandboxMover>& f);
  void OnFrame() override;

 private:
  engine::Vec2 _velocity{1, 0};  // units per second
  float _wrapMinX = -8;
  float _wrapMaxX = 8;
  float _spin = 0;         // degrees per second
  float _travelled = 0;    // units moved so far
  int _wraps = 0;
};
