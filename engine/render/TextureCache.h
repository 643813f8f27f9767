#pragma once
// Sprite images as SDL textures, loaded once per file and kept until the cache goes. Each
// notes whether every pixel is opaque: such a picture is drawn without blending.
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

  struct Picture {
    SDL_Texture* texture = nullptr;  // null (reported once) when the file cannot be decoded
    bool opaque = false;             // no pixel lets anything behind it show
  };
  // The picture of a PNG file.
  const Picture& Get(const std::string& file);

 private:
  SDL_Renderer* _renderer;
  std::unordered_map<std::string, Picture> _pictures;
};

}  // namespace engine
