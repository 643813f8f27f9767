/*
 * Enters the world's component classes in the engine's type registry, each under a text name, when
 * RegisterWorldTypes is called. Nothing here registers itself at program start, so the function
 * has to run before these names are looked up. Three of the classes also register operations of
 * their own through static functions.
 */
#include "world/WorldTypes.h"

#include "engine/Reflection.h"
#include "world/AnimalAI.h"
#include "world/AnimalSpawnPoint.h"
#include "world/AnimationTrigger.h"
#include "world/AnimatorSetter.h"
#include "world/BackgroundColor.h"
#include "world/BackgroundScroller.h"
#include "world/BonusSpawnPoint.h"
#include "world/Bomb.h"
#include "world/Bullet.h"
#include "world/CollisionIgnorer.h"
#include "world/DestructableObject.h"
#include "world/EffectManager.h"
#include "world/EnvironmentObject.h"
#include "world/Fence.h"
#include "world/GenericIntroAnimation.h"
#include "world/KeepTargetInView.h"
#include "world/OutroAnimation.h"
#include "world/PirateSpawnPoint.h"
#include "world/PlatformHider.h"
#include "world/PlayAreaBorders.h"
#include "world/RandomQuote.h"
#include "world/Rotator.h"
#include "world/Scaler.h"
#include "world/ScreenBoundTrigger.h"
#include "world/SelfDestruct.h"
#include "world/SpeechBubblePlacement.h"
#include "world/HerdCounterPulse.h"
#include "world/ImpactFeedback.h"
#include "world/ScreenShake.h"
#include "world/Taunt.h"
#include "world/TriggerTest.h"
#include "world/WorldTestControl.h"

void RegisterWorldTypes() {
  // The reference matters: plain auto would declare a separate object, and the registrations would
  // not reach the shared registry.
  auto& r = engine::TypeRegistry::Instance();
  // The class and its text name are given separately and the compiler does not compare them, so
  // renaming a class leaves its registered name unchanged. A new component needs its header
  // included above and a line of its own here.
  r.Register<EffectManager>("EffectManager");
  r.Register<ScreenShake>("ScreenShake");
  r.Register<ImpactFeedback>("ImpactFeedback");
  r.Register<HerdCounterPulse>("HerdCounterPulse");
  r.Register<Taunt>("Taunt");
  r.Register<RandomQuote>("RandomQuote");
  r.Register<SpeechBubblePlacement>("SpeechBubblePlacement");
  r.Register<KeepTargetInView>("KeepTargetInView");
  r.Register<EnvironmentObject>("EnvironmentObject");
  r.Register<BackgroundScroller>("BackgroundScroller");
  r.Register<BackgroundColor>("BackgroundColor");
  r.Register<PlayAreaBorders>("PlayAreaBorders");
  r.Register<WorldTestControl>("WorldTestControl");
  r.Register<AnimationTrigger>("AnimationTrigger");
  r.Register<AnimatorSetter>("AnimatorSetter");
  r.Register<GenericIntroAnimation>("GenericIntroAnimation");
  r.Register<OutroAnimation>("OutroAnimation");
  // These calls go to the classes themselves rather than through r, and they run after all three
  // have been registered above. Registering a class does not make this call here, so both lines
  // are needed for each of them.
  GenericIntroAnimation::RegisterOperations();
  AnimatorSetter::RegisterOperations();
  OutroAnimation::RegisterOperations();
  r.Register<AnimalSpawnPoint>("AnimalSpawnPoint");
  r.Register<BonusSpawnPoint>("BonusSpawnPoint");
  r.Register<CollisionIgnorer>("CollisionIgnorer");
  r.Register<DestructableObject>("DestructableObject");
  r.Register<Fence>("Fence");
  r.Register<PirateSpawnPoint>("PirateSpawnPoint");
  r.Register<PlatformHider>("PlatformHider");
  r.Register<Rotator>("Rotator");
  r.Register<Scaler>("Scaler");
  r.Register<ScreenBoundTrigger>("ScreenBoundTrigger");
  r.Register<SelfDestruct>("SelfDestruct");
  r.Register<TriggerTest>("TriggerTest");
  r.Register<AnimalAI>("AnimalAI");
  r.Register<Bullet>("Bullet");
  r.Register<Bomb>("Bomb");
}
