#pragma once
// Reading a texture's pixels back in tests, whatever its access: it is copied unblended into a
// target of its size, which is read.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/TextureDraw.h"

// The ARGB pixel at the middle of a texture.
inline Uint32 MiddlePixel(SDL_Renderer* renderer, SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  EXPECT_TRUE(engine::DrawIntoTarget(renderer, target, texture, nullptr, {255, 255, 255, 255}));
  SDL_SetRenderTarget(renderer, target);
  Uint32 pixel = 0;
  const SDL_Rect middle{w / 2, h / 2, 1, 1};
  EXPECT_EQ(SDL_RenderReadPixels(renderer, &middle, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(target);
  return pixel;
}
