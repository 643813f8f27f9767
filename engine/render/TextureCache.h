#pragma once
// Sprite images as SDL textures, loaded once per file and kept until the cache goes. Each
// notes whether every pixel is opaque: such a picture is drawn without blending. A picture
// drawn far below its pixel size is drawn from a copy made once at that size, so each frame
// copies pixels one to one instead of filtering the large original.
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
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
    int width = 0, height = 0;       // pixels of the original
  };
  // A picture drawn at most this fraction of its pixel size, in both directions, is drawn
  // from a copy at its drawn size; at most kCopiesPerPicture sizes are kept for each.
  static constexpr float kCopyBelow = 0.75f;
  static constexpr std::size_t kCopiesPerPicture = 4;
  static constexpr std::size_t kDecodeThreads = 4;

  // The picture of a PNG file.
  const Picture& Get(const std::string& file);
  // Decodes the files not loaded yet side by side on a few threads, so a scene's first frame
  // waits for its largest picture rather than for all of them in turn.
  void Preload(const std::vector<std::string>& files);
  bool Has(const std::string& file) const { return _pictures.contains(file); }
  // The texture to draw the picture from at width x height output pixels: a copy made at
  // that size when the picture is far larger, else the original.
  SDL_Texture* At(const std::string& file, const Picture& picture, int width, int height);

 private:
  struct Copy {
    int width, height;
    SDL_Texture* texture;
  };
  SDL_Texture* MakeCopy(SDL_Texture* original, bool opaque, int width, int height);
  struct Decoded {
    SDL_Surface* surface = nullptr;
    bool opaque = false;
  };
  const Picture& Add(const std::string& file, const Decoded& decoded);

  SDL_Renderer* _renderer;
  std::unordered_map<std::string, Picture> _pictures;
  std::unordered_map<std::string, std::vector<Copy>> _copies;
};

}  // namespace engine
