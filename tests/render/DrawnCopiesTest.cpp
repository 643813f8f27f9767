#include "engine/render/DrawnCopies.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/sdl/SdlWindow.h"
#include "tests/render/TexturePixels.h"

namespace {

// An offscreen window (SDL's software renderer) and a 16 x 16 picture of one colour.
class DrawnCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = engine::SdlWindow::Open(engine::SdlWindow::Mode::Offscreen, false);
    ASSERT_TRUE(window);
    renderer = window->Renderer();
    copies = std::make_unique<engine::DrawnCopies>(renderer);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
    picture = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    ASSERT_NE(picture, nullptr);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  }
  void TearDown() override {
    copies.reset();
    if (picture) SDL_DestroyTexture(picture);
  }
  engine::DrawnCopies::Look LookAt(int width, int height, SDL_Color tint = {255, 255, 255, 255}) const {
    return {picture, {0, 0, 16, 16}, width, height, tint};
  }
  Uint32 Middle(SDL_Texture* texture) const { return MiddlePixel(renderer, texture); }
  std::shared_ptr<engine::SdlWindow> window;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<engine::DrawnCopies> copies;
  SDL_Texture* picture = nullptr;
};

// The copy holds the picture as drawn: at the drawn size, colour and alpha times the tint,
// made once; the picture's own tint and blending are left as they were.
TEST_F(DrawnCopiesTest, CopyHoldsThePictureScaledAndTinted) {
  ASSERT_TRUE(copies->Enabled());
  SDL_SetTextureColorMod(picture, 10, 20, 30);
  const auto look = LookAt(48, 40, {128, 255, 51, 102});
  EXPECT_EQ(copies->Get("Tinted.png", look, 1), nullptr) << "drawn in one frame only: not copied";
  EXPECT_EQ(copies->Get("Tinted.png", look, 1), nullptr);
  SDL_Texture* copy = copies->Get("Tinted.png", look, 2);
  ASSERT_NE(copy, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 48);
  EXPECT_EQ(h, 40);
  // (200, 100, 50) times (128, 255, 51) / 255, alpha 102.
  EXPECT_EQ(Middle(copy), 0x6664640Au);
  EXPECT_EQ(copies->Get("Tinted.png", look, 3), copy);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetTextureColorMod(picture, &r, &g, &b);
  EXPECT_EQ(r, 10);
  EXPECT_EQ(b, 30);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(picture, &blend);
  EXPECT_EQ(blend, SDL_BLENDMODE_BLEND);
}

struct NoCopyCase {
  const char* name;
  int width, height;
  SDL_Color tint;
};
void PrintTo(const NoCopyCase& c, std::ostream* os) { *os << c.name; }

class DrawnCopiesNone : public DrawnCopiesTest, public ::testing::WithParamInterface<NoCopyCase> {};

// No copy where a plain blend of rows draws the picture already, or where it would be larger
// than the output can show.
TEST_P(DrawnCopiesNone, LeavesThePictureToBeDrawnItself) {
  const NoCopyCase& c = GetParam();
  EXPECT_EQ(copies->Get("Picture.png", LookAt(c.width, c.height, c.tint), 1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Render, DrawnCopiesNone,
                         ::testing::Values(NoCopyCase{"OwnSizeUntinted", 16, 16, {255, 255, 255, 255}},
                                           NoCopyCase{"FarLargerThanTheOutput", 2000, 1000, {255, 255, 255, 255}},
                                           NoCopyCase{"NoSize", 0, 16, {255, 0, 0, 255}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A few looks are kept per picture; past them a new look is drawn itself until the copy drawn
// least recently has not been drawn for a while, which it then replaces.
TEST_F(DrawnCopiesTest, NewLookTakesTheRoomOfOneNotDrawnForAWhile) {
  // Drawn in the frame before and in this one: copied now, when there is room.
  const auto drawnTwice = [&](const std::string& file, const engine::DrawnCopies::Look& look, long frame) {
    copies->Get(file, look, frame - 1);
    return copies->Get(file, look, frame);
  };
  const int kept = static_cast<int>(engine::DrawnCopies::kPerPicture);
  for (int i = 0; i < kept; ++i) ASSERT_NE(drawnTwice("Fading.png", LookAt(20 + i, 20), 2 * i + 1), nullptr);
  const auto next = LookAt(100, 20);
  EXPECT_EQ(drawnTwice("Fading.png", next, 20), nullptr);
  EXPECT_NE(drawnTwice("Other.png", next, 20), nullptr);  // other pictures have room of their own
  const long idle = engine::DrawnCopies::kIdleFrames;
  EXPECT_NE(copies->Get("Fading.png", LookAt(20, 20), idle), nullptr);  // drawn again: kept
  EXPECT_EQ(copies->Get("Fading.png", next, idle + 1),
            nullptr);  // the look last drawn in frame 3 is not idle long enough
  EXPECT_NE(copies->Get("Fading.png", next, idle + 3), nullptr);  // now it is, and gives its room
}

// A forgotten picture's copies are gone: its look is copied anew, after being drawn twice again.
TEST_F(DrawnCopiesTest, ForgottenPictureIsCopiedAnew) {
  const auto look = LookAt(30, 30);
  copies->Get("Label", look, 1);
  ASSERT_NE(copies->Get("Label", look, 2), nullptr);
  copies->Get("Other.png", look, 1);
  SDL_Texture* other = copies->Get("Other.png", look, 2);
  copies->Forget("Label");
  EXPECT_EQ(copies->Get("Label", look, 3), nullptr);
  EXPECT_NE(copies->Get("Label", look, 4), nullptr);
  EXPECT_EQ(copies->Made(), 3u);
  EXPECT_EQ(copies->Get("Other.png", look, 3), other) << "other pictures keep theirs";
}

}  // namespace
