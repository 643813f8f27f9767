#include "world/WorldTypes.h"

#include "engine/Reflection.h"
#include "world/EffectManager.h"
#include "world/KeepTargetInView.h"
#include "world/RandomQuote.h"
#include "world/SpeechBubblePlacement.h"
#include "world/Taunt.h"

void RegisterWorldTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<EffectManager>("EffectManager");
  r.Register<Taunt>("Taunt");
  r.Register<RandomQuote>("RandomQuote");
  r.Register<SpeechBubblePlacement>("SpeechBubblePlacement");
  r.Register<KeepTargetInView>("KeepTargetInView");
}
