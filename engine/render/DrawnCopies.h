#pragma once
// Pictures drawn scaled or tinted, kept as they are drawn. SDL's software renderer scales and
// tints a picture anew every frame, through temporary surfaces and its slowest blitters; from
// a copy made once at the drawn size with the tint applied, a frame only blends rows. Used on
// the software renderer alone (a hardware one scales and tints for free). A look is copied
// the second frame it is drawn in, so a fade's steps are never copied. A few copies are kept
// per picture; one not drawn for a while makes room for a new one, so a size that keeps
// changing falls back to drawing the picture itself.
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class DrawnCopies {
 public:
  explicit DrawnCopies(SDL_Renderer* renderer);
  ~DrawnCopies();
  DrawnCopies(const DrawnCopies&) = delete;
  DrawnCopies& operator=(const DrawnCopies&) = delete;

  // What is drawn: the texels src of a texture at width x height output pixels, its colour and
  // alpha multiplied by tint.
  struct Look {
    SDL_Texture* texture = nullptr;
    SDL_Rect src{0, 0, 0, 0};
    int width = 0, height = 0;
    SDL_Color tint{255, 255, 255, 255};
    bool operator==(const Look& o) const {
      return texture == o.texture && SDL_RectEquals(&src, &o.src) && width == o.width && height == o.height &&
             tint.r == o.tint.r && tint.g == o.tint.g && tint.b == o.tint.b && tint.a == o.tint.a;
    }
  };
  static constexpr std::size_t kPerPicture = 8;
  static constexpr long kIdleFrames = 100;  // a copy not drawn for this long may be replaced
  // Copies cover at most this many times the output's pixels.
  static constexpr float kMaxOutputs = 1.5f;

  bool Enabled() const { return _enabled; }
  // Whether drawing the look takes more than a plain blend of rows.
  static bool Worth(const Look& look);
  // The copy of a file's picture drawn so, to be drawn one to one with no tint; null when it is
  // not worth one, too large, drawn in no earlier frame, or no room is left (draw the look
  // itself then). frame: the frame
  // being drawn, for the copies' ages.
  SDL_Texture* Get(const std::string& file, const Look& look, long frame);
  std::size_t Made() const { return _made; }  // textures made so far
  // Frees the copies of a picture that will not be drawn again.
  void Forget(const std::string& file);

 private:
  struct Copy {
    Look look;
    SDL_Texture* texture;
    long lastFrame;
  };
  struct Seen {
    Look look;
    long frame;  // the frame it was first drawn in
  };
  SDL_Texture* Make(const Look& look);

  SDL_Renderer* _renderer;
  bool _enabled = false;
  std::unordered_map<std::string, std::vector<Copy>> _copies;
  std::unordered_map<std::string, std::vector<Seen>> _seen;  // looks drawn once, not copied yet
  std::size_t _made = 0;
};

}  // namespace engine
