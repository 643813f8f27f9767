#include "engine/Component.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled || IsDestroyed()) return;
  _enabled = enabled;
  World* world = _object ? _object->OwnerWorld() : nullptr;
  if (!world || !_object->ActiveInHierarchy()) return;
  if (enabled)
    world->EnableComponent(*this);
  else
    world->DisableComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
  return _enabled && _object && _object->ActiveInHierarchy() && !IsDestroyed() && _object->OwnerWorld();
}

}  // namespace engine
