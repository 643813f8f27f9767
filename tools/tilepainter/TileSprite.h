#pragma once
// A picture of Width x Height tiles drawn from a grid of tile indices: CreateSprites makes one
// child sprite per non-empty cell, TileWidth x TileHeight units apart from the top left. Save
// and Load keep the grid in the grid resource "TileSet/<ResourceName>".
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "tools/tilepainter/TileSet.h"

class TileSprite : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<TileSprite>& f);

  // In the game the picture is built from the grid resource when the object is created.
  void OnCreate() override;
  void CreateSprites();
  // Writes the grid to root/TileSet/<ResourceName>.bytes; false with one log line on failure.
  bool Save(const std::filesystem::path& root) const;
  // Reads the grid resource; a missing or malformed one leaves the grid as it was.
  bool Load();

  std::string ResourcePath() const { return "TileSet/" + ResourceName; }

  engine::Ref<TileSet> Tiles;
  int Width = 10;
  int Height = 10;
  float TileWidth = 0.64f;
  float TileHeight = 0.64f;
  std::vector<std::uint8_t> TileIndexes;
  std::string ResourceName = "smallFence";
  bool LoadOnCreate = false;  // build the picture from the resource when created

 private:
  std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;
};
