#pragma once
namespace engine {
// Registers the trigger volume component types and adds their system to every new world.
void InstallTriggerVolumes();
}  // namespace engine
