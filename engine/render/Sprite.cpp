/*
 * Turns a PNG or an in-memory picture into an immutable sprite: pixel size, pivot and scale, from
 * which the world size and local rectangle are computed on demand. Loading from disk finds the
 * image, takes its size from the header, then lets the sidecar override the default pivot and
 * scale. Sprites made from pictures skip the disk and are listed in a process-wide table under a
 * generated path. That table holds weak references, so a picture can be looked up by path only
 * while its sprite lives.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <cstring>
#include <fstream>
#include <unordered_map>

#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"
#include "engine/web/PictureDecoder.h"

namespace engine {
namespace {
// The first byte is widened before its shift because a promoted int would overflow from 0x80 up;
// the others fit in an int. Bytes 0, 0, 1, 0 give 256.
std::uint32_t BigEndian32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// Width and height from the IHDR chunk, which a valid PNG has first; false when not a PNG.
bool ReadPngSize(const std::string& file, int& width, int& height) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Covers the 8-byte signature, the chunk length, the chunk type at 12, the width at 16 and the
  // height at 20. A shorter file fails the read.
  std::array<unsigned char, 24> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
  if (std::memcmp(header.data(), kSignature, 8) != 0 || std::memcmp(header.data() + 12, "IHDR", 4) != 0) return false;
  const std::uint32_t w = BigEndian32(header.data() + 16), h = BigEndian32(header.data() + 20);
  // Checked while still unsigned, so the casts below cannot go negative; 65536 passes, 65537 does
  // not.
  if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

constexpr double kMinPixelsPerUnit = 1e-3;

// Applies the optional sidecar; a malformed one is reported and the defaults stay.
void ReadSidecar(const std::string& path, Vec2& pivot, float& pixelsPerUnit) {
  const auto file = Resources::Find(path, Sprite::kSidecarExtension);
  // The sidecar is optional, so its absence is not logged.
  if (!file) return;
  const std::string name = file->string();
  std::string error;
  const auto text = ReadRegularFile(*file, error);
  const auto parsed = text ? ParseJson(*text, error) : std::nullopt;
  if (!parsed || !parsed->is_object()) {
    Log("Sprite: \"" + name + "\" is not a JSON object; default pivot and scale used");
    return;
  }
  const nlohmann::json& json = *parsed;
  // Numbers are finite and in the range content may use; a pixel size must leave a sprite a
  // size a screen can show.
  ReadContext ctx(name);
  if (auto it = json.find("pivot"); it != json.end()) {
    // Read into a copy, so a pivot that fails halfway leaves the caller's value whole.
    Vec2 read = pivot;
    FieldCodec<Vec2>::Read(*it, read, ctx);
    if (ctx.Failed()) Log("Sprite: \"" + name + "\": pivot must be [x, y]; the centre is used");
    else pivot = read;
  }
  if (auto it = json.find("pixelsPerUnit"); it != json.end()) {
    // A context of its own keeps a bad pivot's error away from this field.
    ReadContext ppuCtx(name);
    double read = 0;
    if (ReadContentNumber(*it, read, ppuCtx) && read >= kMinPixelsPerUnit)
      pixelsPerUnit = static_cast<float>(read);
    else
      Log("Sprite: \"" + name + "\": pixelsPerUnit must be a number from 0.001 to 1e6; 128 is used");
  }
}
// Live sprites made from pictures, by path; expired entries are dropped as new ones come.
std::unordered_map<std::string, std::weak_ptr<const Sprite>>& PictureSprites() {
  static std::unordered_map<std::string, std::weak_ptr<const Sprite>> sprites;
  return sprites;
}
}  // namespace

std::shared_ptr<const Sprite> Sprite::FromPicture(std::shared_ptr<const Picture> picture, float pixelsPerUnit,
                                                  Vec2 pivot) {
  // The sides are widened before multiplying, so a large picture cannot overflow int. Four bytes
  // per pixel: 2 by 3 needs exactly 24.
  if (!picture || picture->width <= 0 || picture->height <= 0 ||
      picture->rgba.size() != static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height) * 4)
    return nullptr;
  static unsigned long long made = 0;
  const std::string path = kPicturePrefix + std::to_string(++made);
  // Built non-const so the pixels can be attached before it is shared; the generated path also
  // stands in for the file.
  auto sprite = std::make_shared<Sprite>(path, path, picture->width, picture->height, pivot, pixelsPerUnit);
  sprite->_picture = std::move(picture);
  auto& sprites = PictureSprites();
  std::erase_if(sprites, [](const auto& entry) { return entry.second.expired(); });
  sprites.emplace(path, sprite);
  return sprite;
}

std::shared_ptr<const Picture> Sprite::FindPicture(const std::string& path) {
  auto& sprites = PictureSprites();
  const auto it = sprites.find(path);
  if (it == sprites.end()) return nullptr;
  // Locking keeps the sprite alive while its pointer is copied; the caller then shares ownership
  // of the pixels, even if the sprite goes.
  const auto sprite = it->second.lock();
  return sprite ? sprite->_picture : nullptr;
}

// A zero, negative or NaN scale falls back to the default, so WorldSize never divides by zero.
Sprite::Sprite(std::string path, std::string file, int pixelWidth, int pixelHeight, Vec2 pivot, float pixelsPerUnit)
    : _path(std::move(path)),
      _file(std::move(file)),
      _pixelWidth(pixelWidth),
      _pixelHeight(pixelHeight),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit) {}

std::shared_ptr<const Sprite> Sprite::LoadResource(const std::string& path) {
  const auto file = Resources::Find(path, kExtension);
  if (!file) {
    Resources::ReportMissing(path, kExtension);
    return nullptr;
  }
  int width = 0, height = 0;
  if (!ReadPngSize(file->string(), width, height)) {
    Log("Sprite: \"" + file->string() + "\" is not a readable PNG file");
    return nullptr;
  }
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  ReadSidecar(path, pivot, pixelsPerUnit);
  return std::make_shared<const Sprite>(path, file->string(), width, height, pivot, pixelsPerUnit);
}

Vec2 Sprite::WorldSize() const {
  return {static_cast<float>(_pixelWidth) / _pixelsPerUnit, static_cast<float>(_pixelHeight) / _pixelsPerUnit};
}

// The corner is offset by the pivot's share of the size: 256 by 128 pixels at 128 per unit with a
// centred pivot gives {-1, -0.5, 2, 1}.
Rect Sprite::Bounds() const {
  const Vec2 size = WorldSize();
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

}  // namespace engine
