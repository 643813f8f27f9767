#include "apps/bonetide/GameSetup.h"

#include "engine/EngineTypes.h"
#include "tools/sandbox/SandboxTypes.h"

void SetupGame() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterEngineTypes();
  RegisterSandboxTypes();
}
