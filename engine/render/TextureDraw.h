#pragma once
// Making textures. On SDL's software renderer textures are made streaming, so the frame's own
// copies (DirectCopies) can read their pixels; elsewhere as SDL makes them.
#include <SDL.h>

namespace engine {

// Whether the renderer is SDL's software one.
bool SoftwareRenderer(SDL_Renderer* renderer);
// A texture of the surface's pixels, blended when the surface has alpha.
SDL_Texture* TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
// A target texture that has been drawn into, as a texture that can be read on the software
// renderer (the target is destroyed then) and as itself elsewhere or when that fails.
SDL_Texture* ReadableTexture(SDL_Renderer* renderer, SDL_Texture* target);

// Draws a texture once into a target texture, without blending, so the target holds the
// source's colour and alpha as modulated by tint. The renderer's target and drawing state and
// the source's blend mode and modulation are put back after.
// src: the source texels (null: all of them). False when the renderer refused.
bool DrawIntoTarget(SDL_Renderer* renderer, SDL_Texture* target, SDL_Texture* source, const SDL_Rect* src,
                    SDL_Color tint);

}  // namespace engine
