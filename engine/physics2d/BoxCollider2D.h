#pragma once
// A rectangle collider, centred on the offset and turned with its object.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  static void Describe(FieldBuilder<BoxCollider2D>& f);

  Vec2 Size() const { return _size; }
  // A negative side becomes 0; a non-finite size is ignored.
  void SetSize(Vec2 size) {
    if (IsFinite(size)) _size = {size.x < 0 ? 0 : size.x, size.y < 0 ? 0 : size.y};
  }

  void OnCreate() override;

 protected:
  Vec2 ScaledExtent(Vec3 scale) const override;
  bool Fits(Vec2 extent) const override;
  std::unique_ptr<b2Shape> MakeShape(const Shape& shape) const override;

 private:
  Vec2 _size{1, 1};  // local units
};

}  // namespace engine
