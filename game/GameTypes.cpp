/*
 * Enters the Game component in the type registry as "Game".
 */
#include "game/GameTypes.h"

#include "engine/Reflection.h"
#include "game/Game.h"

void RegisterGameTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<Game>("Game");
}
