#include "engine/render/DirectCopies.h"

#include "engine/Log.h"
#include "engine/render/PixelRows.h"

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
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return;
  _enabled = LockShowsPixels(renderer);
  if (!_enabled) Log("Render: the software renderer's textures cannot be read; SDL draws every copy");
}

void DirectCopies::Begin() {
  _surface = nullptr;
  if (!_enabled || SDL_GetRenderTarget(_renderer)) return;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
  SDL_Window* window = SDL_RenderGetWindow(_renderer);
  if (scaleX != 1 || scaleY != 1 || !window) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface || SDL_MUSTLOCK(surface) || surface->format->BytesPerPixel != 4) return;
  _surface = surface;
  SDL_RenderGetViewport(_renderer, &_viewport);
  Clip({0, 0, 0, 0});
}

// As the renderer clips: to the rectangle moved by the viewport, within the viewport and the
// surface; to the viewport when there is none.
void DirectCopies::Clip(const SDL_Rect& rect) {
  if (!_surface) return;
  SDL_Rect clip = _viewport;
  if (rect.w > 0 && rect.h > 0) {
    const SDL_Rect moved{rect.x + _viewport.x, rect.y + _viewport.y, rect.w, rect.h};
    if (!SDL_IntersectRect(&_viewport, &moved, &clip)) clip = {0, 0, 0, 0};
  }
  const SDL_Rect whole{0, 0, _surface->w, _surface->h};
  if (!SDL_IntersectRect(&clip, &whole, &_clip)) _clip = {0, 0, 0, 0};
}

bool DirectCopies::Copy(const DrawCommand& c) {
  if (!_surface || c.angle != 0 || c.color.r != 255 || c.color.g != 255 || c.color.b != 255 || c.color.a != 255)
    return false;
  const bool blend = c.blend == SDL_BLENDMODE_BLEND;
  if (!blend && c.blend != SDL_BLENDMODE_NONE) return false;
  Uint32 format = 0;
  int access = 0, textureW = 0, textureH = 0;
  if (!c.texture || SDL_QueryTexture(c.texture, &format, &access, &textureW, &textureH) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return false;
  if (blend ? format != SDL_PIXELFORMAT_ARGB8888 || !HasArgbColours(*_surface->format)
            : format != _surface->format->format)
    return false;
  const SDL_Rect src = c.rect.w > 0 ? c.rect : SDL_Rect{0, 0, textureW, textureH};
  if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > textureW || src.y + src.h > textureH)
    return false;
  // Where the renderer puts it: its rectangle truncated to whole pixels, which must not scale.
  const SDL_Rect at{static_cast<int>(c.dst.x) + _viewport.x, static_cast<int>(c.dst.y) + _viewport.y,
                    static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)};
  if (at.w != src.w || at.h != src.h) return false;
  SDL_Rect shown;
  if (!SDL_IntersectRect(&at, &_clip, &shown)) return true;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_RenderFlush(_renderer) != 0 || SDL_LockTexture(c.texture, nullptr, &pixels, &pitch) != 0) return false;
  // The shown part's first texel: counted from the far side along a mirrored axis.
  const bool mirrorX = (c.flip & SDL_FLIP_HORIZONTAL) != 0, mirrorY = (c.flip & SDL_FLIP_VERTICAL) != 0;
  const int left = shown.x - at.x, top = shown.y - at.y;
  const int texelX = src.x + (mirrorX ? at.w - left - shown.w : left);
  const int texelY = src.y + (mirrorY ? at.h - top - shown.h : top);
  const auto* from = static_cast<const std::uint8_t*>(pixels) + texelY * pitch + texelX * 4;
  auto* to = static_cast<std::uint8_t*>(_surface->pixels) + shown.y * _surface->pitch + shown.x * 4;
  PutPixelRows(from, pitch, to, _surface->pitch, shown.w, shown.h, blend, mirrorX, mirrorY);
  SDL_UnlockTexture(c.texture);
  return true;
}

}  // namespace engine
