#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace engine {

TextureCache::~TextureCache() {
  for (auto& [file, texture] : _textures)
    if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Get(const std::string& file) {
  if (auto it = _textures.find(file); it != _textures.end()) return it->second;
  SDL_Texture* texture = IMG_LoadTexture(_renderer, file.c_str());
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Sprites are drawn far smaller than they are stored: filtering keeps their outlines smooth.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  } else {
    Log("Render: cannot load \"" + file + "\": " + IMG_GetError());
  }
  _textures.emplace(file, texture);
  return texture;
}

}  // namespace engine
