#pragma once
// A box-shaped trigger volume, axis aligned in world space, its size scaled by the object's
// scale on each axis. The object's rotation about z is not applied to the box.
#include "engine/volumes/TriggerVolume.h"

namespace engine {

class BoxVolume final : public TriggerVolume {
 public:
  static void Describe(FieldBuilder<BoxVolume>& f);

  Vec3 Size() const { return _size; }
  void SetSize(Vec3 size) { _size = size; }
  VolumeShape WorldShape() const override;

 private:
  Vec3 _size{1, 1, 1};
};

}  // namespace engine
