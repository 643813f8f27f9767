#pragma once
// On SDL's software renderer, the frame's copies drawn one to one without tint or turning,
// opaque or blended, mirrored or not, are put straight into the window's pixels, with the
// pixels SDL would put there. SDL blends such a copy a pixel at a time, and mirrors it through
// temporary pictures; this blends four at a time and skips what is clear. Anything else, and
// any texture whose pixels cannot be read (only streaming ones can), is left to the renderer.
#include <SDL.h>

#include "engine/render/DrawCommands.h"

namespace engine {

class DirectCopies {
 public:
  // Checks once that the renderer is SDL's software one and shows a streaming texture's own
  // pixels when it is locked.
  explicit DirectCopies(SDL_Renderer* renderer);
  bool Enabled() const { return _enabled; }

  // At the start of a frame's commands: whether they go to the window, unscaled.
  void Begin();
  // The window's whole output when this frame's copies can go to it, with the renderer's
  // viewport over all of it; false otherwise.
  bool Output(SDL_Rect& output) const;
  // The clip rectangle just set (0 x 0: none).
  void Clip(const SDL_Rect& rect);
  // Draws only within these rows from now on (no size: all rows).
  void Band(const SDL_Rect& rows);
  // Draws a copy after what the renderer holds queued; false when it is the renderer's to draw.
  bool Copy(const DrawCommand& copy);

 private:
  SDL_Renderer* _renderer;
  bool _enabled = false;
  SDL_Surface* _surface = nullptr;  // the window's pixels this frame; null: nothing drawn here
  void Reclip();
  // Whether Copy draws the copy itself, and its texels when it does.
  bool CanCopy(const DrawCommand& copy, SDL_Rect& texels) const;

  SDL_Rect _viewport{0, 0, 0, 0};
  SDL_Rect _asked{0, 0, 0, 0};  // the clip rectangle set (0 x 0: none)
  SDL_Rect _band{0, 0, 0, 0};   // no size: all rows
  SDL_Rect _clip{0, 0, 0, 0};   // on the surface, within the band
};

}  // namespace engine
