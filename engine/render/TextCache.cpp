/*
 * Turns text labels into white textures and keeps them for reuse. Get looks a label up by its key
 * and rasterises it on a miss: each line of the label's layout is rendered to a surface, and the
 * lines are merged into one block that becomes the texture. Trim drops entries by the frame number
 * Get last stamped on them, so both need the same frame count. Entries own their textures, so a
 * returned texture or key pointer is valid only while its entry is kept.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextureDraw.h"

namespace engine {
namespace {
constexpr int kMaxTextureSide = 4096;
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Adds a rendered line's coverage to the block; overlapping lines keep the stronger coverage.
void MergeCoverage(const SDL_Surface& line, SDL_Surface& block, int left, int top) {
  for (int y = 0; y < line.h; ++y) {
    const int by = top + y;
    if (by < 0 || by >= block.h) continue;
    const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line.pixels) + y * line.pitch);
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block.pixels) + by * block.pitch);
    for (int x = 0; x < line.w; ++x) {
      const int bx = left + x;
      if (bx < 0 || bx >= block.w) continue;
      // Both surfaces are ARGB8888, so alpha is the top byte. Taking the maximum matters when
      // tight line spacing makes one line's box cover part of the previous line.
      const Uint32 alpha = std::max(src[x] >> 24, dst[bx] >> 24);
      dst[bx] = alpha << 24 | 0x00ffffffu;
    }
  }
}
}  // namespace

TextCache::~TextCache() {
  for (auto& [key, entry] : _entries)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

TextCache::Text TextCache::Get(const TextLabel& label, int pixelSize, long frame) {
  const Font* font = label.GetFont();
  if (!font || label.Text().empty()) return {};
  const int alignment = static_cast<int>(label.GetAlignment());
  Key key{font->File(), label.Text(), pixelSize, label.LineSpacing(), alignment};
  auto it = _entries.find(key);
  if (it == _entries.end()) {
    // Unique among the kept entries, and never a picture file's name.
    std::string name = "\x01text " + std::to_string(++_named);
    // A failed rasterisation is stored too, as a null texture, so it is not tried again each frame
    // while the entry is kept.
    it = _entries.emplace(std::move(key), Entry{Rasterise(label, pixelSize), frame, std::move(name)}).first;
  }
  it->second.lastUsed = frame;
  return {it->second.texture, &it->second.key};
}

void TextCache::Trim(long frame, const std::function<void(const std::string& key)>& freed) {
  for (auto it = _entries.begin(); it != _entries.end();) {
    // An entry last used at frame 80 survives a trim at frame 200 and is freed at 201.
    if (frame - it->second.lastUsed > kKeepFrames) {
      // The callback gets a reference into the entry, so it has to run before the erase.
      if (freed) freed(it->second.key);
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

SDL_Texture* TextCache::Rasterise(const TextLabel& label, int pixelSize) {
  TTF_Font* face = label.GetFont()->Face(pixelSize);
  if (!face) return nullptr;
  const auto& layout = label.GetLayout();
  std::vector<SurfacePtr> lines;
  int width = 0;
  for (const auto& line : layout.lines) {
    SDL_Surface* s = line.text.empty() ? nullptr : TTF_RenderUTF8_Blended(face, line.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s);
      s = converted;
    }
    if (s) width = std::max(width, s->w);
    // An empty or failed line is stored as null rather than skipped, so an index still gives the
    // line's row in the block.
    lines.emplace_back(s);
  }
  // A line skip of 20 with spacing 1.5 gives an advance of 30; three lines of height 18 then need
  // 18 + 2 x 30 = 78 pixels.
  const int advance = static_cast<int>(std::lround(TTF_FontLineSkip(face) * label.LineSpacing()));
  const int height = TTF_FontHeight(face) + advance * static_cast<int>(lines.size() - 1);
  if (width <= 0 || height <= 0) return nullptr;
  if (width > kMaxTextureSide || height > kMaxTextureSide) {
    LogOnce("Render: text \"" + label.Text().substr(0, 40) + "\" is too large to draw at " + std::to_string(pixelSize) + " px");
    return nullptr;
  }
  SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!block) return nullptr;
  // Transparent white, not transparent black, so filtering at glyph edges does not mix in a dark
  // fringe.
  SDL_FillRect(block.get(), nullptr, 0x00ffffffu);
  const float slackShare = label.GetAlignment() == TextLabel::Alignment::Left     ? 0.0f
                           : label.GetAlignment() == TextLabel::Alignment::Center ? 0.5f
                                                                                  : 1.0f;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i]) continue;
    // In a block 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre or right.
    const int left = static_cast<int>(std::lround(static_cast<float>(width - lines[i]->w) * slackShare));
    MergeCoverage(*lines[i], *block, left, advance * static_cast<int>(i));
  }
  SDL_Texture* texture = TextureFromSurface(_renderer, block.get());
  ++_made;
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace engine
