#include "world/WorldTypes.h"

#include "engine/Reflection.h"
#include "world/AnimalAI.h"
#include "world/AnimalSpawnPoint.h"
#include "world/Bomb.h"
#include "world/Bullet.h"
#include "world/EffectManager.h"
#include "world/KeepTargetInView.h"
#include "world/PirateSpawnPoint.h"
#include "world/Taunt.h"

void RegisterWorldTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<EffectManager>("EffectManager");
  r.Register<Taunt>("Taunt");
  r.Register<KeepTargetInView>("KeepTargetInView");
  r.Register<PirateSpawnPoint>("PirateSpawnPoint");
  r.Register<AnimalSpawnPoint>("AnimalSpawnPoint");
  r.Register<AnimalAI>("AnimalAI");
  r.Register<Bullet>("Bullet");
  r.Register<Bomb>("Bomb");
}
