/*
 * Registers the component types under the names given as strings. Where a second template argument
 * appears it is the type's base class, and that base has been registered on an earlier line.
 */
#include "game/PowerUpTypes.h"

#include "engine/Reflection.h"
#include "game/CardCatcher.h"
#include "game/CoinCatcher.h"
#include "game/Points.h"
#include "game/PowerUpManager.h"
#include "game/ScoreCatcher.h"
#include "game/ThrowObject.h"

void RegisterPowerUpTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<PowerUpManager>("PowerUpManager");
  registry.Register<ThrowObject>("ThrowObject");
  registry.Register<Coin, ThrowObject>("Coin");
  registry.Register<ObjectCatcher>("ObjectCatcher");
  registry.Register<CoinCatcher, ObjectCatcher>("CoinCatcher");
  registry.Register<CardCatcher, ObjectCatcher>("CardCatcher");
  registry.Register<Points>("Points");
  registry.Register<ScoreCatcher>("ScoreCatcher");
}
