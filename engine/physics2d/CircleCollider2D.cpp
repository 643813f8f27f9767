/*
 * Turns the local radius and the object's scale into a Box2D circle: ScaledExtent puts the scaled
 * radius in both extent components, and MakeShape reads it back from x.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

void CircleCollider2D::Describe(FieldBuilder<CircleCollider2D>& f) {
  f.Field("radius", &CircleCollider2D::_radius);  // local units
}

void CircleCollider2D::OnCreate() {
  if (_radius >= 0) return;
  Log("CircleCollider2D on \"" + Object().Path() + "\": radius " + std::to_string(_radius) + " is negative; using 0");
  _radius = 0;
}

Vec2 CircleCollider2D::ScaledExtent(Vec3 scale) const {
  // The absolute values keep a mirrored object's radius positive: radius 0.5 at scale (-2, 1)
  // gives 1.
  const float r = _radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return {r, r};
}

std::unique_ptr<b2Shape> CircleCollider2D::MakeShape(const Shape& shape) const {
  auto circle = std::make_unique<b2CircleShape>();
  circle->m_p.Set(shape.center.x, shape.center.y);
  circle->m_radius = shape.extent.x;
  return circle;
}

}  // namespace engine
