#pragma once
// Sprite images as SDL textures, loaded once per file and kept until the cache goes.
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

  // The texture of a PNG file; null (reported once) when it cannot be decoded.
  SDL_Texture* Get(const std::string& file);

 private:
  SDL_Renderer* _renderer;
  std::unordered_map<std::string, SDL_Texture*> _textures;
};

}  // namespace engine
