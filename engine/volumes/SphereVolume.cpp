/*
 * Turns the local radius and the object's transform into a world-space sphere.
 */
#include "engine/volumes/SphereVolume.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

namespace engine {

void SphereVolume::Describe(FieldBuilder<SphereVolume>& f) {
  f.Field("radius", &SphereVolume::_radius);  // local units
}

VolumeShape SphereVolume::WorldShape() const {
  const Vec3 s = Object().LossyScale();
  // Signs are dropped so mirroring does not matter: scale (1, -3, 2) with radius 0.5 gives 1.5.
  const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return VolumeShape::Sphere(Object().TransformPoint(_centre), std::fabs(_radius) * scale);
}

}  // namespace engine
