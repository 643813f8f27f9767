#include "world/WorldTypes.h"

#include "engine/Reflection.h"
#include "world/BackgroundColor.h"
#include "world/BackgroundScroller.h"
#include "world/EffectManager.h"
#include "world/EnvironmentObject.h"
#include "world/KeepTargetInView.h"
#include "world/PlayAreaBorders.h"
#include "world/Taunt.h"
#include "world/WorldTestControl.h"

void RegisterWorldTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<EffectManager>("EffectManager");
  r.Register<Taunt>("Taunt");
  r.Register<KeepTargetInView>("KeepTargetInView");
  r.Register<EnvironmentObject>("EnvironmentObject");
  r.Register<BackgroundScroller>("BackgroundScroller");
  r.Register<BackgroundColor>("BackgroundColor");
  r.Register<PlayAreaBorders>("PlayAreaBorders");
  r.Register<WorldTestControl>("WorldTestControl");
}
