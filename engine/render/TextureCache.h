#pragma once
// Sprite images as SDL textures, loaded once per file and kept until the cache goes. Sprites
// made from pictures at run time are uploaded from their pixels; their textures go once the
// sprite is gone.
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a PNG file, or of a sprite made from a picture (by its path); null (reported
  // once) when it cannot be decoded.
  SDL_Texture* Get(const std::string& file);

 private:
  SDL_Texture* Upload(const std::string& path);
  void DropGonePictures();

  SDL_Renderer* _renderer;
  std::unordered_map<std::string, SDL_Texture*> _textures;
};

}  // namespace engine
