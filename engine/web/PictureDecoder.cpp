/*
 * Reads a picture's size from its header bytes, refuses what is neither PNG nor JPEG or is too
 * large, and turns the rest into tightly packed RGBA pixels. Decode runs the header check first,
 * so an oversized picture is refused before SDL_image allocates pixels for it. The decoded surface
 * must then match the header's size, is scaled down when a side exceeds keptSide, and is copied
 * into a Picture. No state is kept between calls.
 */
#include "engine/web/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

std::uint32_t BigEndian32(const std::string& b, std::size_t at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}
int BigEndian16(const std::string& b, std::size_t at) {
  return (std::uint8_t(b[at]) << 8) | std::uint8_t(b[at + 1]);
}

bool PngSize(const std::string& b, int& width, int& height) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // The signature takes 8 bytes, the chunk's length and type 4 each, so the width sits at 16 and
  // the height at 20; 24 bytes cover both.
  if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0 || b.compare(12, 4, "IHDR") != 0) return false;
  const std::uint32_t w = BigEndian32(b, 16), h = BigEndian32(b, 20);
  // A value above 2^30 might not fit an int, so it becomes -1, which ReadHeader refuses as not
  // positive.
  width = w > 1u << 30 ? -1 : static_cast<int>(w);
  height = h > 1u << 30 ? -1 : static_cast<int>(h);
  return true;
}

// Walks the JPEG's marker segments to the first start-of-frame, which holds the size.
bool JpegSize(const std::string& b, int& width, int& height) {
  if (b.size() < 4 || std::uint8_t(b[0]) != 0xFF || std::uint8_t(b[1]) != 0xD8) return false;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (std::uint8_t(b[at]) != 0xFF) return false;
    const std::uint8_t marker = std::uint8_t(b[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {  // markers without a length
      at += 2;
      continue;
    }
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
    // followed by one at 20.
    const int length = BigEndian16(b, at + 2);
    // C4, C8 and CC lie within this range but do not start a frame.
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      if (at + 9 > b.size() || length < 7) return false;
      height = BigEndian16(b, at + 5);
      width = BigEndian16(b, at + 7);
      return true;
    }
    if (length < 2) return false;
    at += 2 + static_cast<std::size_t>(length);
  }
  return false;
}

}  // namespace

bool PictureDecoder::ReadHeader(const std::string& bytes, int& width, int& height, std::string& error) {
  width = height = 0;
  if (!PngSize(bytes, width, height) && !JpegSize(bytes, width, height)) {
    error = "not a PNG or JPEG picture";
    return false;
  }
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    error = "picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is refused";
    return false;
  }
  return true;
}

std::shared_ptr<const Picture> PictureDecoder::Decode(const std::string& bytes, std::string& error, int keptSide) {
  int width = 0, height = 0;
  if (!ReadHeader(bytes, width, height, error)) return nullptr;
  // SDL reads straight from bytes without a copy, and the 1 makes IMG_Load_RW close memory even
  // when decoding fails.
  SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* decoded = memory ? IMG_Load_RW(memory, 1) : nullptr;
  if (!decoded) {
    error = std::string("cannot decode the picture: ") + IMG_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba || rgba->w != width || rgba->h != height) {
    if (rgba) SDL_FreeSurface(rgba);
    error = "the picture's pixels do not match its header";
    return nullptr;
  }
  float scale = 1;
  // At least 1, since the scale below divides by it.
  keptSide = std::max(1, keptSide);
  if (width > keptSide || height > keptSide) {
    // Kept at the size it can be drawn at: a big picture costs its full size only while it is scaled.
    scale = static_cast<float>(std::max(width, height)) / static_cast<float>(keptSide);
    // 3000 x 1500 kept at 1000 gives scale 3 and 1000 x 500; a 4096 x 1 strip kept at 512 would
    // round to height 0, so 1 is the least.
    const int w = std::max(1, static_cast<int>(std::lround(width / scale)));
    const int h = std::max(1, static_cast<int>(std::lround(height / scale)));
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!small || SDL_SoftStretchLinear(rgba, nullptr, small, nullptr) != 0) {
      if (small) SDL_FreeSurface(small);
      SDL_FreeSurface(rgba);
      error = std::string("cannot scale the picture: ") + SDL_GetError();
      return nullptr;
    }
    SDL_FreeSurface(rgba);
    rgba = small;
    width = w;
    height = h;
  }
  auto picture = std::make_shared<Picture>();
  picture->width = width;
  picture->height = height;
  picture->scale = scale;
  picture->rgba.resize(static_cast<std::size_t>(width) * height * 4);
  // Rows are copied one at a time because the surface's pitch may include padding, while a
  // Picture's rows have none.
  for (int y = 0; y < height; ++y)
    std::memcpy(picture->rgba.data() + static_cast<std::size_t>(y) * width * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(width) * 4);
  SDL_FreeSurface(rgba);
  return picture;
}

}  // namespace engine
