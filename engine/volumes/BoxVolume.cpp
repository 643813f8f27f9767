/*
 * Turns the box's local size and the object's transform into a world-space shape.
 */
#include "engine/volumes/BoxVolume.h"

#include <cmath>

#include "engine/SceneObject.h"

namespace engine {

void BoxVolume::Describe(FieldBuilder<BoxVolume>& f) {
  f.Field("size", &BoxVolume::_size);  // local units per axis
}

VolumeShape BoxVolume::WorldShape() const {
  const Vec3 s = Vec3::Scale(_size, Object().LossyScale()) * 0.5f;
  // A mirrored axis makes its half negative; fabs keeps Min() from exceeding Max().
  return VolumeShape::Box(Object().TransformPoint(_centre), {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

}  // namespace engine
