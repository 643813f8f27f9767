/*
 * Runs one fixed sequence of start-up steps: the engine's own types come first, then its physics,
 * trigger volume, rendering and web parts, then the registration functions of the game's modules,
 * and last the bot's input driver factory. Nothing here returns a status or undoes a step.
 */
#include "apps/bonetide/GameSetup.h"

#include "animation/AnimationTypes.h"
#include "bot/BotDriver.h"
#include "cellengine/CellEngineTypes.h"
#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "engine/physics2d/Physics2DSetup.h"
#include "engine/render/RenderSetup.h"
#include "engine/volumes/TriggerVolumeSetup.h"
#include "engine/web/WebSetup.h"
#include "game/GameTypes.h"
#include "game/PowerUpTypes.h"
#include "herd/HerdTypes.h"
#include "language/LanguageTypes.h"
#include "menus/MenuTypes.h"
#include "services/ServiceTypes.h"
#include "services/TamberlynTypes.h"
#include "tools/editors/LevelTypes.h"
#include "tools/sandbox/SandboxTypes.h"
#include "tools/tilepainter/TilePainterTypes.h"
#include "tools/tuning/TuningTypes.h"
#include "ui/UiTypes.h"
#include "world/WorldTypes.h"

void SetupGame() {
  // The flag lives as long as the process, so a second call returns at once and no type is
  // registered twice. It is set before the work begins, so a call made from inside one of the
  // steps returns too.
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterEngineTypes();
  engine::InstallPhysics2D();
  engine::InstallTriggerVolumes();
  engine::InstallRendering();
  engine::InstallWeb();
  RegisterCoreTypes();
  RegisterCellEngineTypes();
  Orvane::Animation::RegisterAnimationTypes();
  RegisterUiTypes();
  RegisterHerdTypes();
  Orvane::Language::RegisterLanguageTypes();
  RegisterWorldTypes();
  RegisterPowerUpTypes();
  RegisterServiceTypes();
  RegisterGameTypes();
  RegisterMenuTypes();
  RegisterLevelTypes();
  RegisterSandboxTypes();
  RegisterTuningTypes();
  Tamberlyn::RegisterTamberlynTypes();
  RegisterTilePainterTypes();
  InstallBot();
}
