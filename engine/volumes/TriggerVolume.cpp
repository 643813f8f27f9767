/*
 * Lists the volume in its world's TriggerVolumeSystem while it is enabled and has it forgotten on
 * destruction.
 */
#include "engine/volumes/TriggerVolume.h"

#include "engine/World.h"
#include "engine/volumes/TriggerVolumeSystem.h"

namespace engine {
namespace {
std::uint32_t NextId() {
  static std::uint32_t next = 0;
  return ++next;
}
}  // namespace

TriggerVolume::TriggerVolume() : _id(NextId()) {}

void TriggerVolume::Describe(FieldBuilder<TriggerVolume>& f) {
  f.Field("centre", &TriggerVolume::_centre);  // local units, scaled with the object
}

void TriggerVolume::OnEnabled() {
  if (World* world = Object().OwnerWorld())
    if (auto* system = world->GetSystem<TriggerVolumeSystem>()) system->Add(*this);
}

void TriggerVolume::OnDisabled() {
  // Add sets _system and Remove clears it, so an unlisted volume does nothing here.
  if (_system) _system->Remove(*this);
}

void TriggerVolume::OnDestroyed() {
  // Asks the world, not _system: a volume disabled earlier has a null _system but may still be in
  // pairs or ignored keys.
  if (World* world = Object().OwnerWorld())
    if (auto* system = world->GetSystem<TriggerVolumeSystem>()) system->Forget(*this);
}

}  // namespace engine
