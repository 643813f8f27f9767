#pragma once
// The world-space form of a trigger volume, axis aligned: a sphere or a box. Overlap and ray
// tests between these forms.
#include <optional>

#include "engine/Math.h"

namespace engine {

struct VolumeShape {
  enum class KIND { SPHERE, BOX };
  KIND kind = KIND::SPHERE;
  Vec3 centre;
  float radius = 0;  // sphere
  Vec3 half;         // box: half of the size on each axis

  static VolumeShape Sphere(Vec3 centre, float radius) { return {KIND::SPHERE, centre, radius, {}}; }
  static VolumeShape Box(Vec3 centre, Vec3 half) { return {KIND::BOX, centre, 0, half}; }

  // Corners of the axis-aligned bounding box.
  Vec3 Min() const;
  Vec3 Max() const;
  // The two forms share volume (touching surfaces do not count).
  static bool Overlaps(const VolumeShape& a, const VolumeShape& b);
  // Distance along a unit direction to where the ray enters this form, within maxDistance.
  // A ray that starts inside leaves the form without entering it: no hit.
  std::optional<float> RayEntry(Vec3 origin, Vec3 direction, float maxDistance) const;
};

}  // namespace engine
