#pragma once
// Pictures downloaded from the network: only PNG or JPEG, of a size a screen can show, decoded
// from memory. Anything else is refused with a reason, never decoded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows from the top
  float scale = 1;  // pixels of the picture as sent per pixel kept: above 1 when scaled down
};

class PictureDecoder {
 public:
  static constexpr int kMaxSide = 4096;  // pixels, either side

  // The picture's format and size from its header alone; false (and why) when it is not a PNG
  // or JPEG or its sides are 0 or above kMaxSide.
  static bool ReadHeader(const std::string& bytes, int& width, int& height, std::string& error);
  // Decodes a picture whose header passes; none (and why) otherwise. A picture with a side
  // above keptSide is scaled down to fit keptSide x keptSide (its scale says by how much).
  static std::shared_ptr<const Picture> Decode(const std::string& bytes, std::string& error, int keptSide = kMaxSide);
};

}  // namespace engine
