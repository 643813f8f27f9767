/*
 * Lays out a tile set as child objects, one sprite renderer for each tile, as soon as the
 * component is created. A set that is still empty is filled first, and without a set nothing
 * happens.
 */
#include "tools/tilepainter/TilePainter.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/World.h"

void TilePainter::Describe(engine::FieldBuilder<TilePainter>& f) {
  f.Field("Tiles", &TilePainter::Tiles).State("_sprites", &TilePainter::_sprites);
}

void TilePainter::InitPallet() {
  TileSet* set = Tiles.Get();
  if (!set) return;
  if (set->Tiles.empty()) set->PopulateTileSet();
  _sprites.clear();
  for (std::size_t i = 0; i < set->Tiles.size(); ++i) {
    engine::SceneObject* child = engine::CreateObject("Sprite" + std::to_string(i), &Object());
    // Tile 17 falls in column 1, row 1, at (0.7, -0.7).
    child->SetPosition(PalettePosition(static_cast<int>(i)));
    auto* renderer = child->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(set->Tiles[i]);
    _sprites.emplace_back(renderer);
  }
  Object().SetLocalScale({0.75f, 0.75f, 1});
  Object().SetPosition({-10, 5, 0});
}
