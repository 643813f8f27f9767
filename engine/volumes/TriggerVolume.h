#pragma once
// A 3D trigger volume on a scene object: the base of SphereVolume and BoxVolume. While it is
// enabled and its object active, the world's TriggerVolumeSystem reports its overlaps with other
// volumes to the components of both objects (OnVolumeBegin / Stay / End) and ray casts can hit it.
// Volumes are axis aligned: the object's rotation moves the centre but does not turn the volume.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Reflection.h"
#include "engine/volumes/VolumeShape.h"

namespace engine {

class TriggerVolumeSystem;

class TriggerVolume : public Component {
 public:
  TriggerVolume();
  static void Describe(FieldBuilder<TriggerVolume>& f);

  Vec3 Centre() const { return _centre; }
  void SetCentre(Vec3 centre) { _centre = centre; }
  // The volume in world space, from the object's current transform.
  virtual VolumeShape WorldShape() const = 0;
  // Unique over the run; orders the two volumes of a pair.
  std::uint32_t Id() const { return _id; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 protected:
  Vec3 _centre;  // local offset from the object's origin

 private:
  friend class TriggerVolumeSystem;
  std::uint32_t _id;
  TriggerVolumeSystem* _system = nullptr;  // the system it is listed in, while enabled
  int _slot = -1;                          // its index in the system's list of enabled volumes
};

}  // namespace engine
