/*
 * Collects the numbered sprites of a resource folder and hands them out by index.
 */
#include "tools/tilepainter/TileSet.h"

#include "engine/Resources.h"

void TileSet::Describe(engine::FieldBuilder<TileSet>& f) {
  f.Field("Filename", &TileSet::Filename).Field("Tiles", &TileSet::Tiles);
}

void TileSet::PopulateTileSet() {
  // Cleared first, so a second call rebuilds the list instead of adding to it.
  Tiles.clear();
  // The last number tried is 254, as 255 marks an empty cell in a grid.
  for (int i = 0; i < kMaxTiles; ++i) {
    const std::string path = Filename + "/Tile_" + std::to_string(i);
    // With Tile_0, Tile_1 and Tile_3 present, the search ends at the gap and Tile_3 is not looked
    // for.
    if (!engine::Resources::Exists(path, engine::Sprite::kExtension)) break;
    if (auto sprite = engine::Resources::Load<engine::Sprite>(path)) Tiles.push_back(sprite);
  }
}

std::shared_ptr<const engine::Sprite> TileSet::Tile(int index) const {
  if (index < 0 || index >= static_cast<int>(Tiles.size())) return nullptr;
  return Tiles[static_cast<std::size_t>(index)];
}
