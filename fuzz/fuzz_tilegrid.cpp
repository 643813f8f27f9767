// Any bytes as a tile grid resource: refused with a reason, or read so that writing it back
// gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "tools/tilepainter/TileGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  std::string error;
  const auto grid = TileGrid::Read(bytes, &error);
  if (!grid) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  if (grid->TileIndexes.size() != static_cast<std::size_t>(grid->Width) * static_cast<std::size_t>(grid->Height))
    __builtin_trap();
  const auto written = grid->ToBytes(&error);
  if (!written || std::span<const std::uint8_t>(*written).size() != size) __builtin_trap();
  for (std::size_t i = 0; i < size; ++i)
    if ((*written)[i] != data[i]) __builtin_trap();
  return 0;
}
