#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/web/PictureDecoder.h"

namespace engine {

TextureCache::~TextureCache() {
  for (auto& [file, texture] : _textures)
    if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Get(const std::string& file) {
  if (auto it = _textures.find(file); it != _textures.end()) return it->second;
  if (file.rfind(Sprite::kPicturePrefix, 0) == 0) return Upload(file);
  SDL_Texture* texture = IMG_LoadTexture(_renderer, file.c_str());
  if (texture)
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  else
    Log("Render: cannot load \"" + file + "\": " + IMG_GetError());
  _textures.emplace(file, texture);
  return texture;
}

SDL_Texture* TextureCache::Upload(const std::string& path) {
  DropGonePictures();
  const auto picture = Sprite::FindPicture(path);
  if (!picture) return nullptr;  // the sprite is gone: nothing to draw, nothing to keep
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture->rgba.data()),
                                                            picture->width, picture->height, 32, picture->width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (texture)
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  else
    Log("Render: cannot upload the picture \"" + path + "\": " + SDL_GetError());
  _textures.emplace(path, texture);
  return texture;
}

// Textures of pictures whose sprites are gone are never asked for again (paths are unique).
void TextureCache::DropGonePictures() {
  for (auto it = _textures.begin(); it != _textures.end();) {
    if (it->first.rfind(Sprite::kPicturePrefix, 0) == 0 && !Sprite::FindPicture(it->first)) {
      if (it->second) SDL_DestroyTexture(it->second);
      it = _textures.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
