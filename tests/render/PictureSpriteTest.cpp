// Sprites made at run time from pictures in memory: their size and pivot, their unique paths,
// malformed pictures refused, and the texture cache uploading their pixels and letting their
// textures go with the sprites.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/web/PictureDecoder.h"

namespace {

// Four bytes a pixel with full alpha, so the picture is opaque. A width or height of 0 gives an
// empty but consistent pixel array.
std::shared_ptr<const engine::Picture> Solid(int width, int height, std::uint8_t red) {
  auto picture = std::make_shared<engine::Picture>();
  picture->width = width;
  picture->height = height;
  for (int i = 0; i < width * height; ++i) picture->rgba.insert(picture->rgba.end(), {red, 20, 30, 255});
  return picture;
}

TEST(PictureSprite, TakesItsSizeFromThePictureUnderAPathOfItsOwn) {
  const auto picture = Solid(30, 10, 200);
  auto a = engine::Sprite::FromPicture(picture, 10, {0, 0.5f});
  const auto b = engine::Sprite::FromPicture(picture, 10);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->Path(), b->Path());
  // Searching backwards from position 0 can match only at the start, so this tests for the prefix.
  EXPECT_EQ(a->Path().rfind(engine::Sprite::kPicturePrefix, 0), 0u);
  EXPECT_EQ(a->File(), a->Path());
  EXPECT_EQ(a->PixelWidth(), 30);
  EXPECT_EQ(a->PixelHeight(), 10);
  EXPECT_FLOAT_EQ(a->Bounds().x, 0);
  // 30 pixels at 10 to the unit make 3 units; the pivot's x of 0 puts the left edge at 0.
  EXPECT_FLOAT_EQ(a->Bounds().width, 3);
  EXPECT_EQ(a->GetPicture(), picture);
  EXPECT_EQ(engine::Sprite::FindPicture(a->Path()), picture);

  // Copied first, as the sprite that gives the path is about to be released.
  const std::string path = a->Path();
  a.reset();
  // The picture itself is still held here and by the other sprite, yet the path no longer finds
  // it: the lookup ends with the sprite.
  EXPECT_EQ(engine::Sprite::FindPicture(path), nullptr);
}

TEST(PictureSprite, RefusesMissingOrMalformedPictures) {
  auto shortPixels = std::make_shared<engine::Picture>(*Solid(4, 4, 1));
  // A 4 x 4 picture needs 64 bytes, so 10 are too few for its stated size.
  shortPixels->rgba.resize(10);
  for (const auto& picture : {std::shared_ptr<const engine::Picture>(), Solid(0, 4, 1),
                              std::shared_ptr<const engine::Picture>(shortPixels)})
    EXPECT_EQ(engine::Sprite::FromPicture(picture, 1), nullptr);
}

TEST(PictureSprite, TheTextureCacheUploadsThePixelsAndDropsTheTextureWithTheSprite) {
  // RGBA32 stores the bytes as red, green, blue, alpha on every platform, which lets the test read
  // red from the first byte.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    // The inner block ends the cache's life before the renderer is destroyed, since SDL textures
    // must not be used once their renderer is gone.
    engine::TextureCache cache(renderer);
    auto sprite = engine::Sprite::FromPicture(Solid(8, 4, 250), 1);
    const engine::TextureCache::Picture& picture = cache.Get(sprite->File());
    ASSERT_TRUE(picture.Usable());
    EXPECT_EQ(picture.width, 8);
    EXPECT_EQ(picture.height, 4);
    EXPECT_TRUE(picture.opaque);
    SDL_Texture* texture = cache.At(sprite->File(), 64, 64);
    ASSERT_NE(texture, nullptr);

    SDL_RenderCopy(renderer, texture, nullptr, nullptr);  // its pixels, not a blank texture
    // Steps 32 rows down and 32 pixels of four bytes across, to the middle of the target, which
    // the stretched copy covers.
    const auto* pixel = static_cast<const std::uint8_t*>(target->pixels) + 32 * target->pitch + 32 * 4;
    EXPECT_EQ(pixel[0], 250);

    const std::string path = sprite->File();
    sprite.reset();
    // Another sprite's picture is fetched before the check, so the test does not show that the
    // texture goes at the very moment its sprite does.
    auto next = engine::Sprite::FromPicture(Solid(2, 2, 9), 1);
    EXPECT_TRUE(cache.Get(next->File()).Usable());
    EXPECT_FALSE(cache.Has(path));  // gone with its sprite, not kept
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
