#include "engine/physics2d/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <memory>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

void BoxCollider2D::Describe(FieldBuilder<BoxCollider2D>& f) {
  f.Field("size", &BoxCollider2D::_size);  // width and height, local units
}

void BoxCollider2D::OnCreate() {
  if (_size.x >= 0 && _size.y >= 0) return;
  Log("BoxCollider2D on \"" + Object().Path() + "\": size has a negative side; using 0 for it");
  SetSize(_size);
}

Vec2 BoxCollider2D::ScaledExtent(Vec3 scale) const {
  return {0.5f * _size.x * std::fabs(scale.x), 0.5f * _size.y * std::fabs(scale.y)};
}

// Box2D needs a polygon with some area; thinner boxes would give it a broken centroid.
bool BoxCollider2D::Fits(Vec2 extent) const {
  return extent.x >= 0.5f * b2_linearSlop && extent.y >= 0.5f * b2_linearSlop;
}

std::unique_ptr<b2Shape> BoxCollider2D::MakeShape(const Shape& shape) const {
  auto box = std::make_unique<b2PolygonShape>();
  box->SetAsBox(shape.extent.x, shape.extent.y, b2Vec2(shape.center.x, shape.center.y), shape.angle);
  return box;
}

}  // namespace engine
