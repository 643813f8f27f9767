/*
 * Enters three component classes in the shared type registry, each under the name given as a
 * string.
 */
#include "game/GameTypes.h"

#include "engine/Reflection.h"
#include "game/Game.h"
#include "game/ResultBoard.h"
#include "game/SteerHint.h"

void RegisterGameTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<Game>("Game");
  registry.Register<ResultBoard>("ResultBoard");
  registry.Register<SteerHint>("SteerHint");
}
