#pragma once
// Draws a texture once into a target texture, without blending, so the target holds the
// source's colour and alpha as modulated by tint. The renderer's target and drawing state and
// the source's blend mode and modulation are put back after.
#include <SDL.h>

namespace engine {

// src: the source texels (null: all of them). False when the renderer refused.
bool DrawIntoTarget(SDL_Renderer* renderer, SDL_Texture* target, SDL_Texture* source, const SDL_Rect* src,
                    SDL_Color tint);

}  // namespace engine
