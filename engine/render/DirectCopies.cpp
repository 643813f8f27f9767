/*
 * Moves one-to-one copies from a locked texture straight into the window surface, bypassing the
 * renderer. Begin decides for each frame whether that can be done and resets the clip state, so it
 * has to run before Clip, Band and Copy. Clip and Band both feed Reclip, which keeps the one
 * visible rectangle in surface coordinates. Copy asks CanCopy, cuts the picture to that rectangle
 * and moves the rows, or returns false so that its caller uses the renderer.
 */
#include "engine/render/DirectCopies.h"

#include "engine/Log.h"
#include "engine/render/PixelRows.h"
#include "engine/render/TextureDraw.h"

namespace engine {
namespace {
// A streaming texture's pixels read back as uploaded when locked.
bool LockShowsPixels(SDL_Renderer* renderer) {
  SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 2, 1);
  if (!probe) return false;
  const Uint32 uploaded[2] = {0x80402010u, 0x01020304u};
  bool shown = false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_UpdateTexture(probe, nullptr, uploaded, sizeof uploaded) == 0 &&
      SDL_LockTexture(probe, nullptr, &pixels, &pitch) == 0) {
    // Two pixels take 8 bytes, so the row is compared only when the pitch has room for them.
    shown = pitch >= static_cast<int>(sizeof uploaded) && SDL_memcmp(pixels, uploaded, sizeof uploaded) == 0;
    SDL_UnlockTexture(probe);
  }
  SDL_DestroyTexture(probe);
  return shown;
}

bool HasArgbColours(const SDL_PixelFormat& f) {
  return f.BytesPerPixel == 4 && f.Rmask == 0x00ff0000u && f.Gmask == 0x0000ff00u && f.Bmask == 0x000000ffu;
}
}  // namespace

DirectCopies::DirectCopies(SDL_Renderer* renderer) : _renderer(renderer) {
  if (!SoftwareRenderer(renderer)) return;
  _enabled = LockShowsPixels(renderer);
  if (!_enabled) Log("Render: the software renderer's textures cannot be read; SDL draws every copy");
}

void DirectCopies::Begin() {
  _surface = nullptr;
  // While _surface is null, Copy hands every command back. A render target or a scale other than 1
  // would part the commands' coordinates from the surface's pixels.
  if (!_enabled || SDL_GetRenderTarget(_renderer)) return;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
  SDL_Window* window = SDL_RenderGetWindow(_renderer);
  if (scaleX != 1 || scaleY != 1 || !window) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface || SDL_MUSTLOCK(surface) || surface->format->BytesPerPixel != 4) return;
  _surface = surface;
  SDL_RenderGetViewport(_renderer, &_viewport);
  // The last frame's clip rectangle and band must not carry over into this one.
  _asked = _band = {0, 0, 0, 0};
  Reclip();
}

bool DirectCopies::Output(SDL_Rect& output) const {
  if (!_surface || _viewport.x != 0 || _viewport.y != 0 || _viewport.w != _surface->w || _viewport.h != _surface->h)
    return false;
  output = _viewport;
  return true;
}

void DirectCopies::Clip(const SDL_Rect& rect) {
  _asked = rect;
  Reclip();
}

void DirectCopies::Band(const SDL_Rect& rows) {
  _band = rows;
  Reclip();
}

// As the renderer clips: to the rectangle moved by the viewport, within the viewport and the
// surface; to the viewport when there is none. A rectangle with one side of no length clips
// everything away.
void DirectCopies::Reclip() {
  if (!_surface) return;
  SDL_Rect clip = _viewport;
  // With the test on either side, 0 x 0 means no clip, while 0 x 10 counts as a clip, meets
  // nothing and hides everything.
  if (_asked.w > 0 || _asked.h > 0) {
    const SDL_Rect moved{_asked.x + _viewport.x, _asked.y + _viewport.y, _asked.w, _asked.h};
    if (!SDL_IntersectRect(&_viewport, &moved, &clip)) clip = {0, 0, 0, 0};
  }
  SDL_Rect whole{0, 0, _surface->w, _surface->h};
  // On a surface 600 rows high, a band at y 64 of height 64 leaves rows 64 to 127.
  if (_band.w > 0 && _band.h > 0 && !SDL_IntersectRect(&whole, &_band, &whole)) whole = {0, 0, 0, 0};
  if (!SDL_IntersectRect(&clip, &whole, &_clip)) _clip = {0, 0, 0, 0};
}

bool DirectCopies::CanCopy(const DrawCommand& c, SDL_Rect& src) const {
  if (!_surface || c.kind != DrawCommand::Kind::Copy || c.angle != 0 || c.color.r != 255 || c.color.g != 255 ||
      c.color.b != 255 || c.color.a != 255)
    return false;
  const bool blend = c.blend == SDL_BLENDMODE_BLEND;
  if (!blend && c.blend != SDL_BLENDMODE_NONE) return false;
  Uint32 format = 0;
  int access = 0, textureW = 0, textureH = 0;
  if (!c.texture || SDL_QueryTexture(c.texture, &format, &access, &textureW, &textureH) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return false;
  // Blending needs ARGB texels and a surface with its colour bytes in the same places; its alpha
  // bits do not matter. Opaque rows need the very same format, so an RGB888 surface takes a
  // blended ARGB8888 copy but not an opaque one.
  if (blend ? format != SDL_PIXELFORMAT_ARGB8888 || !HasArgbColours(*_surface->format)
            : format != _surface->format->format)
    return false;
  src = c.rect.w > 0 ? c.rect : SDL_Rect{0, 0, textureW, textureH};
  // The texels are read by address, so a rectangle reaching outside the texture is refused here.
  if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > textureW || src.y + src.h > textureH)
    return false;
  return c.Unscaled();
}

bool DirectCopies::Copy(const DrawCommand& c) {
  SDL_Rect src;
  if (!CanCopy(c, src)) return false;
  const bool blend = c.blend == SDL_BLENDMODE_BLEND;
  // Where the renderer puts it: its rectangle truncated to whole pixels.
  const SDL_Rect at{static_cast<int>(c.dst.x) + _viewport.x, static_cast<int>(c.dst.y) + _viewport.y, src.w, src.h};
  SDL_Rect shown;
  // Nothing shows, which counts as drawn: false would send the copy to the renderer for no gain.
  if (!SDL_IntersectRect(&at, &_clip, &shown)) return true;
  void* pixels = nullptr;
  int pitch = 0;
  // What the renderer has queued must reach the surface first, or it would later be drawn over
  // this copy.
  if (SDL_RenderFlush(_renderer) != 0 || SDL_LockTexture(c.texture, nullptr, &pixels, &pitch) != 0) return false;
  // The shown part's first texel: counted from the far side along a mirrored axis.
  const bool mirrorX = (c.flip & SDL_FLIP_HORIZONTAL) != 0, mirrorY = (c.flip & SDL_FLIP_VERTICAL) != 0;
  const int left = shown.x - at.x, top = shown.y - at.y;
  // With src.x 0, a width of 10 and columns 2 to 6 shown, the plain copy starts at texel 2; the
  // mirrored one starts at 10 - 2 - 5 = 3 and shows texels 7 down to 3.
  const int texelX = src.x + (mirrorX ? at.w - left - shown.w : left);
  const int texelY = src.y + (mirrorY ? at.h - top - shown.h : top);
  const auto* from = static_cast<const std::uint8_t*>(pixels) + texelY * pitch + texelX * 4;
  auto* to = static_cast<std::uint8_t*>(_surface->pixels) + shown.y * _surface->pitch + shown.x * 4;
  PutPixelRows(from, pitch, to, _surface->pitch, shown.w, shown.h, blend, mirrorX, mirrorY);
  SDL_UnlockTexture(c.texture);
  return true;
}

}  // namespace engine
