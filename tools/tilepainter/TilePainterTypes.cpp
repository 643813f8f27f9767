/*
 * Enters the three tile components in the engine's shared type registry, each under a name equal
 * to its class name.
 */
#include "tools/tilepainter/TilePainterTypes.h"

#include "engine/Reflection.h"
#include "tools/tilepainter/TilePainter.h"
#include "tools/tilepainter/TileSet.h"
#include "tools/tilepainter/TileSprite.h"

void RegisterTilePainterTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<TileSet>("TileSet");
  r.Register<TilePainter>("TilePainter");
  r.Register<TileSprite>("TileSprite");
}
