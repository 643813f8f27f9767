/*
 * Writes small PNG, sidecar and mesh files into a temporary resources root, loads them through
 * Resources and checks the sizes, pivots and bounds that result. World sizes are pixels divided by
 * pixels per unit, and bounds are laid out with the pivot at the origin. The fixture's log sink
 * collects messages during a test, so reports of bad input can be checked too.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/render/Mesh.h"
#include "tests/render/TempResources.h"

using engine::Resources;
using engine::Sprite;

namespace {

class SpriteLoading : public testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this fixture, so TearDown has to put the previous one back before the log
    // vector is destroyed.
    previousSink = engine::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override { engine::SetLogSink(previousSink); }
  TempResources files;
  std::vector<std::string> log;
  engine::LogSink previousSink;
};

// Without a sidecar 128 pixels make a unit and the pivot is the centre: 256 x 64 pixels become 2 x
// 0.5 units, starting at -1, -0.25.
TEST_F(SpriteLoading, SizeFromThePngHeaderAndDefaultsWithoutSidecar) {
  files.WritePng("Sprites/Plain", 256, 64, {255, 0, 0, 255});
  const auto sprite = Resources::Load<Sprite>("Sprites/Plain");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->PixelWidth(), 256);
  EXPECT_EQ(sprite->PixelHeight(), 64);
  EXPECT_EQ(sprite->Pivot(), (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(sprite->WorldSize(), (engine::Vec2{2, 0.5f}));
  EXPECT_EQ(sprite->Bounds(), (engine::Rect{-1, -0.25f, 2, 0.5f}));
  EXPECT_TRUE(log.empty());
}

TEST_F(SpriteLoading, SidecarSetsPivotAndPixelsPerUnit) {
  files.WritePng("Sprites/Feet", 100, 200, {0, 255, 0, 255});
  files.WriteText("Sprites/Feet.sprite.json", R"({"pivot": [0.25, 0], "pixelsPerUnit": 100})");
  const auto sprite = Resources::Load<Sprite>("Sprites/Feet");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->WorldSize(), (engine::Vec2{1, 2}));
  // Pivot a quarter in from the left at the bottom edge: the image stands on the origin.
  EXPECT_EQ(sprite->Bounds(), (engine::Rect{-0.25f, 0, 1, 2}));
}

// A bad value falls back to its default alone: a pivot with one number leaves the 64 pixels per
// unit beside it in force. Each row has one fault and must log exactly one line.
TEST_F(SpriteLoading, BadSidecarValuesAreReportedAndDefaulted) {
  struct Case {
    const char* sidecar;
    engine::Vec2 pivot;
    float pixelsPerUnit;
  };
  // 1e39 and 1e300 are valid JSON numbers too large for a float; 1e-30 fits one but is refused as
  // well.
  const Case cases[] = {
      {"not json at all", {0.5f, 0.5f}, 128},
      {R"({"pivot": [1], "pixelsPerUnit": 64})", {0.5f, 0.5f}, 64},
      {R"({"pivot": [0, 1], "pixelsPerUnit": -3})", {0, 1}, 128},
      {R"({"pivot": [1e39, 0], "pixelsPerUnit": 64})", {0.5f, 0.5f}, 64},
      {R"({"pivot": [0, 1], "pixelsPerUnit": 1e-30})", {0, 1}, 128},  // a sprite 1e32 units wide
      {R"({"pivot": [0, 1], "pixelsPerUnit": 1e300})", {0, 1}, 128},
  };
  int i = 0;
  for (const Case& c : cases) {
    const std::string path = "Sprites/Bad" + std::to_string(i++);
    files.WritePng(path, 16, 16, {0, 0, 255, 255});
    files.WriteText(path + ".sprite.json", c.sidecar);
    log.clear();
    const auto sprite = Resources::Load<Sprite>(path);
    ASSERT_TRUE(sprite) << c.sidecar;
    EXPECT_EQ(sprite->Pivot(), c.pivot) << c.sidecar;
    EXPECT_EQ(sprite->PixelsPerUnit(), c.pixelsPerUnit) << c.sidecar;
    EXPECT_EQ(log.size(), 1u) << c.sidecar;
  }
}

// A failed load gives an empty result and one message, so the log follows the order of the two
// loads.
TEST_F(SpriteLoading, MissingOrCorruptImagesLoadNothingAndSayWhy) {
  files.WriteText("Sprites/Fake.png", "GIF89a definitely not a png");
  EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Fake"));
  EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Nowhere"));
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find("not a readable PNG"), std::string::npos);
  EXPECT_NE(log[1].find("Sprites/Nowhere.png"), std::string::npos);
}

// The 64 x 128 picture is 0.5 x 1 units around its centre, hence -0.25, -0.5. Bounds given in the
// mesh file replace that rectangle and leave the texture as it is.
TEST_F(SpriteLoading, MeshTakesTheSpriteBoundsUnlessGiven) {
  files.WritePng("Sprites/Digit", 64, 128, {255, 255, 255, 255});
  files.WriteText("Meshes/Digit.mesh.json", R"({"texture": "Sprites/Digit"})");
  files.WriteText("Meshes/Wide.mesh.json", R"({"texture": "Sprites/Digit", "bounds": [0, 0, 2, 1]})");
  const auto own = Resources::Load<engine::Mesh>("Meshes/Digit");
  const auto wide = Resources::Load<engine::Mesh>("Meshes/Wide");
  ASSERT_TRUE(own && wide);
  EXPECT_EQ(own->Bounds(), (engine::Rect{-0.25f, -0.5f, 0.5f, 1}));
  EXPECT_EQ(wide->Bounds(), (engine::Rect{0, 0, 2, 1}));
  EXPECT_EQ(wide->Texture()->Path(), "Sprites/Digit");
}

}  // namespace
