/*
 * Makes the 2D physics components known to the type registry, the circle and box shapes registered
 * together with Collider2D, and leaves a callback that gives the world passed to it a physics
 * system of its own.
 */
#include "engine/physics2d/Physics2DSetup.h"

#include <memory>

#include "engine/App.h"
#include "engine/Reflection.h"
#include "engine/World.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2DSystem.h"

namespace engine {

void InstallPhysics2D() {
  auto& registry = TypeRegistry::Instance();
  registry.Register<Body2D>("Body2D");
  registry.Register<Collider2D>("Collider2D");
  registry.Register<CircleCollider2D, Collider2D>("CircleCollider2D");
  registry.Register<BoxCollider2D, Collider2D>("BoxCollider2D");
  AddWorldSetup([](World& world) { world.AddSystem(std::make_unique<Physics2DSystem>()); });
}

}  // namespace engine
