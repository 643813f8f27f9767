/*
 * Registers four editor component types with the shared engine::TypeRegistry, each under a string
 * that has to be kept equal to its class name.
 */
#include "tools/editors/LevelTypes.h"

#include "engine/Reflection.h"
#include "tools/editors/DifficultyEditor.h"
#include "tools/editors/DrawerTest.h"
#include "tools/editors/HazardSetEditor.h"
#include "tools/editors/LevelEditor.h"

void RegisterLevelTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<LevelEditor>("LevelEditor");
  r.Register<HazardSetEditor>("HazardSetEditor");
  r.Register<DifficultyEditor>("DifficultyEditor");
  r.Register<DrawerTest>("DrawerTest");
}
