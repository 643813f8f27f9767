#pragma once
// A spherical trigger volume. Its radius is scaled by the largest axis of the object's scale.
#include "engine/volumes/TriggerVolume.h"

namespace engine {

class SphereVolume final : public TriggerVolume {
 public:
  static void Describe(FieldBuilder<SphereVolume>& f);

  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  VolumeShape WorldShape() const override;

 private:
  float _radius = 0.5f;
};

}  // namespace engine
