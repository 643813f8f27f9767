#pragma once
// Pulses its object's scale between _min and _max, about 0.67 s each way, on unscaled time so
// that it goes on while the game is paused.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

class Scaler : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<Scaler>& f);
  void OnFrame() override;

  // Spherical interpolation of two vectors: direction turned, length blended.
  static engine::Vec3 Slerp(engine::Vec3 a, engine::Vec3 b, float t);

 private:
  bool _scaleUp = true;
  engine::Vec3 _scale;
  float _percentage = 0;
  engine::Vec3 _max{1.5f, 1.5f, 1.5f};
  engine::Vec3 _min{1.25f, 1.25f, 1.25f};
};
