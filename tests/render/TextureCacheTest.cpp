#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/sdl/SdlWindow.h"
#include "tests/render/TempResources.h"
#include "tests/render/TexturePixels.h"

namespace {

// A picture of width x height, every pixel of the given alpha but the first, which has
// firstAlpha; 24-bit without alpha when alpha is -1.
std::string WritePicture(const std::filesystem::path& folder, const std::string& name, int width, int height,
                         int alpha, int firstAlpha) {
  SDL_Surface* s = alpha < 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24)
                             : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, static_cast<Uint8>(alpha < 0 ? 255 : alpha)));
  if (alpha >= 0) {
    const SDL_Rect first{0, 0, 1, 1};
    SDL_FillRect(s, &first, SDL_MapRGBA(s->format, 200, 100, 50, static_cast<Uint8>(firstAlpha)));
  }
  const std::string file = (folder / (name + ".png")).string();
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  return file;
}

// An opaque picture of one colour.
std::string WriteSolid(const std::filesystem::path& folder, const std::string& name, int width, int height,
                       SDL_Color colour) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, colour.r, colour.g, colour.b));
  const std::string file = (folder / (name + ".png")).string();
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  return file;
}

Uint32 MiddleColour(SDL_Renderer* renderer, SDL_Texture* texture) { return MiddlePixel(renderer, texture) & 0xFFFFFFu; }

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = engine::SdlWindow::Open(engine::SdlWindow::Mode::Offscreen, false);
    ASSERT_TRUE(window);
    cache = std::make_unique<engine::TextureCache>(window->Renderer());
  }
  void TearDown() override { cache.reset(); }
  TempResources files;
  std::shared_ptr<engine::SdlWindow> window;
  std::unique_ptr<engine::TextureCache> cache;
};

struct OpaqueCase {
  const char* name;
  int alpha, firstAlpha;
  bool opaque;
};
void PrintTo(const OpaqueCase& c, std::ostream* os) { *os << c.name; }

class TextureCacheOpaque : public TextureCacheTest, public ::testing::WithParamInterface<OpaqueCase> {};

// Only a picture no pixel of which lets the background through is drawn without blending.
TEST_P(TextureCacheOpaque, NotesWhetherEveryPixelIsOpaque) {
  const OpaqueCase& c = GetParam();
  const auto& picture = cache->Get(WritePicture(files.Root(), c.name, 8, 4, c.alpha, c.firstAlpha));
  ASSERT_NE(picture.texture, nullptr);
  EXPECT_EQ(picture.opaque, c.opaque);
  EXPECT_EQ(picture.width, 8);
  EXPECT_EQ(picture.height, 4);
}

INSTANTIATE_TEST_SUITE_P(Render, TextureCacheOpaque,
                         ::testing::Values(OpaqueCase{"NoAlphaChannel", -1, 0, true},
                                           OpaqueCase{"AllAlphaFull", 255, 255, true},
                                           OpaqueCase{"OnePixelTranslucent", 255, 254, false},
                                           OpaqueCase{"AllTransparent", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Far below its size a picture is drawn from one copy per drawn size, a few sizes at most;
// near its size, from the original.
TEST_F(TextureCacheTest, DrawsFarSmallerPicturesFromCopiesAtTheDrawnSize) {
  const std::string file = WritePicture(files.Root(), "Large", 400, 200, 255, 0);
  const auto& picture = cache->Get(file);
  ASSERT_NE(picture.texture, nullptr);
  EXPECT_EQ(cache->At(file, 350, 180), picture.texture);  // not far below
  SDL_Texture* small = cache->At(file, 100, 50);
  ASSERT_NE(small, picture.texture);
  int w = 0, h = 0;
  SDL_QueryTexture(small, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h, 50);
  // The copy holds the picture's colour.
  const Uint32 pixel = MiddlePixel(window->Renderer(), small);
  EXPECT_EQ(pixel, 0xFFC86432u);  // opaque (200, 100, 50)
  EXPECT_EQ(cache->At(file, 100, 50), small);  // made once
  for (int width = 101; width < 101 + static_cast<int>(engine::TextureCache::kCopiesPerPicture) - 1; ++width)
    EXPECT_NE(cache->At(file, width, 50), picture.texture);
  EXPECT_EQ(cache->At(file, 140, 50), picture.texture);  // past the last kept size
}

// A large picture drawn small never becomes a texture at its own size; drawn large later, it
// does, from the file decoded again.
TEST_F(TextureCacheTest, LargePictureBecomesAFullTextureOnlyWhenDrawnLarge) {
  const std::string file = WritePicture(files.Root(), "Backdrop", 800, 400, -1, 0);
  const auto& picture = cache->Get(file);
  ASSERT_TRUE(picture.Usable());
  EXPECT_EQ(picture.texture, nullptr);
  SDL_Texture* small = cache->At(file, 200, 100);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(picture.texture, nullptr);
  EXPECT_EQ(MiddleColour(window->Renderer(), small), 0xC86432u);  // (200, 100, 50)
  SDL_Texture* full = cache->At(file, 780, 390);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full, picture.texture);
  EXPECT_NE(cache->At(file, 300, 150), nullptr);  // a second small size, copied from the original
}

// A large picture preloaded with the size it is drawn at has its copy made there: drawing it
// at that size makes no texture, another size does. Opaque, on the software renderer, its copy
// is one pixel wider, to an odd width (see At).
TEST_F(TextureCacheTest, PreloadMakesTheCopyOfTheDrawnSize) {
  const std::string file = WritePicture(files.Root(), "Backdrop", 800, 400, -1, 0);
  cache->Preload({{file, 200, 100}});
  ASSERT_TRUE(cache->Has(file));
  const std::size_t made = cache->Made();
  SDL_Texture* copy = cache->At(file, 200, 100);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(cache->Made(), made);
  int w = 0, h = 0;
  SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 201);
  EXPECT_EQ(h, 100);
  SDL_Texture* other = cache->At(file, 301, 150);
  ASSERT_NE(other, nullptr);
  EXPECT_GT(cache->Made(), made);
  SDL_QueryTexture(other, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 301);  // odd already
}

// A large picture drawn at half its size or less is made from its half-size version when it
// has one; drawn larger, from itself. Either way it keeps its own size.
TEST_F(TextureCacheTest, DrawnAtHalfItsSizeOrLessAPictureComesFromItsHalfSizeVersion) {
  const std::string small = WriteSolid(files.Root(), "Near", 800, 400, {200, 100, 50, 255});
  WriteSolid(files.Root(), "Near.half", 400, 200, {0, 0, 255, 255});
  const std::string large = WriteSolid(files.Root(), "Far", 800, 400, {200, 100, 50, 255});
  WriteSolid(files.Root(), "Far.half", 400, 200, {0, 0, 255, 255});
  cache->Preload({{small, 200, 100}, {large, 500, 250}});
  SDL_Renderer* renderer = window->Renderer();
  EXPECT_EQ(MiddleColour(renderer, cache->At(small, 200, 100)), 0x0000FFu);
  EXPECT_EQ(cache->Get(small).width, 800);
  EXPECT_EQ(MiddleColour(renderer, cache->At(large, 500, 250)), 0xC86432u);
}

// Preloading decodes the files side by side; a file that cannot be decoded is left for Get.
TEST_F(TextureCacheTest, PreloadsEveryDecodableFile) {
  const std::string a = WritePicture(files.Root(), "A", 16, 16, -1, 0);
  const std::string b = WritePicture(files.Root(), "B", 16, 16, 255, 10);
  const std::string missing = (files.Root() / "Missing.png").string();
  cache->Preload({{a}, {b}, {missing}, {a}});
  EXPECT_TRUE(cache->Has(a));
  EXPECT_TRUE(cache->Has(b));
  EXPECT_FALSE(cache->Has(missing));
  EXPECT_TRUE(cache->Get(a).opaque);
  EXPECT_FALSE(cache->Get(b).opaque);
  EXPECT_EQ(cache->Get(missing).texture, nullptr);
}

}  // namespace
