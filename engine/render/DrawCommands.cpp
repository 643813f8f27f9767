#include "engine/render/DrawCommands.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/DirectCopies.h"

namespace engine {
namespace {
bool Same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && Same(a.color, b.color) &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}
bool Whole(float v) { return v == static_cast<float>(static_cast<int>(v)); }
}  // namespace

bool DrawCommand::operator==(const DrawCommand& o) const {
  if (kind != o.kind || !Same(color, o.color) || !SDL_RectEquals(&rect, &o.rect) || texture != o.texture ||
      blend != o.blend || !Same(dst, o.dst) || angle != o.angle || pivot.x != o.pivot.x || pivot.y != o.pivot.y ||
      flip != o.flip)
    return false;
  for (std::size_t i = 0; i < vertices.size(); ++i)
    if (!Same(vertices[i], o.vertices[i])) return false;
  return true;
}

bool DrawCommand::Covers(SDL_Rect& out) const {
  if (kind != Kind::Copy || blend != SDL_BLENDMODE_NONE || angle != 0 || flip != SDL_FLIP_NONE || rect.w <= 0 ||
      rect.h <= 0)
    return false;
  if (!Whole(dst.x) || !Whole(dst.y) || dst.w != static_cast<float>(rect.w) || dst.h != static_cast<float>(rect.h))
    return false;
  out = {static_cast<int>(dst.x), static_cast<int>(dst.y), rect.w, rect.h};
  return true;
}

bool DrawCommand::Texels(SDL_Rect& texels) const {
  int w = 0, h = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
  texels = rect.w > 0 ? rect : SDL_Rect{0, 0, w, h};
  return true;
}

bool DrawCommand::Unscaled() const {
  SDL_Rect texels;
  return Texels(texels) && static_cast<int>(dst.w) == texels.w && static_cast<int>(dst.h) == texels.h;
}

bool RectsCover(const std::vector<SDL_Rect>& rects, int width, int height) {
  if (width <= 0 || height <= 0) return true;
  // Bands between the rectangles' top and bottom edges; each band's spans must cover the width.
  std::vector<int> edges{0, height};
  for (const SDL_Rect& r : rects) {
    edges.push_back(std::clamp(r.y, 0, height));
    edges.push_back(std::clamp(r.y + r.h, 0, height));
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<std::pair<int, int>> spans;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const int top = edges[i], bottom = edges[i + 1];
    spans.clear();
    for (const SDL_Rect& r : rects)
      if (r.w > 0 && r.y <= top && r.y + r.h >= bottom) spans.emplace_back(r.x, r.x + r.w);
    std::sort(spans.begin(), spans.end());
    int reached = 0;
    for (const auto& [from, to] : spans) {
      if (from > reached) break;
      reached = std::max(reached, to);
    }
    if (reached < width) return false;
  }
  return true;
}

void DrawCommands::DropHiddenClear(int width, int height) {
  std::size_t clear = 0;
  while (clear < _commands.size() && _commands[clear].kind == DrawCommand::Kind::Clip) ++clear;
  if (clear == _commands.size() || _commands[clear].kind != DrawCommand::Kind::Clear) return;
  std::vector<SDL_Rect> covered;
  for (std::size_t i = clear + 1; i < _commands.size(); ++i) {
    const DrawCommand& c = _commands[i];
    if (c.kind == DrawCommand::Kind::Clip) continue;
    SDL_Rect r;
    if (!c.Covers(r)) break;
    covered.push_back(r);
  }
  if (!covered.empty() && RectsCover(covered, width, height))
    _commands.erase(_commands.begin() + static_cast<std::ptrdiff_t>(clear));
}

namespace {
// Rows of the output drawn together when a frame is drawn in bands: with the pixels they blend
// and the pictures' rows, they stay in the processor's cache.
constexpr int kBandRows = 64;

void RunOne(SDL_Renderer* r, const DrawCommand& c, DirectCopies* direct) {
  switch (c.kind) {
    case DrawCommand::Kind::Clear:
      SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderClear(r);
      break;
    case DrawCommand::Kind::Clip:
      SDL_RenderSetClipRect(r, c.rect.w > 0 || c.rect.h > 0 ? &c.rect : nullptr);
      if (direct) direct->Clip(c.rect);
      break;
    case DrawCommand::Kind::Fill:
      SDL_SetRenderDrawBlendMode(r, c.blend);
      SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRect(r, &c.rect);
      break;
    case DrawCommand::Kind::Copy:
      if (direct && direct->Copy(c)) break;
      SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(c.texture, c.color.a);
      SDL_SetTextureBlendMode(c.texture, c.blend);
      SDL_RenderCopyExF(r, c.texture, c.rect.w > 0 ? &c.rect : nullptr, &c.dst, c.angle, &c.pivot, c.flip);
      break;
    case DrawCommand::Kind::Geometry: {
      static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
      SDL_SetTextureColorMod(c.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(c.texture, 255);
      SDL_RenderGeometry(r, c.texture, c.vertices.data(), 4, kIndices, 6);
      break;
    }
  }
}

// Whether a copy can reach the rows [top, bottom): turned, it reaches as far from its pivot as
// its farthest corner.
bool Reaches(const DrawCommand& c, int top, int bottom) {
  float from = c.dst.y, to = c.dst.y + c.dst.h;
  if (c.angle != 0) {
    const float px = c.pivot.x, py = c.pivot.y;
    const float reach = std::hypot(std::max(px, c.dst.w - px), std::max(py, c.dst.h - py));
    from = c.dst.y + py - reach;
    to = c.dst.y + py + reach;
  }
  return to + 1 >= static_cast<float>(top) && from - 1 <= static_cast<float>(bottom);
}

// The renderer's clip rectangle for a band: the one set (0 x 0: none, the output) within the
// band; false when nothing shows.
bool ClipToBand(SDL_Renderer* r, const SDL_Rect& clip, const SDL_Rect& output, const SDL_Rect& band) {
  const SDL_Rect& area = clip.w > 0 || clip.h > 0 ? clip : output;
  SDL_Rect cut;
  if (!SDL_IntersectRect(&area, &band, &cut)) return false;
  SDL_RenderSetClipRect(r, &cut);
  return true;
}
}  // namespace

void DrawCommands::Run(SDL_Renderer* r, DirectCopies* direct) const {
  if (direct) {
    direct->Begin();
    if (RunInBands(r, *direct)) return;
  }
  for (const DrawCommand& c : _commands) RunOne(r, c, direct);
}

// Each band of rows gets every command in turn, so each pixel goes through the same steps as
// when the frame is drawn whole. Only for frames whose commands, cut to a band, put there what
// they would have uncut: clip rectangles and a clear first, then fills and copies the renderer
// does not scale.
bool DrawCommands::RunInBands(SDL_Renderer* r, DirectCopies& direct) const {
  SDL_Rect output;
  if (!direct.Output(output)) return false;
  std::size_t first = 0;
  while (first < _commands.size() &&
         (_commands[first].kind == DrawCommand::Kind::Clip || _commands[first].kind == DrawCommand::Kind::Clear))
    ++first;
  for (std::size_t i = first; i < _commands.size(); ++i) {
    const DrawCommand& c = _commands[i];
    if (c.kind == DrawCommand::Kind::Clear || c.kind == DrawCommand::Kind::Geometry) return false;
    // Unscaled, a copy cut to a band puts there just what it would have put there uncut.
    if (c.kind == DrawCommand::Kind::Copy && !c.Unscaled()) return false;
  }
  SDL_Rect clip{0, 0, 0, 0};
  for (std::size_t i = 0; i < first; ++i) {
    RunOne(r, _commands[i], &direct);
    if (_commands[i].kind == DrawCommand::Kind::Clip) clip = _commands[i].rect;
  }
  const SDL_Rect start = clip;
  for (int top = output.y; top < output.y + output.h; top += kBandRows) {
    const SDL_Rect band{output.x, top, output.w, std::min(kBandRows, output.y + output.h - top)};
    clip = start;
    direct.Clip(clip);
    direct.Band(band);
    bool shows = ClipToBand(r, clip, output, band);
    for (std::size_t i = first; i < _commands.size(); ++i) {
      const DrawCommand& c = _commands[i];
      if (c.kind == DrawCommand::Kind::Clip) {
        clip = c.rect;
        direct.Clip(clip);
        shows = ClipToBand(r, clip, output, band);
      } else if (shows && (c.kind != DrawCommand::Kind::Copy || Reaches(c, band.y, band.y + band.h))) {
        RunOne(r, c, &direct);
      }
    }
  }
  direct.Band({0, 0, 0, 0});
  SDL_RenderSetClipRect(r, clip.w > 0 || clip.h > 0 ? &clip : nullptr);
  return true;
}

}  // namespace engine
