#include "tools/sandbox/PrototypeTypes.h"

#include "engine/Reflection.h"
#include "tools/sandbox/PrototypeControls.h"
#include "tools/sandbox/PrototypeDrifter.h"
#include "tools/sandbox/PrototypeEnemySpawner.h"
#include "tools/sandbox/PrototypeTapArea.h"

void RegisterPrototypeTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<PrototypeControls>("PrototypeControls");
  r.Register<PrototypeTapArea>("PrototypeTapArea");
  r.Register<PrototypeEnemySpawner>("PrototypeEnemySpawner");
  r.Register<PrototypeDrifter>("PrototypeDrifter");
}
