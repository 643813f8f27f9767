/*
 * Pixels move between surfaces and textures here, with SDL's software renderer treated apart.
 * ReadableTexture reads a drawn target into a temporary surface and hands that to
 * TextureFromSurface, so both end in the same streaming upload. When SDL refuses a step, these two
 * fall back to a plain SDL texture or to the target passed in, while DrawIntoTarget reports false.
 */
#include "engine/render/TextureDraw.h"

namespace engine {
bool SoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Texture* TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  // The upload below takes the pixels as they lie in memory, so the surface must need no lock and
  // hold 4 bytes per pixel. Null goes to SDL too, which returns null.
  if (!surface || !SoftwareRenderer(renderer) || SDL_MUSTLOCK(surface) || surface->format->BytesPerPixel != 4)
    return SDL_CreateTextureFromSurface(renderer, surface);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, surface->format->format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
  if (!texture || SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
    if (texture) SDL_DestroyTexture(texture);
    return SDL_CreateTextureFromSurface(renderer, surface);
  }
  SDL_SetTextureBlendMode(texture, surface->format->Amask ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  return texture;
}

SDL_Texture* ReadableTexture(SDL_Renderer* renderer, SDL_Texture* target) {
  Uint32 format = 0;
  int w = 0, h = 0;
  if (!target || !SoftwareRenderer(renderer) || SDL_QueryTexture(target, &format, nullptr, &w, &h) != 0) return target;
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  if (!pixels) return target;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_Texture* readable = nullptr;
  if (SDL_SetRenderTarget(renderer, target) == 0) {
    // SDL reads from the current render target, so the texture must be bound first.
    const bool read = SDL_RenderReadPixels(renderer, nullptr, format, pixels->pixels, pixels->pitch) == 0;
    SDL_SetRenderTarget(renderer, previous);
    if (read) readable = TextureFromSurface(renderer, pixels);
  }
  SDL_FreeSurface(pixels);
  // Up to here the target is still alive and the caller's. Past this line the returned texture
  // replaces it and the old pointer is dead.
  if (!readable) return target;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(target, &blend);
  SDL_SetTextureBlendMode(readable, blend);
  SDL_DestroyTexture(target);
  return readable;
}

bool DrawIntoTarget(SDL_Renderer* renderer, SDL_Texture* target, SDL_Texture* source, const SDL_Rect* src,
                    SDL_Color tint) {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE, blend = SDL_BLENDMODE_NONE;
  Uint8 r, g, b, a, modR, modG, modB, modA;
  SDL_GetRenderDrawBlendMode(renderer, &drawBlend);
  SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
  SDL_GetTextureBlendMode(source, &blend);
  SDL_GetTextureColorMod(source, &modR, &modG, &modB);
  SDL_GetTextureAlphaMod(source, &modA);
  bool drawn = SDL_SetRenderTarget(renderer, target) == 0;
  if (drawn) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // Unblended texels land as they are: red 200 at alpha 128 stays 200, where blending over the
    // cleared target would leave about 100.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source, tint.a);
    drawn = SDL_RenderCopy(renderer, source, src, nullptr) == 0;
    SDL_SetRenderTarget(renderer, previous);
  }
  SDL_SetTextureBlendMode(source, blend);
  SDL_SetTextureColorMod(source, modR, modG, modB);
  SDL_SetTextureAlphaMod(source, modA);
  SDL_SetRenderDrawBlendMode(renderer, drawBlend);
  SDL_SetRenderDrawColor(renderer, r, g, b, a);
  return drawn;
}

}  // namespace engine
