/*
 * Registers eight component types under their class names, then calls RegisterPrototypeTypes, so
 * that one call covers both scenes' types.
 */
#include "tools/sandbox/SandboxTypes.h"

#include "engine/Reflection.h"
#include "tools/sandbox/UiTestBoard.h"
#include "tools/sandbox/PrototypeTypes.h"
#include "tools/sandbox/SandboxCounter.h"
#include "tools/sandbox/SandboxFollower.h"
#include "tools/sandbox/SandboxLibraryLoader.h"
#include "tools/sandbox/SandboxMover.h"
#include "tools/sandbox/SandboxPressLight.h"
#include "tools/sandbox/SandboxSpawner.h"
#include "tools/sandbox/SandboxZoneLogger.h"

void RegisterSandboxTypes() {
  auto& r = engine::TypeRegistry::Instance();
  // The string is written separately from the template argument, so renaming a class does not
  // change its registered name; the two have to be kept in step by hand.
  r.Register<SandboxMover>("SandboxMover");
  r.Register<SandboxSpawner>("SandboxSpawner");
  r.Register<SandboxFollower>("SandboxFollower");
  r.Register<SandboxCounter>("SandboxCounter");
  r.Register<SandboxLibraryLoader>("SandboxLibraryLoader");
  r.Register<SandboxZoneLogger>("SandboxZoneLogger");
  r.Register<SandboxPressLight>("SandboxPressLight");
  r.Register<UiTestBoard>("UiTestBoard");
  RegisterPrototypeTypes();
}
