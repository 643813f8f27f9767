#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/render/TempResources.h"
#include "tests/support/GameWorldTest.h"

namespace {

struct Rgb {
  int r, g, b;
};

// The colour of a pixel of a 24- or 32-bit image, y from the top.
Rgb PixelAt(SDL_Surface* image, int x, int y) {
  const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * image->format->BytesPerPixel;
  Uint32 value = 0;
  std::memcpy(&value, p, image->format->BytesPerPixel);
  Uint8 r, g, b;
  SDL_GetRGB(value, image->format, &r, &g, &b);
  return {r, g, b};
}

void ExpectColour(SDL_Surface* image, int x, int y, Rgb want) {
  const Rgb got = PixelAt(image, x, y);
  EXPECT_NEAR(got.r, want.r, 8) << "at " << x << "," << y;
  EXPECT_NEAR(got.g, want.g, 8) << "at " << x << "," << y;
  EXPECT_NEAR(got.b, want.b, 8) << "at " << x << "," << y;
}

class OffscreenScreenshot : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    file = (files.Root() / "shot.png").string();
  }
  engine::SpriteRenderer* AddSprite(const std::string& path, engine::Vec3 position) {
    auto* object = world.CreateObject(path);
    object->SetPosition(position);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::Resources::Load<engine::Sprite>(path));
    return renderer;
  }
  // Draws the world into an offscreen window, saves the screenshot and reads it back; null (and
  // a failure) when any step fails.
  SDL_Surface* Shoot() {
    auto window = engine::SdlWindow::Open(engine::SdlWindow::Mode::Offscreen, false);
    if (!window) {
      ADD_FAILURE() << "no offscreen window";
      return nullptr;
    }
    engine::SdlRenderBackend backend(window, {1}, false);
    backend.Render(world);
    std::string error;
    if (!backend.Screenshot(file, &error)) {
      ADD_FAILURE() << error;
      return nullptr;
    }
    SDL_Surface* image = IMG_Load(file.c_str());
    if (!image) ADD_FAILURE() << IMG_GetError();
    return image;
  }
  TempResources files;
  std::string file;
};

TEST_F(OffscreenScreenshot, PngOfTheLogicalScreenShowsWhatTheCamerasSee) {
  files.WritePng("Sprites/Red", 128, 128, {255, 0, 0, 255});
  files.WritePng("Sprites/White", 128, 128, {255, 255, 255, 255});
  files.WritePng("Sprites/RedGreen", 128, 128, {255, 0, 0, 255}, {0, 255, 0, 255});
  auto* cameraObject = world.CreateObject("Camera");
  cameraObject->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();  // size 5: 54 pixels per unit
  camera->SetBackgroundColor({0, 0, 0.5f, 1});
  auto* corner = world.CreateObject("Corner")->AddComponent<engine::Camera>();
  corner->SetViewportRect({0.75f, 0, 0.25f, 0.25f});
  corner->SetDepth(1);
  corner->SetCullingMask(0);
  corner->SetBackgroundColor({1, 1, 0, 1});

  AddSprite("Sprites/Red", {0, 0, 0});
  AddSprite("Sprites/White", {-4, 0, 0})->SetColor({0, 1, 1, 1});
  AddSprite("Sprites/RedGreen", {4, 0, 0})->SetFlipX(true);
  auto* turned = AddSprite("Sprites/RedGreen", {0, 3, 0});
  turned->Object().SetRotation(90);  // the red half now at the bottom

  SDL_Surface* image = Shoot();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->w, 960);
  EXPECT_EQ(image->h, 540);
  ExpectColour(image, 20, 20, {0, 0, 128});     // background
  ExpectColour(image, 480, 270, {255, 0, 0});   // sprite at the origin
  ExpectColour(image, 264, 270, {0, 255, 255});  // white sprite tinted cyan, 4 units to the left
  ExpectColour(image, 696 - 15, 270, {0, 255, 0});  // mirrored: green on the left
  ExpectColour(image, 696 + 15, 270, {255, 0, 0});
  ExpectColour(image, 480, 270 - 162 - 15, {0, 255, 0});  // turned a quarter: green on top
  ExpectColour(image, 480, 270 - 162 + 15, {255, 0, 0});
  ExpectColour(image, 940, 520, {255, 255, 0});  // the corner camera's own rectangle
  SDL_FreeSurface(image);
}

// A text label is drawn: white letters on the camera's blue background light up pixels in the
// label's block and nowhere else.
TEST_F(OffscreenScreenshot, TextLabelsAreDrawn) {
  auto* cameraObject = world.CreateObject("Camera");
  cameraObject->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetBackgroundColor({0, 0, 0.5f, 1});
  auto* label = world.CreateObject("Label")->AddComponent<engine::TextLabel>();
  label->SetText("HHHH");
  label->SetCharacterSize(1);
  label->SetColor({1, 1, 1, 1});

  SDL_Surface* image = Shoot();
  ASSERT_TRUE(image);
  int lit = 0;
  for (int y = 170; y < 370; ++y)
    for (int x = 280; x < 680; ++x) lit += PixelAt(image, x, y).r > 200;
  EXPECT_GT(lit, 200) << "the letters show";
  ExpectColour(image, 20, 20, {0, 0, 128});  // the background elsewhere
  SDL_FreeSurface(image);
}

// A tinted label between the rasterised sizes is drawn from a copy at its drawn size and colour
// from its second frame on, and looks as it did when drawn scaled and tinted itself.
TEST_F(OffscreenScreenshot, TintedTextLooksTheSameFromItsCopy) {
  auto* cameraObject = world.CreateObject("Camera");
  cameraObject->SetPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor({0, 0, 0.5f, 1});
  auto* label = world.CreateObject("Label")->AddComponent<engine::TextLabel>();
  label->SetText("HHHH");
  label->SetCharacterSize(0.61f);  // about 33 pixels: rasterised at 32, drawn a little larger
  label->SetColor({1, 1, 0, 1});
  auto window = engine::SdlWindow::Open(engine::SdlWindow::Mode::Offscreen, false);
  ASSERT_TRUE(window);
  engine::SdlRenderBackend backend(window, {1, 2}, false);
  // How many yellow pixels there are, and the box around them.
  struct Lit {
    int count = 0, left = 960, right = 0, top = 540, bottom = 0;
  };
  const auto yellow = [&] {
    std::string error;
    EXPECT_TRUE(backend.Screenshot(file, &error)) << error;
    SDL_Surface* image = IMG_Load(file.c_str());
    Lit lit;
    if (!image) return lit;
    for (int y = 0; y < image->h; ++y)
      for (int x = 0; x < image->w; ++x) {
        const Rgb c = PixelAt(image, x, y);
        if (c.r < 160 || c.g < 160 || c.b > 100) continue;
        ++lit.count;
        lit.left = std::min(lit.left, x), lit.right = std::max(lit.right, x);
        lit.top = std::min(lit.top, y), lit.bottom = std::max(lit.bottom, y);
      }
    SDL_FreeSurface(image);
    return lit;
  };
  backend.Render(world);
  const Lit drawn = yellow();
  EXPECT_EQ(backend.CopiesMade(), 0u);
  backend.Render(world);
  EXPECT_EQ(backend.CopiesMade(), 1u) << "the text block is copied as drawn";
  const Lit copied = yellow();
  EXPECT_GT(drawn.count, 200) << "yellow letters show";
  EXPECT_NEAR(copied.count, drawn.count, drawn.count / 8) << "and show the same from the copy";
  EXPECT_NEAR(copied.left, drawn.left, 1);
  EXPECT_NEAR(copied.right, drawn.right, 1);
  EXPECT_NEAR(copied.top, drawn.top, 1);
  EXPECT_NEAR(copied.bottom, drawn.bottom, 1);
}

// Sprites cut by the edge of the view show the part that reaches it, mirrored or not, and
// keep their size: the colour changes where the picture's halves meet.
TEST_F(OffscreenScreenshot, SpritesCutByTheViewShowTheirVisiblePart) {
  files.WritePng("Sprites/RedGreen", 128, 128, {255, 0, 0, 255}, {0, 255, 0, 255});
  auto* cameraObject = world.CreateObject("Camera");
  cameraObject->SetPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor({0, 0, 0.5f, 1});
  const float edge = -480.0f / 54;  // the left edge of the view, in units
  const float quarter = 0.3f;       // a quarter of the sprite's width in view, in units
  AddSprite("Sprites/RedGreen", {edge + quarter, 2, 0});                   // red, then green from its middle
  AddSprite("Sprites/RedGreen", {edge + quarter, -2, 0})->SetFlipX(true);  // mirrored: green, then red
  AddSprite("Sprites/RedGreen", {-edge - quarter, 0, 0});                  // at the right edge

  SDL_Surface* image = Shoot();
  ASSERT_TRUE(image);
  const int seam = static_cast<int>(quarter * 54);  // pixels from the edge to the sprite's middle
  ExpectColour(image, seam - 5, 270 - 108, {255, 0, 0});
  ExpectColour(image, seam + 5, 270 - 108, {0, 255, 0});
  ExpectColour(image, seam - 5, 270 + 108, {0, 255, 0});
  ExpectColour(image, seam + 5, 270 + 108, {255, 0, 0});
  ExpectColour(image, seam + 22, 270 - 108, {0, 255, 0});  // the whole visible part is drawn
  ExpectColour(image, seam + 22, 270 + 108, {255, 0, 0});
  ExpectColour(image, 959 - seam - 5, 270, {255, 0, 0});
  ExpectColour(image, 959 - seam + 5, 270, {0, 255, 0});
  SDL_FreeSurface(image);
}

// A sprite far larger than the view (scale 1500: millions of pixels across, one texel some 800
// pixels) is drawn as the part the view shows: mirrored as asked, its two halves blending where
// their texels meet, and a sprite on top of it still shows.
TEST_F(OffscreenScreenshot, HugeSpritesShowTheirVisiblePart) {
  files.WritePng("Sprites/RedGreen", 128, 128, {255, 0, 0, 255}, {0, 255, 0, 255});
  files.WritePng("Sprites/White", 128, 128, {255, 255, 255, 255});
  auto* cameraObject = world.CreateObject("Camera");
  cameraObject->SetPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor({0, 0, 0.5f, 1});
  auto* huge = AddSprite("Sprites/RedGreen", {1, 0, 0});  // the halves meet 1 unit right of the centre
  huge->Object().SetLocalScale({1500, 1500, 1});
  huge->SetFlipX(true);  // mirrored: green on the left
  AddSprite("Sprites/White", {-6, 3, 0})->SetSortingOrder(1);

  SDL_Surface* image = Shoot();
  ASSERT_TRUE(image);
  ExpectColour(image, 20, 520, {0, 255, 0});  // a texel's width left of the meeting line at x 534
  ExpectColour(image, 940, 20, {255, 0, 0});  // and right of it
  const Rgb before = PixelAt(image, 534 - 40, 270), after = PixelAt(image, 534 + 40, 270);
  EXPECT_LT(before.r, after.r);  // across the line green gives way to red
  EXPECT_GT(before.g, after.g);
  EXPECT_GT(before.r + before.g, 200);  // a blend of the two, not the background
  ExpectColour(image, 480 - 324, 270 - 162, {255, 255, 255});  // the small sprite on top
  SDL_FreeSurface(image);
}

// Scaled and tinted sprites show the tint once: grey on a white picture drawn larger than its
// pixels, half alpha over the background, and the part in view of one cut by the view's edge.
TEST_F(OffscreenScreenshot, ScaledAndTintedSpritesShowTheirTintOnce) {
  files.WritePng("Sprites/White", 16, 16, {255, 255, 255, 255});
  auto* cameraObject = world.CreateObject("Camera");
  cameraObject->SetPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor({0, 0, 0.5f, 1});
  const auto add = [&](engine::Vec3 position, engine::Color tint) {
    auto* sprite = AddSprite("Sprites/White", position);
    sprite->Object().SetLocalScale({12, 12, 1});  // 16 pixels at 128 per unit, some 81 pixels on screen
    sprite->SetColor(tint);
  };
  add({-4, 0, 0}, {0.5f, 0.5f, 0.5f, 1});
  add({0, 0, 0}, {1, 1, 1, 0.5f});
  add({-480.0f / 54, 3, 0}, {1, 0.5f, 0, 1});  // its middle on the left edge

  SDL_Surface* image = Shoot();
  ASSERT_TRUE(image);
  ExpectColour(image, 264, 270, {128, 128, 128});
  ExpectColour(image, 480, 270, {128, 128, 191});
  ExpectColour(image, 20, 270 - 162, {255, 128, 0});
  ExpectColour(image, 60, 270 - 162, {0, 0, 128});  // past its right edge
  SDL_FreeSurface(image);
}

// A frame that would draw just what the last one drew is not drawn again (black painted over
// the screen behind the renderer's back stays); a frame that differs is, and so is one after a
// window event.
// An opaque picture over the whole screen hides what lies behind it, which is not drawn; where
// its see-through part reaches the screen, or it is tinted see-through, what lies behind shows.
TEST_F(OffscreenScreenshot, WhatAnOpaquePictureOverTheScreenHidesIsNotDrawn) {
  files.WritePng("Sprites/Red", 16, 16, {255, 0, 0, 255});
  files.WritePng("Sprites/Panel", 64, 64, {0, 0, 0, 0}, {0, 0, 255, 255});  // the left half see-through
  auto* cameraObject = world.CreateObject("Camera");
  cameraObject->SetPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor({0, 0, 0, 1});
  AddSprite("Sprites/Red", {-4, 0, 0})->Object().SetLocalScale({20, 20, 1});
  auto* panel = AddSprite("Sprites/Panel", {0, 0, 0});
  panel->SetSortingOrder(1);
  panel->Object().SetLocalScale({100, 100, 1});  // 50 units: each half far wider than the screen's 17.8
  panel->Object().SetPosition({-12, 0, 0});         // the opaque half over the whole screen
  SDL_Surface* image = Shoot();
  ASSERT_TRUE(image);
  ExpectColour(image, 264, 270, {0, 0, 255});
  ExpectColour(image, 2, 2, {0, 0, 255});
  ExpectColour(image, 957, 537, {0, 0, 255});
  SDL_FreeSurface(image);

  panel->SetColor({1, 1, 1, 0.5f});  // see-through: the red shows
  image = Shoot();
  ASSERT_TRUE(image);
  ExpectColour(image, 264, 270, {128, 0, 128});
  SDL_FreeSurface(image);

  panel->SetColor({1, 1, 1, 1});
  panel->SetFlipX(true);  // mirrored, the see-through half comes over the red
  image = Shoot();
  ASSERT_TRUE(image);
  ExpectColour(image, 264, 270, {255, 0, 0});
  SDL_FreeSurface(image);
}

// A picture drawn from a smaller copy leaves out its see-through part, mirrored or not, and its
// visible part lands where it would have.
TEST_F(OffscreenScreenshot, SeeThroughMarginsOfCopiesAreLeftOutInPlace) {
  files.WritePng("Sprites/HalfRed", 128, 128, {0, 0, 0, 0}, {255, 0, 0, 255});  // the left half see-through
  auto* cameraObject = world.CreateObject("Camera");
  cameraObject->SetPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor({0, 0, 0.5f, 1});
  AddSprite("Sprites/HalfRed", {0, 0, 0});                      // 54 pixels wide, from a copy
  AddSprite("Sprites/HalfRed", {0, 2, 0})->SetFlipX(true);     // 108 pixels higher, mirrored
  SDL_Surface* image = Shoot();
  ASSERT_TRUE(image);
  ExpectColour(image, 470, 270, {0, 0, 128});
  ExpectColour(image, 482, 270, {255, 0, 0});
  ExpectColour(image, 505, 270, {255, 0, 0});
  ExpectColour(image, 509, 270, {0, 0, 128});
  ExpectColour(image, 455, 162, {255, 0, 0});
  ExpectColour(image, 478, 162, {255, 0, 0});
  ExpectColour(image, 490, 162, {0, 0, 128});
  ExpectColour(image, 451, 162, {0, 0, 128});
  SDL_FreeSurface(image);
}

TEST_F(OffscreenScreenshot, UnchangedFramesAreNotDrawnAgain) {
  files.WritePng("Sprites/White", 16, 16, {255, 255, 255, 255});
  auto window = engine::SdlWindow::Open(engine::SdlWindow::Mode::Offscreen, false);
  ASSERT_TRUE(window);
  auto* cameraObject = world.CreateObject("Camera");
  cameraObject->SetPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor({0, 0, 0.5f, 1});
  auto* sprite = AddSprite("Sprites/White", {0, 0, 0});
  sprite->Object().SetLocalScale({12, 12, 1});
  engine::SdlRenderBackend backend(window, {}, true);
  SDL_Renderer* renderer = window->Renderer();
  const auto paintBlack = [&] {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  };
  const auto middle = [&] {
    std::string error;
    EXPECT_TRUE(backend.Screenshot(file, &error)) << error;
    SDL_Surface* image = IMG_Load(file.c_str());
    const Rgb colour = image ? PixelAt(image, 480, 270) : Rgb{-1, -1, -1};
    if (image) SDL_FreeSurface(image);
    return colour.r + colour.g + colour.b;
  };
  backend.Render(world);
  backend.Render(world);  // the scaled sprite's copy is made in its second frame
  EXPECT_EQ(middle(), 3 * 255);
  paintBlack();
  backend.Render(world);
  EXPECT_EQ(middle(), 0) << "an unchanged frame is not drawn again";
  sprite->Object().SetPosition({0.5f, 0, 0});
  backend.Render(world);
  EXPECT_EQ(middle(), 3 * 255) << "a moved sprite is";
  paintBlack();
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&exposed);
  SDL_FlushEvent(SDL_WINDOWEVENT);
  backend.Render(world);
  EXPECT_EQ(middle(), 3 * 255) << "after a window event the frame is drawn";
}

TEST_F(OffscreenScreenshot, HeadlessRunDrawsOnlyTheFramesAsked) {
  auto window = engine::SdlWindow::Open(engine::SdlWindow::Mode::Offscreen, false);
  ASSERT_TRUE(window);
  auto* cameraObject = world.CreateObject("Camera");
  cameraObject->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  engine::SdlRenderBackend backend(window, {2}, false);
  camera->SetBackgroundColor({1, 0, 0, 1});
  backend.Render(world);  // frame 1: not drawn
  camera->SetBackgroundColor({0, 1, 0, 1});
  backend.Render(world);  // frame 2: drawn and kept
  camera->SetBackgroundColor({0, 0, 1, 1});
  backend.Render(world);  // frame 3: not drawn; the screenshot still shows frame 2
  std::string error;
  ASSERT_TRUE(backend.Screenshot(file, &error)) << error;
  SDL_Surface* image = IMG_Load(file.c_str());
  ASSERT_TRUE(image);
  ExpectColour(image, 100, 100, {0, 255, 0});
  SDL_FreeSurface(image);
}

TEST(HeadlessApp, ScreenshotOptionWritesTheFrameWithoutADisplay) {
  const auto folder = std::filesystem::temp_directory_path() / ("bt_shot_" + std::to_string(::getpid()));
  const auto shot = folder / "frame.png";
  std::filesystem::create_directories(folder);  // the game makes no folder for a screenshot
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + BT_BONETIDE_EXE +
                              " --headless --scene sandbox --frames 3 --screenshot 3:" + shot.string() +
                              " --data-dir " + (folder / "data").string() + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  SDL_Surface* image = IMG_Load(shot.c_str());
  ASSERT_TRUE(image) << IMG_GetError();
  EXPECT_EQ(image->w, 960);
  EXPECT_EQ(image->h, 540);
  SDL_FreeSurface(image);
  std::filesystem::remove_all(folder);
}

}  // namespace
