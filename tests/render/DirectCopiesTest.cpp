#include "engine/render/DirectCopies.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/render/DrawCommands.h"
#include "engine/render/PixelRows.h"
#include "engine/render/TextureDraw.h"
#include "engine/sdl/SdlWindow.h"

namespace {

using engine::DrawCommand;

// ARGB pixels with every kind of alpha: clear, solid and in between, in runs and alone.
SDL_Surface* Noise(int w, int h, Uint32 format, unsigned seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  std::mt19937 random(seed);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      const Uint32 colour = random() & 0xFFFFFFu;
      const unsigned pick = random() % 4;
      const Uint32 alpha = pick == 0 ? 0 : pick == 1 ? 255 : random() % 256;
      row[x] = alpha << 24 | colour;
    }
  }
  return s;
}

std::vector<Uint32> Pixels(const SDL_Surface* s) {
  std::vector<Uint32> out;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      out.push_back(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x]);
  return out;
}

// Blended or copied, the rows hold what SDL's own blit gives, alpha included, for every
// width around the four pixels done at a time; mirrored, what it gives from a mirrored source.
TEST(PixelRows, PutsWhatSdlsBlitPuts) {
  for (int width = 1; width <= 11; ++width)
    for (const bool blend : {true, false})
      for (const int mirror : {0, 1, 2, 3}) {
        SCOPED_TRACE("width " + std::to_string(width) + (blend ? " blended" : " copied") + " mirror " +
                     std::to_string(mirror));
        const bool mirrorX = (mirror & 1) != 0, mirrorY = (mirror & 2) != 0;
        SDL_Surface* src = Noise(width, 3, SDL_PIXELFORMAT_ARGB8888, static_cast<unsigned>(width * 8 + mirror));
        SDL_Surface* ours = Noise(width, 3, SDL_PIXELFORMAT_ARGB8888, 99);
        SDL_Surface* sdls = SDL_ConvertSurfaceFormat(ours, SDL_PIXELFORMAT_ARGB8888, 0);
        // SDL's blit from the source mirrored by hand.
        SDL_Surface* mirrored = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
        for (int y = 0; y < 3; ++y)
          for (int x = 0; x < width; ++x) {
            const int fromX = mirrorX ? width - 1 - x : x, fromY = mirrorY ? 2 - y : y;
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(mirrored->pixels) + y * mirrored->pitch)[x] =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + fromY * src->pitch)[fromX];
          }
        SDL_SetSurfaceBlendMode(mirrored, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        ASSERT_EQ(SDL_BlitSurface(mirrored, nullptr, sdls, nullptr), 0);
        engine::PutPixelRows(static_cast<const Uint8*>(src->pixels), src->pitch, static_cast<Uint8*>(ours->pixels),
                             ours->pitch, width, 3, blend, mirrorX, mirrorY);
        EXPECT_EQ(Pixels(ours), Pixels(sdls));
        for (SDL_Surface* s : {src, ours, sdls, mirrored}) SDL_FreeSurface(s);
      }
}

// An offscreen window, drawn once by SDL alone and once with the direct copies: the same
// commands give the same pixels.
class DirectCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = engine::SdlWindow::Open(engine::SdlWindow::Mode::Offscreen, false);
    ASSERT_TRUE(window);
    renderer = window->Renderer();
    direct = std::make_unique<engine::DirectCopies>(renderer);
    SDL_Surface* sprite = Noise(37, 23, SDL_PIXELFORMAT_ARGB8888, 1);
    blended = engine::TextureFromSurface(renderer, sprite);
    SDL_FreeSurface(sprite);
    const Uint32 windowFormat = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(renderer));
    SDL_Surface* tile = Noise(41, 29, windowFormat, 2);
    opaque = engine::TextureFromSurface(renderer, tile);
    SDL_FreeSurface(tile);
    ASSERT_NE(blended, nullptr);
    ASSERT_NE(opaque, nullptr);
  }
  void TearDown() override {
    SDL_DestroyTexture(blended);
    SDL_DestroyTexture(opaque);
  }
  std::vector<Uint32> Draw(const engine::DrawCommands& frame, engine::DirectCopies* with) {
    frame.Run(renderer, with);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4), 0);
    return pixels;
  }
  // How many pixels' colours differ between the frame drawn by SDL alone and with direct copies.
  std::size_t DifferingPixels(const engine::DrawCommands& frame) {
    const std::vector<Uint32> bySdl = Draw(frame, nullptr);
    const std::vector<Uint32> byDirect = Draw(frame, direct.get());
    EXPECT_EQ(bySdl.size(), byDirect.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < bySdl.size() && i < byDirect.size(); ++i)
      differ += (bySdl[i] & 0xFFFFFFu) != (byDirect[i] & 0xFFFFFFu);
    return differ;
  }
  std::shared_ptr<engine::SdlWindow> window;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<engine::DirectCopies> direct;
  SDL_Texture* blended = nullptr;
  SDL_Texture* opaque = nullptr;
};

DrawCommand CopyOf(SDL_Texture* texture, SDL_Rect src, SDL_FRect at, SDL_BlendMode blend, int flip = SDL_FLIP_NONE) {
  return {.kind = DrawCommand::Kind::Copy,
          .color = {255, 255, 255, 255},
          .rect = src,
          .texture = texture,
          .blend = blend,
          .dst = at,
          .flip = static_cast<SDL_RendererFlip>(flip)};
}

TEST_F(DirectCopiesTest, CopiesLandAsTheRendererWouldDrawThem) {
  ASSERT_TRUE(direct->Enabled());
  engine::DrawCommands frame;
  auto& list = frame.List();
  list = {{.kind = DrawCommand::Kind::Clip}, {.kind = DrawCommand::Kind::Clear, .color = {30, 60, 90, 255}}};
  // Opaque tiles, one cut by the screen's left edge; sprites on fractional and negative
  // positions, mirrored each way, part of a texture, under a clip rectangle and past the edges.
  list.push_back(CopyOf(opaque, {0, 0, 0, 0}, {100, 40, 41, 29}, SDL_BLENDMODE_NONE));
  list.push_back(CopyOf(opaque, {5, 3, 30, 20}, {-7.5f, 60, 30, 20}, SDL_BLENDMODE_NONE));
  list.push_back(CopyOf(opaque, {0, 0, 0, 0}, {300, 300, 41, 29}, SDL_BLENDMODE_NONE, SDL_FLIP_HORIZONTAL));
  list.push_back(CopyOf(blended, {0, 0, 0, 0}, {110.6f, 50.2f, 37, 23}, SDL_BLENDMODE_BLEND));
  list.push_back(CopyOf(blended, {0, 0, 0, 0}, {130.9f, 45, 37, 23}, SDL_BLENDMODE_BLEND, SDL_FLIP_HORIZONTAL));
  list.push_back(CopyOf(blended, {0, 0, 0, 0}, {90, 48.7f, 37, 23}, SDL_BLENDMODE_BLEND, SDL_FLIP_VERTICAL));
  list.push_back(CopyOf(blended, {4, 2, 20, 15}, {-3.2f, -4.9f, 20, 15}, SDL_BLENDMODE_BLEND,
                        SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL));
  list.push_back({.kind = DrawCommand::Kind::Clip, .rect = {120, 50, 30, 12}});
  list.push_back(CopyOf(blended, {3, 1, 30, 20}, {112, 44, 30, 20}, SDL_BLENDMODE_BLEND, SDL_FLIP_HORIZONTAL));
  list.push_back({.kind = DrawCommand::Kind::Clip});
  list.push_back(CopyOf(blended, {0, 0, 0, 0}, {945.5f, 530, 37, 23}, SDL_BLENDMODE_BLEND));
  // Left to the renderer: tinted, scaled and turned copies, between the direct ones.
  DrawCommand tinted = CopyOf(blended, {0, 0, 0, 0}, {200, 200, 37, 23}, SDL_BLENDMODE_BLEND);
  tinted.color = {255, 128, 0, 200};
  list.push_back(tinted);
  list.push_back(CopyOf(blended, {0, 0, 0, 0}, {210, 205, 50, 30}, SDL_BLENDMODE_BLEND));
  DrawCommand turned = CopyOf(blended, {0, 0, 0, 0}, {220, 190, 37, 23}, SDL_BLENDMODE_BLEND);
  turned.angle = 90;
  list.push_back(turned);
  list.push_back(CopyOf(blended, {0, 0, 0, 0}, {215, 198, 37, 23}, SDL_BLENDMODE_BLEND));

  EXPECT_EQ(DifferingPixels(frame), 0u);

  // The copies one to one without tint were drawn directly; the others were not.
  direct->Begin();
  std::vector<bool> drawn;
  for (const DrawCommand& c : list) {
    if (c.kind == DrawCommand::Kind::Clip) direct->Clip(c.rect);
    if (c.kind == DrawCommand::Kind::Copy) drawn.push_back(direct->Copy(c));
  }
  EXPECT_EQ(drawn, (std::vector<bool>{true, true, true, true, true, true, true, true, true, false, false, false, true}));
}

// A frame the renderer would not scale anything in is drawn band by band of rows; across the
// bands' edges it gives the pixels SDL gives drawing it whole: turned, tinted and mirrored
// copies, fills and clip rectangles included.
TEST_F(DirectCopiesTest, AFrameDrawnInBandsLooksTheSame) {
  engine::DrawCommands frame;
  auto& list = frame.List();
  list = {{.kind = DrawCommand::Kind::Clip}, {.kind = DrawCommand::Kind::Clear, .color = {30, 60, 90, 255}}};
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 6; ++column)
      list.push_back(CopyOf(opaque, {0, 0, 0, 0},
                            {static_cast<float>(column * 40 - 3), static_cast<float>(row * 28 + 1), 41, 29},
                            SDL_BLENDMODE_NONE));
  list.push_back({.kind = DrawCommand::Kind::Fill, .color = {250, 20, 20, 120}, .rect = {20, 50, 60, 40},
                  .blend = SDL_BLENDMODE_BLEND});
  list.push_back(CopyOf(blended, {0, 0, 0, 0}, {30.5f, 55.3f, 37, 23}, SDL_BLENDMODE_BLEND));
  list.push_back(CopyOf(blended, {0, 0, 0, 0}, {60, 118.8f, 37, 23}, SDL_BLENDMODE_BLEND, SDL_FLIP_VERTICAL));
  DrawCommand turned = CopyOf(blended, {0, 0, 0, 0}, {100, 120, 37, 23}, SDL_BLENDMODE_BLEND);
  turned.angle = 90;
  turned.pivot = {18.5f, 11.5f};
  list.push_back(turned);
  DrawCommand tinted = CopyOf(blended, {0, 0, 0, 0}, {140, 60, 37, 23}, SDL_BLENDMODE_BLEND, SDL_FLIP_HORIZONTAL);
  tinted.color = {255, 128, 0, 200};
  list.push_back(tinted);
  list.push_back({.kind = DrawCommand::Kind::Clip, .rect = {0, 100, 200, 40}});
  list.push_back(CopyOf(blended, {0, 0, 0, 0}, {20, 110, 37, 23}, SDL_BLENDMODE_BLEND));
  list.push_back({.kind = DrawCommand::Kind::Clip, .rect = {0, 300, 50, 0}});  // no height: nothing shows
  list.push_back(CopyOf(blended, {0, 0, 0, 0}, {170, 125, 37, 23}, SDL_BLENDMODE_BLEND));
  list.push_back({.kind = DrawCommand::Kind::Clip});

  EXPECT_EQ(DifferingPixels(frame), 0u);
}

// A texture made by SDL itself (static) cannot be read, and is left to the renderer.
TEST_F(DirectCopiesTest, UnreadableTexturesAreLeftToTheRenderer) {
  SDL_Surface* sprite = Noise(8, 8, SDL_PIXELFORMAT_ARGB8888, 3);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, sprite);
  SDL_FreeSurface(sprite);
  direct->Begin();
  EXPECT_FALSE(direct->Copy(CopyOf(texture, {0, 0, 0, 0}, {10, 10, 8, 8}, SDL_BLENDMODE_BLEND)));
  EXPECT_TRUE(direct->Copy(CopyOf(blended, {0, 0, 0, 0}, {10, 10, 37, 23}, SDL_BLENDMODE_BLEND)));
  SDL_DestroyTexture(texture);
}

}  // namespace
