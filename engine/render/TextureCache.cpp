#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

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
  for (auto& [file, picture] : _pictures)
    if (picture.texture) SDL_DestroyTexture(picture.texture);
}

const TextureCache::Picture& TextureCache::Get(const std::string& file) {
  if (auto it = _pictures.find(file); it != _pictures.end()) return it->second;
  Picture picture;
  if (SDL_Surface* surface = IMG_Load(file.c_str())) {
    picture.opaque = Opaque(surface);
    picture.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
  }
  if (picture.texture)
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
  else
    Log("Render: cannot load \"" + file + "\": " + IMG_GetError());
  return _pictures.emplace(file, picture).first->second;
}

}  // namespace engine
