/*
 * Holds a component's enable switch and the default contact hooks. SetEnabled records the flag and
 * has the world act on it at once if the object is active there. Each default hook sets its own
 * bit in _ignored, the mask that Handles tests.
 */
#include "engine/Component.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  // Setting the same value again does nothing, so the world is not asked twice for one change.
  if (_enabled == enabled || IsDestroyed()) return;
  _enabled = enabled;
  World* world = _object ? _object->OwnerWorld() : nullptr;
  // The flag is already stored, so a component on an inactive object keeps its new setting even
  // though the world is not told now.
  if (!world || !_object->ActiveInHierarchy()) return;
  if (enabled)
    world->EnableComponent(*this);
  else
    world->DisableComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
  return _enabled && _object && _object->ActiveInHierarchy() && !IsDestroyed() && _object->OwnerWorld();
}

void Component::OnOverlapBegin2D(Collider2D& /*other*/) { _ignored |= OVERLAP_BEGIN_2D; }
void Component::OnOverlapStay2D(Collider2D& /*other*/) { _ignored |= OVERLAP_STAY_2D; }
void Component::OnOverlapEnd2D(Collider2D& /*other*/) { _ignored |= OVERLAP_END_2D; }
void Component::OnContactBegin2D(const Collision2D& /*collision*/) { _ignored |= CONTACT_BEGIN_2D; }
void Component::OnContactStay2D(const Collision2D& /*collision*/) { _ignored |= CONTACT_STAY_2D; }
void Component::OnContactEnd2D(const Collision2D& /*collision*/) { _ignored |= CONTACT_END_2D; }
void Component::OnVolumeBegin(TriggerVolume& /*other*/) { _ignored |= VOLUME_BEGIN; }
void Component::OnVolumeStay(TriggerVolume& /*other*/) { _ignored |= VOLUME_STAY; }
void Component::OnVolumeEnd(TriggerVolume& /*other*/) { _ignored |= VOLUME_END; }

}  // namespace engine
