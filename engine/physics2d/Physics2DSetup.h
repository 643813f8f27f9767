#pragma once
namespace engine {
// Registers the 2D physics component types and adds the physics system to every new world.
void InstallPhysics2D();
}  // namespace engine
