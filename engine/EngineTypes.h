#pragma once
namespace engine {
// Registers the component types of the platform layer with the type registry.
void RegisterEngineTypes();
}  // namespace engine
