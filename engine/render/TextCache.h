#pragma once
// Text labels rasterised into textures (white, tinted when drawn), one per text, font, pixel
// size, line spacing and alignment, so a label is rendered again only when one of those
// changes. Entries unused for a while are freed.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextLabel;

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Text {
    SDL_Texture* texture = nullptr;  // null when there is nothing to draw
    const std::string* key = nullptr;  // names this text block for as long as it is kept
  };
  // The label's text block at an em size in pixels.
  Text Get(const TextLabel& label, int pixelSize, long frame);
  // Frees the entries not used during the last frames, telling freed the key of each.
  void Trim(long frame, const std::function<void(const std::string& key)>& freed = {});
  std::size_t Made() const { return _made; }  // textures made so far

 private:
  static constexpr long kKeepFrames = 120;
  using Key = std::tuple<std::string, std::string, int, float, int>;  // font file, text, px, spacing, alignment
  struct Entry {
    SDL_Texture* texture = nullptr;
    long lastUsed = 0;
    std::string key;
  };
  SDL_Texture* Rasterise(const TextLabel& label, int pixelSize);
  SDL_Renderer* _renderer;
  std::map<Key, Entry> _entries;
  std::size_t _made = 0;
  unsigned long _named = 0;  // entries named so far
};

}  // namespace engine
