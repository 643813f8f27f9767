#pragma once
// One frame's drawing as a list of renderer commands, recorded first and run after. Recorded,
// a frame can be compared with the one before, so a screen that has not changed is not drawn
// again, and a clear that the opaque pictures drawn first would cover entirely can be left out.
#include <SDL.h>

#include <array>
#include <vector>

namespace engine {

class DirectCopies;

struct DrawCommand {
  enum class Kind { Clear, Clip, Fill, Copy, Geometry };
  Kind kind = Kind::Clear;
  SDL_Color color{0, 0, 0, 255};  // Clear and Fill: the colour; Copy and Geometry: the texture's tint
  SDL_Rect rect{0, 0, 0, 0};      // Clip (no size: none) and Fill: the rectangle; Copy: the texels (no size: all)
  SDL_Texture* texture = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_FRect dst{0, 0, 0, 0};  // Copy
  double angle = 0;
  SDL_FPoint pivot{0, 0};
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  std::array<SDL_Vertex, 4> vertices{};  // Geometry: a quad as two triangles 0-1-2, 0-2-3

  bool operator==(const DrawCommand& other) const;
  // A copy that writes every pixel of its whole-pixel rectangle, rect, whatever lay there.
  bool Covers(SDL_Rect& rect) const;
  // A copy's texels (the whole texture when rect has no size); false without a texture.
  bool Texels(SDL_Rect& texels) const;
  // A copy the renderer draws without scaling: it truncates dst to whole pixels.
  bool Unscaled() const;
};

class DrawCommands {
 public:
  std::vector<DrawCommand>& List() { return _commands; }
  // Leaves out the first command after the clip rectangles, a clear, when the copies that come
  // before anything else is drawn cover the whole width x height output (in output pixels).
  void DropHiddenClear(int width, int height);
  // direct: draws the copies it can itself, in order with the renderer's drawing.
  void Run(SDL_Renderer* renderer, DirectCopies* direct = nullptr) const;
  bool SameAs(const DrawCommands& other) const { return _commands == other._commands; }
  void Clear() { _commands.clear(); }

 private:
  bool RunInBands(SDL_Renderer* renderer, DirectCopies& direct) const;
  std::vector<DrawCommand> _commands;
};

// Whether the rectangles together cover [0, width) x [0, height).
bool RectsCover(const std::vector<SDL_Rect>& rects, int width, int height);

}  // namespace engine
