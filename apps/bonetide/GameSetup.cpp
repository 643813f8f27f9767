#include "apps/bonetide/GameSetup.h"

#include "animation/AnimationTypes.h"
#include "cellengine/CellEngineTypes.h"
#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "engine/physics2d/Physics2DSetup.h"
#include "engine/render/RenderSetup.h"
#include "engine/volumes/TriggerVolumeSetup.h"
#include "game/PowerUpTypes.h"
#include "herd/HerdTypes.h"
#include "tools/editors/LevelTypes.h"
#include "tools/sandbox/SandboxTypes.h"
#include "tools/tilepainter/TilePainterTypes.h"
#include "world/WorldTypes.h"

void SetupGame() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterEngineTypes();
  engine::InstallPhysics2D();
  engine::InstallTriggerVolumes();
  engine::InstallRendering();
  RegisterCoreTypes();
  RegisterCellEngineTypes();
  Orvane::Animation::RegisterAnimationTypes();
  RegisterHerdTypes();
  RegisterWorldTypes();
  RegisterPowerUpTypes();
  RegisterLevelTypes();
  RegisterSandboxTypes();
  RegisterTilePainterTypes();
}
