/*
 * Enters the core components in the shared type registry, each under its class name without the
 * namespace. The names are separate strings, so renaming a class does not change the registered
 * name.
 */
#include "core/CoreTypes.h"

#include "core/CooldownTimer.h"
#include "core/SoundManager.h"
#include "core/SoundToggle.h"
#include "core/SoundToggleKey.h"
#include "core/TargetFPS.h"
#include "core/UpdateMaster.h"
#include "engine/Reflection.h"

void RegisterCoreTypes() {
  using namespace Orvane::Core;
  auto& r = engine::TypeRegistry::Instance();
  r.Register<UpdateMaster>("UpdateMaster");
  r.Register<TargetFPS>("TargetFPS");
  r.Register<CooldownTimer>("CooldownTimer");
  r.Register<SoundManager>("SoundManager");
  r.Register<SoundToggle>("SoundToggle");
  r.Register<SoundToggleKey>("SoundToggleKey");
}
