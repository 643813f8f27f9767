/*
 * Turns a grid of tile indices into child sprites and moves that grid to and from its byte
 * resource. With LoadOnCreate set, creation runs Load, which fills Width, Height and TileIndexes,
 * and then CreateSprites, which reads them; a failed load builds nothing. Save passes the same
 * three fields through TileGrid, whose format Load parses.
 */
#include "tools/tilepainter/TileSprite.h"

#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "tools/tilepainter/TileGrid.h"

void TileSprite::Describe(engine::FieldBuilder<TileSprite>& f) {
  f.Field("Tiles", &TileSprite::Tiles)
      .Field("Width", &TileSprite::Width)            // tiles
      .Field("Height", &TileSprite::Height)          // tiles
      .Field("TileWidth", &TileSprite::TileWidth)    // units
      .Field("TileHeight", &TileSprite::TileHeight)  // units
      .Field("TileIndexes", &TileSprite::TileIndexes)
      .Field("ResourceName", &TileSprite::ResourceName)
      .Field("LoadOnCreate", &TileSprite::LoadOnCreate);
}

void TileSprite::OnCreate() {
  if (!LoadOnCreate) return;
  if (Load()) CreateSprites();
}

void TileSprite::CreateSprites() {
  TileSet* set = Tiles.Get();
  // The set may not have been filled yet, so its tiles are looked up here on first need.
  if (set && set->Tiles.empty()) set->PopulateTileSet();
  _sprites.clear();
  const int cells = Width * Height;
  // The second bound guards an index list shorter than Width x Height: the cells past its end get
  // no sprite.
  for (int i = 0; i < cells && i < static_cast<int>(TileIndexes.size()); ++i) {
    const int index = TileIndexes[static_cast<std::size_t>(i)];
    if (index == TileGrid::kEmpty) continue;
    // The name carries the cell number, so empty cells leave gaps in the numbering.
    engine::SceneObject* child = engine::CreateObject("Sprite" + std::to_string(i), &Object());
    // With Width 10 and tiles of 0.64, cell 23 is column 3, row 2, placed at (1.92, -1.28); y is
    // negated because rows run downwards.
    const int column = i % Width, row = i / Width;
    child->SetLocalPosition({TileWidth * static_cast<float>(column), -TileHeight * static_cast<float>(row), 0});
    auto* renderer = child->AddComponent<engine::SpriteRenderer>();
    if (set) renderer->SetSprite(set->Tile(index));
    _sprites.emplace_back(renderer);
  }
}

bool TileSprite::Save(const std::filesystem::path& root) const {
  std::string error;
  const TileGrid grid{Width, Height, TileIndexes};
  const auto bytes = grid.ToBytes(&error);
  const std::filesystem::path file = root / (ResourcePath() + ".bytes");
  if (!bytes) {
    engine::Log("TileSprite: " + file.string() + ": " + error);
    return false;
  }
  std::error_code ec;
  // The result is not checked here: if the folder is missing, the write below fails and logs it.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (!engine::WriteFileDurably(file, std::string(bytes->begin(), bytes->end()), false)) {
    engine::Log("TileSprite: cannot write " + file.string());
    return false;
  }
  return true;
}

bool TileSprite::Load() {
  const auto bytes = engine::Resources::LoadBytes(ResourcePath());
  if (!bytes) return false;
  engine::LogDebug("data " + ResourcePath());
  std::string error;
  const auto grid = TileGrid::Read(*bytes, &error);
  if (!grid) {
    engine::Log("TileSprite: " + ResourcePath() + ".bytes: " + error);
    return false;
  }
  // The fields change only after the whole resource has parsed, so the sizes and the index count
  // agree.
  Width = grid->Width;
  Height = grid->Height;
  TileIndexes = grid->TileIndexes;
  return true;
}
