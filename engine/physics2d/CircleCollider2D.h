#pragma once
// A circle collider; the radius scales with the larger of the object's x and y scale.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  static void Describe(FieldBuilder<CircleCollider2D>& f);

  float Radius() const { return _radius; }
  // A negative radius becomes 0; a non-finite one is ignored.
  void SetRadius(float radius) {
    if (IsFinite(radius)) _radius = radius < 0 ? 0 : radius;
  }

  void OnCreate() override;

 protected:
  Vec2 ScaledExtent(Vec3 scale) const override;
  bool Fits(Vec2 /*extent*/) const override { return true; }
  std::unique_ptr<b2Shape> MakeShape(const Shape& shape) const override;

 private:
  float _radius = 0.5f;  // local units
};

}  // namespace engine
