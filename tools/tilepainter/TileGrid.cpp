/*
 * Converts a tile grid between its fields and the bytes of a grid resource. Read and ToBytes apply
 * the same rule, two size bytes and then exactly width x height indices, so what one produces the
 * other accepts. A bad grid gives none, with the reason passed through Fail, which allows a null
 * error.
 */
#include "tools/tilepainter/TileGrid.h"

namespace {
void Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
}
}  // namespace

std::optional<TileGrid> TileGrid::Read(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.size() < 2) {
    Fail(error, "a grid needs two bytes of size, got " + std::to_string(bytes.size()) + " bytes");
    return std::nullopt;
  }
  TileGrid grid;
  grid.Width = bytes[0];
  grid.Height = bytes[1];
  const std::size_t cells = static_cast<std::size_t>(grid.Width) * static_cast<std::size_t>(grid.Height);
  // The subtraction is unsigned and relies on the length test above. A 3 x 2 grid takes 2 + 6 = 8
  // bytes; one with a zero side is just the two size bytes.
  if (bytes.size() - 2 != cells) {
    Fail(error, "a " + std::to_string(grid.Width) + " x " + std::to_string(grid.Height) + " grid needs " +
                    std::to_string(cells) + " tile bytes, got " + std::to_string(bytes.size() - 2));
    return std::nullopt;
  }
  grid.TileIndexes.assign(bytes.begin() + 2, bytes.end());
  return grid;
}

std::optional<std::vector<std::uint8_t>> TileGrid::ToBytes(std::string* error) const {
  // Has to precede the casts below: a side of 256 would be stored as 0, and a negative one would
  // become a huge cell count.
  if (Width < 0 || Width > kMaxSide || Height < 0 || Height > kMaxSide) {
    Fail(error, "grid sides must be 0 to 255, got " + std::to_string(Width) + " x " + std::to_string(Height));
    return std::nullopt;
  }
  const std::size_t cells = static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height);
  // The fields are public and can be changed separately, so their agreement is tested before
  // anything is encoded.
  if (TileIndexes.size() != cells) {
    Fail(error, "a " + std::to_string(Width) + " x " + std::to_string(Height) + " grid needs " + std::to_string(cells) +
                    " tile indices, got " + std::to_string(TileIndexes.size()));
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(cells + 2);
  bytes.push_back(static_cast<std::uint8_t>(Width));
  bytes.push_back(static_cast<std::uint8_t>(Height));
  bytes.insert(bytes.end(), TileIndexes.begin(), TileIndexes.end());
  return bytes;
}
