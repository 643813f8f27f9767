#pragma once
// A painted grid of tile indices as stored in a grid resource: one byte of width, one byte of
// height, then width x height indices row by row from the top left. 255 marks an empty cell.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct TileGrid {
  static constexpr std::uint8_t kEmpty = 255;
  static constexpr int kMaxSide = 255;

  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> TileIndexes;  // Width x Height, row by row

  // None, with the reason in error, when the bytes are shorter than the header or their count
  // is not 2 + width x height.
  static std::optional<TileGrid> Read(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  // None (reason in error) when a side is outside 0..255 or the indices do not fill the grid.
  std::optional<std::vector<std::uint8_t>> ToBytes(std::string* error = nullptr) const;
};
