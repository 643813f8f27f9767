#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <thread>

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureDraw.h"
#include "engine/web/PictureDecoder.h"

namespace engine {
namespace {
// True when the surface has no alpha channel, or every pixel's alpha is full.
bool Opaque(SDL_Surface* surface) {
  if (!surface->format->Amask) return true;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  bool opaque = true;
  const auto* bytes = static_cast<const Uint8*>(surface->pixels);
  const int bpp = surface->format->BytesPerPixel;
  for (int y = 0; y < surface->h && opaque; ++y)
    for (int x = 0; x < surface->w; ++x) {
      Uint32 pixel = 0;
      SDL_memcpy(&pixel, bytes + y * surface->pitch + x * bpp, static_cast<std::size_t>(bpp));
      Uint8 r, g, b, a;
      SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
      if (a != 255) {
        opaque = false;
        break;
      }
    }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return opaque;
}

// Each row's longest run of opaque pixels, of a 32-bit surface with alpha.
std::vector<std::pair<int, int>> OpaqueRuns(SDL_Surface* surface) {
  std::vector<std::pair<int, int>> runs;
  if (surface->format->BytesPerPixel != 4 || !surface->format->Amask) return runs;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return runs;
  const Uint32 amask = surface->format->Amask;
  runs.resize(static_cast<std::size_t>(surface->h), {0, 0});
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    int start = -1;
    auto& best = runs[static_cast<std::size_t>(y)];
    for (int x = 0; x <= surface->w; ++x) {
      const bool opaque = x < surface->w && (row[x] & amask) == amask;
      if (opaque && start < 0) start = x;
      if (!opaque && start >= 0) {
        if (x - start > best.second - best.first) best = {start, x};
        start = -1;
      }
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return runs;
}

// The rectangle around the pixels of a 32-bit surface with alpha that are not wholly see-through.
SDL_Rect Visible(SDL_Surface* surface) {
  SDL_Rect box{0, 0, 0, 0};
  if (surface->format->BytesPerPixel != 4 || !surface->format->Amask) return box;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return box;
  const Uint32 amask = surface->format->Amask;
  int x0 = surface->w, x1 = -1, y0 = surface->h, y1 = -1;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    int first = 0;
    while (first < surface->w && !(row[first] & amask)) ++first;
    if (first == surface->w) continue;
    int last = surface->w - 1;
    while (!(row[last] & amask)) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // Nothing visible: a texel is kept, so the rectangle still says where the picture is.
  return x1 < 0 ? SDL_Rect{0, 0, 1, 1} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The size in a PNG file's header; false when the file is no PNG or cannot be read.
bool PngSize(const std::string& file, int& width, int& height) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(header, kSignature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) return false;
  const auto big = [&](int at) {
    return static_cast<std::uint32_t>(header[at]) << 24 | static_cast<std::uint32_t>(header[at + 1]) << 16 |
           static_cast<std::uint32_t>(header[at + 2]) << 8 | header[at + 3];
  };
  if (big(16) == 0 || big(16) > 1u << 16 || big(20) == 0 || big(20) > 1u << 16) return false;
  width = static_cast<int>(big(16));
  height = static_cast<int>(big(20));
  return true;
}

// "Beach.png" -> "Beach.half.png"; empty for a name not ending in ".png".
std::string HalfSizeFile(const std::string& file) {
  constexpr std::string_view kPng = ".png";
  if (file.size() <= kPng.size() || file.compare(file.size() - kPng.size(), kPng.size(), kPng) != 0) return {};
  return file.substr(0, file.size() - kPng.size()) + ".half.png";
}

// A copy of the pixels of a live sprite made from a picture; none once the sprite is gone.
SDL_Surface* PictureSurface(const std::string& path) {
  const auto picture = Sprite::FindPicture(path);
  if (!picture) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture->width, picture->height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  const std::size_t row = static_cast<std::size_t>(picture->width) * 4;
  for (int y = 0; y < picture->height; ++y)
    SDL_memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch, picture->rgba.data() + y * row, row);
  return surface;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer)
    : _renderer(renderer), _oddOpaqueRows(SoftwareRenderer(renderer)) {}

TextureCache::~TextureCache() {
  for (auto& [file, copies] : _copies)
    for (const Copy& copy : copies)
      if (copy.texture) SDL_DestroyTexture(copy.texture);
  for (auto& [file, picture] : _pictures) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    if (picture.pixels) SDL_FreeSurface(picture.pixels);
  }
}

// The format opaque pictures are kept in: the window's, so drawing them copies rows.
unsigned TextureCache::OpaqueFormat() const {
  if (SDL_Window* window = SDL_RenderGetWindow(_renderer)) {
    const Uint32 windowFormat = SDL_GetWindowPixelFormat(window);
    if (windowFormat != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_INDEXED(windowFormat)) return windowFormat;
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

// Decodes a file and converts it to the format its textures will have; safe on any thread.
TextureCache::Decoded TextureCache::Decode(const std::string& file, unsigned opaqueFormat) const {
  Decoded d;
  d.surface = Sprite::IsPicturePath(file) ? PictureSurface(file) : IMG_Load(file.c_str());
  if (!d.surface) return d;
  d.opaque = Opaque(d.surface);
  const Uint32 format = d.opaque ? opaqueFormat : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
  if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(d.surface, format, 0)) {
    SDL_FreeSurface(d.surface);
    d.surface = converted;
  }
  if (!d.opaque && d.surface->w * d.surface->h < kLargePixels) d.opaqueRuns = OpaqueRuns(d.surface);
  if (!d.opaque) d.visible = Visible(d.surface);
  return d;
}

bool TextureCache::Picture::OpaqueOver(int x, int y, int w, int h) const {
  if (opaque) return true;
  if (w <= 0 || h <= 0 || x < 0 || y < 0 || y + h > static_cast<int>(opaqueRuns.size())) return false;
  for (int row = y; row < y + h; ++row) {
    const auto [first, end] = opaqueRuns[static_cast<std::size_t>(row)];
    if (first > x || end < x + w) return false;
  }
  return true;
}

const TextureCache::Picture& TextureCache::Get(const std::string& file) {
  if (auto it = _pictures.find(file); it != _pictures.end()) return it->second;
  if (Sprite::IsPicturePath(file)) DropGonePictures();
  return Add(file, Decode(file, OpaqueFormat()));
}

// Pictures whose sprites are gone are never asked for again (their paths are unique).
void TextureCache::DropGonePictures() {
  for (auto it = _pictures.begin(); it != _pictures.end();) {
    if (!Sprite::IsPicturePath(it->first) || Sprite::FindPicture(it->first)) {
      ++it;
      continue;
    }
    if (auto copies = _copies.find(it->first); copies != _copies.end()) {
      for (const Copy& copy : copies->second)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
      _copies.erase(copies);
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    if (it->second.pixels) SDL_FreeSurface(it->second.pixels);
    it = _pictures.erase(it);
  }
}

void TextureCache::Preload(const std::vector<Wanted>& pictures) {
  std::vector<const Wanted*> missing;
  for (const Wanted& wanted : pictures)
    if (!Has(wanted.file) && std::none_of(missing.begin(), missing.end(), [&](const Wanted* m) { return m->file == wanted.file; }))
      missing.push_back(&wanted);
  if (missing.empty()) return;
  const unsigned opaqueFormat = OpaqueFormat();
  std::vector<Decoded> decoded(missing.size());
  std::atomic<std::size_t> next = 0;
  const auto decode = [&] {
    for (std::size_t i = next++; i < missing.size(); i = next++) {
      if (DecodeHalfSize(*missing[i], opaqueFormat, decoded[i])) continue;
      decoded[i] = Decode(missing[i]->file, opaqueFormat);
      SDL_Surface* pixels = decoded[i].surface;
      if (pixels && pixels->w * pixels->h >= kLargePixels && Copied(pixels->w, pixels->h, missing[i]->width, missing[i]->height))
        decoded[i].scaled = Scaled(pixels, CopyWidth(decoded[i].opaque, missing[i]->width), missing[i]->height);
      if (decoded[i].scaled) {  // another size decodes the file again, as in At
        decoded[i].width = pixels->w;
        decoded[i].height = pixels->h;
        SDL_FreeSurface(pixels);
        decoded[i].surface = nullptr;
      }
    }
  };
  const std::size_t helpers = std::min<std::size_t>({missing.size(), kDecodeThreads, std::thread::hardware_concurrency()});
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < helpers; ++i) threads.emplace_back(decode);
  decode();
  for (std::thread& t : threads) t.join();
  // Textures are made on this thread only; a file that failed is tried again by Get, which logs.
  for (std::size_t i = 0; i < missing.size(); ++i) {
    SDL_Surface* scaled = decoded[i].scaled;
    if (!decoded[i].surface && !scaled) continue;
    const Picture& picture = Add(missing[i]->file, decoded[i]);
    if (!scaled) continue;
    const SDL_Rect content = CopyContent(picture, scaled->w, scaled->h);
    SDL_Texture* texture = TextureFromSurface(_renderer, scaled);
    ++_made;
    SDL_FreeSurface(scaled);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _copies[missing[i]->file].push_back({missing[i]->width, missing[i]->height, texture, content});
  }
}

// A large opaque picture drawn at half its size or less, with its half-size version beside it
// ("Beach.half.png" for "Beach.png", made with the game's art), is drawn from a copy made from
// that version: a quarter of the decoding. False (and nothing decoded) otherwise.
bool TextureCache::DecodeHalfSize(const Wanted& wanted, unsigned opaqueFormat, Decoded& out) const {
  const std::string half = HalfSizeFile(wanted.file);
  int width = 0, height = 0;
  std::error_code ec;
  if (half.empty() || !std::filesystem::exists(half, ec) || !PngSize(wanted.file, width, height) ||
      width * height < kLargePixels || 2 * wanted.width > width || 2 * wanted.height > height ||
      !Copied(width, height, wanted.width, wanted.height))
    return false;
  Decoded d = Decode(half, opaqueFormat);
  if (d.surface && d.opaque) d.scaled = Scaled(d.surface, CopyWidth(true, wanted.width), wanted.height);
  if (d.surface) SDL_FreeSurface(d.surface);
  d.surface = nullptr;
  if (!d.scaled) return false;
  d.width = width;
  d.height = height;
  out = std::move(d);
  return true;
}

// Takes the surface over (none: the file could not be decoded). A large picture keeps its
// pixels: it may only ever be drawn from smaller copies.
const TextureCache::Picture& TextureCache::Add(const std::string& file, const Decoded& decoded) {
  Picture picture;
  if (!decoded.surface && decoded.scaled) {  // drawn only from copies; the scaled one comes with it
    picture.opaque = decoded.opaque;
    picture.visible = decoded.visible;
    picture.width = decoded.width;
    picture.height = decoded.height;
    picture.decoded = true;
  } else if (SDL_Surface* surface = decoded.surface) {
    picture.opaque = decoded.opaque;
    picture.width = surface->w;
    picture.height = surface->h;
    picture.decoded = true;
    picture.opaqueRuns = decoded.opaqueRuns;
    picture.visible = decoded.visible;
    if (surface->w * surface->h >= kLargePixels) {
      picture.pixels = surface;
    } else {
      picture.texture = TextureFromSurface(_renderer, surface);
      ++_made;
      if (picture.texture) SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
      SDL_FreeSurface(surface);
      if (picture.texture)
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
      else
        picture.decoded = false;
    }
  }
  if (!picture.Usable()) Log("Render: cannot load \"" + file + "\": " + IMG_GetError());
  return _pictures.emplace(file, picture).first->second;
}

// The picture at its own size, from the kept pixels or decoded again.
SDL_Texture* TextureCache::Original(const std::string& file, Picture& picture) {
  if (picture.texture || !picture.Usable()) return picture.texture;
  SDL_Surface* pixels = picture.pixels ? picture.pixels : Decode(file, OpaqueFormat()).surface;
  picture.pixels = nullptr;
  if (!pixels) return nullptr;
  picture.texture = TextureFromSurface(_renderer, pixels);
  ++_made;
  if (picture.texture) SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
  SDL_FreeSurface(pixels);
  if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
  return picture.texture;
}

SDL_Texture* TextureCache::At(const std::string& file, int width, int height, SDL_Rect* content) {
  if (content) *content = {0, 0, 0, 0};
  auto it = _pictures.find(file);
  if (it == _pictures.end()) return nullptr;
  Picture& picture = it->second;
  if (!picture.Usable()) return nullptr;
  if (!Copied(picture.width, picture.height, width, height)) return Original(file, picture);
  std::vector<Copy>& copies = _copies[file];
  for (const Copy& copy : copies)
    if (copy.width == width && copy.height == height) {
      if (!copy.texture) return Original(file, picture);
      if (content) *content = copy.content;
      return copy.texture;
    }
  // A picture whose drawn size keeps changing is drawn from the original past a few sizes.
  if (copies.size() >= kCopiesPerPicture) return Original(file, picture);
  SDL_Texture* texture = nullptr;
  const int copyWidth = CopyWidth(picture.opaque, width);
  if (picture.pixels) {
    texture = ScaledTexture(picture.pixels, copyWidth, height);
    SDL_FreeSurface(picture.pixels);  // another size decodes the file again
    picture.pixels = nullptr;
  } else if (SDL_Texture* original = Original(file, picture)) {
    texture = MakeCopy(original, picture.opaque, copyWidth, height);
  }
  copies.push_back({width, height, texture, CopyContent(picture, copyWidth, height)});
  if (!texture) return Original(file, picture);
  if (content) *content = copies.back().content;
  return texture;
}

SDL_Rect TextureCache::CopyContent(const Picture& picture, int copyWidth, int copyHeight) {
  const SDL_Rect& v = picture.visible;
  if (v.w <= 0 || v.h <= 0 || picture.width <= 0 || picture.height <= 0) return {0, 0, 0, 0};
  const double sx = static_cast<double>(copyWidth) / picture.width, sy = static_cast<double>(copyHeight) / picture.height;
  const int x0 = std::max(0, static_cast<int>(std::floor(v.x * sx)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(v.y * sy)) - 1);
  const int x1 = std::min(copyWidth, static_cast<int>(std::ceil((v.x + v.w) * sx)) + 1);
  const int y1 = std::min(copyHeight, static_cast<int>(std::ceil((v.y + v.h) * sy)) + 1);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool TextureCache::Copied(int width, int height, int drawnWidth, int drawnHeight) {
  return drawnWidth > 0 && drawnHeight > 0 && static_cast<float>(drawnWidth) <= kCopyBelow * static_cast<float>(width) &&
         static_cast<float>(drawnHeight) <= kCopyBelow * static_cast<float>(height);
}

// The pixels scaled to width x height with linear filtering, on the CPU; safe on any thread.
SDL_Surface* TextureCache::Scaled(SDL_Surface* pixels, int width, int height) {
  if (pixels->format->BytesPerPixel != 4) return nullptr;
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixels->format->format);
  if (scaled && SDL_SoftStretchLinear(pixels, nullptr, scaled, nullptr) != 0) {
    SDL_FreeSurface(scaled);
    scaled = nullptr;
  }
  return scaled;
}

// A texture of the pixels scaled to width x height.
SDL_Texture* TextureCache::ScaledTexture(SDL_Surface* pixels, int width, int height) {
  SDL_Surface* scaled = Scaled(pixels, width, height);
  if (!scaled) return nullptr;
  SDL_Texture* texture = TextureFromSurface(_renderer, scaled);
  ++_made;
  SDL_FreeSurface(scaled);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// The original drawn once into a target texture of the new size, alpha and all. An opaque
// copy takes the window's pixel format, so drawing it is a plain copy of rows.
SDL_Texture* TextureCache::MakeCopy(SDL_Texture* original, bool opaque, int width, int height) {
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (SDL_Window* window = SDL_RenderGetWindow(_renderer); opaque && window) {
    const Uint32 windowFormat = SDL_GetWindowPixelFormat(window);
    if (windowFormat != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_INDEXED(windowFormat)) format = windowFormat;
  }
  SDL_Texture* copy = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
  ++_made;
  if (!copy && format != SDL_PIXELFORMAT_ARGB8888)
    copy = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  const bool made = DrawIntoTarget(_renderer, copy, original, nullptr, {255, 255, 255, 255});
  if (!made) {
    LogOnce(std::string("Render: cannot make a scaled copy of a picture: ") + SDL_GetError());
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  return ReadableTexture(_renderer, copy);
}

}  // namespace engine
