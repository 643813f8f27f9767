#include "engine/render/TextureDraw.h"

namespace engine {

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
