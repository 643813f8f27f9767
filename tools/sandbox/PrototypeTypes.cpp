/*
 * Makes three component types known to the engine's shared type registry, each under a string
 * equal to its class name.
 */
#include "tools/sandbox/PrototypeTypes.h"

#include "engine/Reflection.h"
#include "tools/sandbox/PrototypeControls.h"
#include "tools/sandbox/PrototypeDrifter.h"
#include "tools/sandbox/PrototypeEnemySpawner.h"

void RegisterPrototypeTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<PrototypeControls>("PrototypeControls");
  r.Register<PrototypeEnemySpawner>("PrototypeEnemySpawner");
  r.Register<PrototypeDrifter>("PrototypeDrifter");
}
