#include "engine/volumes/TriggerVolumeSetup.h"

#include <memory>

#include "engine/App.h"
#include "engine/Reflection.h"
#include "engine/World.h"
#include "engine/volumes/BoxVolume.h"
#include "engine/volumes/SphereVolume.h"
#include "engine/volumes/TriggerVolumeSystem.h"

namespace engine {

void InstallTriggerVolumes() {
  auto& registry = TypeRegistry::Instance();
  registry.Register<TriggerVolume>("TriggerVolume");
  registry.Register<SphereVolume, TriggerVolume>("SphereVolume");
  registry.Register<BoxVolume, TriggerVolume>("BoxVolume");
  // Installed after the 2D physics, so volume contacts follow the 2D ones in each step.
  AddWorldSetup([](World& world) { world.AddSystem(std::make_unique<TriggerVolumeSystem>()); });
}

}  // namespace engine
