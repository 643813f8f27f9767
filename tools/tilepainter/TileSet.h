#pragma once
// The tiles of one set: every sprite "<Filename>/Tile_<i>" for i = 0, 1, ... until the first
// missing one, so tile i of a grid is the set's i-th picture. At most 255 tiles are usable.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Reflection.h"
#include "engine/render/Sprite.h"

class TileSet : public engine::Component {
 public:
  static constexpr int kMaxTiles = 255;

  static void Describe(engine::FieldBuilder<TileSet>& f);

  void PopulateTileSet();
  // The tile of an index; none for 255 or an index past the set.
  std::shared_ptr<const engine::Sprite> Tile(int index) const;

  std::string Filename = "Grassland@64x64";  // resource folder of the set's tiles
  std::vector<std::shared_ptr<const engine::Sprite>> Tiles;
};
