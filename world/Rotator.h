#pragma once
// Spins its object: Speed holds degrees per second about the object's own x, y and z axes. The
// side view turns only about z; the other two are kept for templates that set them.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

class Rotator : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<Rotator>& f);
  void OnFrame() override;

  engine::Vec3 Speed;
};
