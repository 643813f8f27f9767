#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/Log.h"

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
}  // namespace

TextureCache::~TextureCache() {
  for (auto& [file, copies] : _copies)
    for (const Copy& copy : copies)
      if (copy.texture) SDL_DestroyTexture(copy.texture);
  for (auto& [file, picture] : _pictures)
    if (picture.texture) SDL_DestroyTexture(picture.texture);
}

const TextureCache::Picture& TextureCache::Get(const std::string& file) {
  if (auto it = _pictures.find(file); it != _pictures.end()) return it->second;
  Decoded decoded{IMG_Load(file.c_str()), false};
  if (decoded.surface) decoded.opaque = Opaque(decoded.surface);
  return Add(file, decoded);
}

void TextureCache::Preload(const std::vector<std::string>& files) {
  std::vector<std::string> missing;
  for (const std::string& file : files)
    if (!Has(file) && std::find(missing.begin(), missing.end(), file) == missing.end()) missing.push_back(file);
  if (missing.size() < 2) return;
  // Each thread also converts its pictures to the formats the textures will have, so making
  // the textures here is a plain copy.
  Uint32 opaqueFormat = SDL_PIXELFORMAT_ARGB8888;
  if (SDL_Window* window = SDL_RenderGetWindow(_renderer)) {
    const Uint32 windowFormat = SDL_GetWindowPixelFormat(window);
    if (windowFormat != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_INDEXED(windowFormat)) opaqueFormat = windowFormat;
  }
  std::vector<Decoded> decoded(missing.size());
  std::atomic<std::size_t> next = 0;
  const auto decode = [&] {
    for (std::size_t i = next++; i < missing.size(); i = next++) {
      Decoded& d = decoded[i];
      d.surface = IMG_Load(missing[i].c_str());
      if (!d.surface) continue;
      d.opaque = Opaque(d.surface);
      const Uint32 format = d.opaque ? opaqueFormat : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
      if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(d.surface, format, 0)) {
        SDL_FreeSurface(d.surface);
        d.surface = converted;
      }
    }
  };
  const std::size_t helpers = std::min<std::size_t>({missing.size(), kDecodeThreads, std::thread::hardware_concurrency()});
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < helpers; ++i) threads.emplace_back(decode);
  decode();
  for (std::thread& t : threads) t.join();
  // Textures are made on this thread only; a file that failed is tried again by Get, which logs.
  for (std::size_t i = 0; i < missing.size(); ++i)
    if (decoded[i].surface) Add(missing[i], decoded[i]);
}

// Takes the surface over (none: the file could not be decoded).
const TextureCache::Picture& TextureCache::Add(const std::string& file, const Decoded& decoded) {
  Picture picture;
  if (SDL_Surface* surface = decoded.surface) {
    picture.opaque = decoded.opaque;
    picture.width = surface->w;
    picture.height = surface->h;
    picture.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
  }
  if (picture.texture)
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
  else
    Log("Render: cannot load \"" + file + "\": " + IMG_GetError());
  return _pictures.emplace(file, picture).first->second;
}

SDL_Texture* TextureCache::At(const std::string& file, const Picture& picture, int width, int height) {
  if (!picture.texture || width <= 0 || height <= 0 ||
      static_cast<float>(width) > kCopyBelow * static_cast<float>(picture.width) ||
      static_cast<float>(height) > kCopyBelow * static_cast<float>(picture.height))
    return picture.texture;
  std::vector<Copy>& copies = _copies[file];
  for (const Copy& copy : copies)
    if (copy.width == width && copy.height == height) return copy.texture ? copy.texture : picture.texture;
  // A picture whose drawn size keeps changing is drawn from the original past a few sizes.
  if (copies.size() >= kCopiesPerPicture) return picture.texture;
  SDL_Texture* texture = MakeCopy(picture.texture, picture.opaque, width, height);
  copies.push_back({width, height, texture});
  return texture ? texture : picture.texture;
}

// Draws the original once into a target texture of the new size, alpha and all; the
// renderer's target, drawing state and the original's modulation are put back after. An
// opaque copy takes the window's pixel format, so drawing it is a plain copy of rows.
SDL_Texture* TextureCache::MakeCopy(SDL_Texture* original, bool opaque, int width, int height) {
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (SDL_Window* window = SDL_RenderGetWindow(_renderer); opaque && window) {
    const Uint32 windowFormat = SDL_GetWindowPixelFormat(window);
    if (windowFormat != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_INDEXED(windowFormat)) format = windowFormat;
  }
  SDL_Texture* copy = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy && format != SDL_PIXELFORMAT_ARGB8888)
    copy = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(_renderer);
  SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE, originalBlend = SDL_BLENDMODE_NONE;
  Uint8 r, g, b, a;
  SDL_GetRenderDrawBlendMode(_renderer, &drawBlend);
  SDL_GetRenderDrawColor(_renderer, &r, &g, &b, &a);
  SDL_GetTextureBlendMode(original, &originalBlend);
  bool made = SDL_SetRenderTarget(_renderer, copy) == 0;
  if (made) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    SDL_SetTextureBlendMode(original, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(original, 255, 255, 255);
    SDL_SetTextureAlphaMod(original, 255);
    made = SDL_RenderCopy(_renderer, original, nullptr, nullptr) == 0;
    SDL_SetRenderTarget(_renderer, target);
  }
  SDL_SetTextureBlendMode(original, originalBlend);
  SDL_SetRenderDrawBlendMode(_renderer, drawBlend);
  SDL_SetRenderDrawColor(_renderer, r, g, b, a);
  if (!made) {
    LogOnce(std::string("Render: cannot make a scaled copy of a picture: ") + SDL_GetError());
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  return copy;
}

}  // namespace engine
