#include "tools/sandbox/PrototypeTypes.h"

#include "engine/Reflection.h"
#include "tools/sandbox/PrototypeControls.h"
#include "tools/sandbox/PrototypeEnemyMover.h"
#include "tools/sandbox/PrototypeEnemySpawner.h"
#include "tools/sandbox/PrototypeTapArea.h"
#include "world/WorldTypes.h"

void RegisterPrototypeTypes() {
  // The scene's camera tracker is a world type; registering twice keeps the first.
  RegisterWorldTypes();
  auto& r = engine::TypeRegistry::Instance();
  r.Register<PrototypeControls>("PrototypeControls");
  r.Register<PrototypeTapArea>("PrototypeTapArea");
  r.Register<PrototypeEnemySpawner>("PrototypeEnemySpawner");
  r.Register<PrototypeEnemyMover>("PrototypeEnemyMover");
}
