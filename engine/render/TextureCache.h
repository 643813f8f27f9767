#pragma once
// Sprite images as SDL textures, loaded once per file and kept until the cache goes. Each
// notes whether every pixel is opaque: such a picture is drawn without blending. A picture
// drawn far below its pixel size is drawn from a copy made once at that size, so each frame
// copies pixels one to one instead of filtering the large original; a large picture becomes a
// texture at its own size only when it is drawn near that size. Sprites made from pictures at
// run time are taken from their pixels; their textures go once the sprite is gone.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  struct Picture {
    SDL_Texture* texture = nullptr;  // the original; made on first use for a large picture
    SDL_Surface* pixels = nullptr;   // a large picture's decoded pixels until they are used
    bool opaque = false;             // no pixel lets anything behind it show
    int width = 0, height = 0;       // pixels of the original
    bool decoded = false;            // false: the file cannot be decoded
    // A picture with see-through pixels of at most kLargePixels: in each row, the longest run
    // of opaque pixels as [first, end).
    std::vector<std::pair<int, int>> opaqueRuns;
    SDL_Rect visible{0, 0, 0, 0};  // the pixels not wholly see-through; no size: all of them
    bool Usable() const { return decoded; }
    // Whether every texel of the rectangle (in the original's pixels) is opaque.
    bool OpaqueOver(int x, int y, int w, int h) const;
  };
  // A picture drawn at most this fraction of its pixel size, in both directions, is drawn
  // from a copy at its drawn size; at most kCopiesPerPicture sizes are kept for each.
  static constexpr float kCopyBelow = 0.75f;
  static constexpr std::size_t kCopiesPerPicture = 4;
  static constexpr std::size_t kDecodeThreads = 6;  // the five tiles a window shows at once, and one more
  static constexpr int kLargePixels = 512 * 512;  // from this size the original texture waits

  // The picture of a PNG file, or of a sprite made from a picture in memory (by its path).
  const Picture& Get(const std::string& file);
  // A picture about to be drawn, and its size in output pixels when known (else 0 x 0).
  struct Wanted {
    std::string file;
    int width = 0, height = 0;
  };
  // Decodes the files not loaded yet side by side on a few threads, so a scene's first frame
  // waits for its largest picture rather than for all of them in turn. A large picture to be
  // drawn far below its size is scaled to that size there too, ready for At.
  void Preload(const std::vector<Wanted>& pictures);
  bool Has(const std::string& file) const { return _pictures.contains(file); }
  // The texture to draw a file's picture from at width x height output pixels: a copy made at
  // that size when the picture is far larger, else the original; null when it cannot be had.
  // On SDL's software renderer an opaque copy is made an odd number of pixels wide (one more
  // than asked when that is even): its rows then are not a multiple of 8 bytes long, and SDL
  // copies them with the C library's copy instead of its own loop of 8-byte moves, which took
  // a third of a frame's time for the beach tiles. Draw it at the texture's own size.
  // content, when given, is where a copy's not wholly see-through texels lie (no size: anywhere),
  // so drawing it one to one can leave the rest out.
  SDL_Texture* At(const std::string& file, int width, int height, SDL_Rect* content = nullptr);
  std::size_t Made() const { return _made; }  // textures made so far

 private:
  struct Copy {
    int width, height;
    SDL_Texture* texture;
    SDL_Rect content;
  };
  // Where a picture's visible pixels land in a copy of copyWidth x copyHeight, a texel wider
  // all round for the filtering.
  static SDL_Rect CopyContent(const Picture& picture, int copyWidth, int copyHeight);
  struct Decoded {
    SDL_Surface* surface = nullptr;
    bool opaque = false;
    SDL_Surface* scaled = nullptr;  // the picture at the wanted size, when it is to be copied
    int width = 0, height = 0;      // the original's, kept when only the scaled pixels are
    std::vector<std::pair<int, int>> opaqueRuns;
    SDL_Rect visible{0, 0, 0, 0};
  };
  Decoded Decode(const std::string& file, unsigned opaqueFormat) const;
  bool DecodeHalfSize(const Wanted& wanted, unsigned opaqueFormat, Decoded& out) const;
  // A picture of width x height pixels is drawn from a copy at the drawn size.
  static bool Copied(int width, int height, int drawnWidth, int drawnHeight);
  static SDL_Surface* Scaled(SDL_Surface* pixels, int width, int height);
  unsigned OpaqueFormat() const;
  const Picture& Add(const std::string& file, const Decoded& decoded);
  SDL_Texture* Original(const std::string& file, Picture& picture);
  SDL_Texture* MakeCopy(SDL_Texture* original, bool opaque, int width, int height);
  SDL_Texture* ScaledTexture(SDL_Surface* pixels, int width, int height);
  void DropGonePictures();

  // The width an opaque copy is made at, for width drawn pixels.
  int CopyWidth(bool opaque, int width) const { return opaque && _oddOpaqueRows ? width | 1 : width; }

  SDL_Renderer* _renderer;
  bool _oddOpaqueRows = false;  // opaque copies are made an odd number of pixels wide
  std::unordered_map<std::string, Picture> _pictures;
  std::unordered_map<std::string, std::vector<Copy>> _copies;
  std::size_t _made = 0;
};

}  // namespace engine
