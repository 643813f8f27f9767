/*
 * Exercises the coverage test and the dropping of a frame's clear on plain data: no window,
 * renderer or texture is made, so a copy here is only its rectangles and blend mode. Rectangles
 * are checked first by themselves, then inside whole command lists, where order, blending and
 * scaling count too. Both parts assume an output of 100 by 50, and the rectangles below are chosen
 * to fit it.
 */
#include "engine/render/DrawCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DrawCommand;

struct CoverCase {
  const char* name;
  std::vector<SDL_Rect> rects;
  bool covers;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CoverCase; failures then show the case's name.
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class RectsCoverTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(RectsCoverTest, TellsWhetherTheRectanglesCoverTheOutput) {
  EXPECT_EQ(engine::RectsCover(GetParam().rects, 100, 50), GetParam().covers);
}

// The failing cases miss by one pixel: columns 0 to 39 and 41 to 99 leave column 40 bare. The
// names become parts of test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Render, RectsCoverTest,
    ::testing::Values(CoverCase{"OneExactly", {{0, 0, 100, 50}}, true},
                      CoverCase{"TilesSideBySide", {{0, 0, 40, 50}, {40, 0, 40, 50}, {80, 0, 20, 50}}, true},
                      CoverCase{"TilesOverlappingAndPastTheEdges", {{-5, -1, 60, 52}, {50, -1, 60, 52}}, true},
                      CoverCase{"APixelColumnMissing", {{0, 0, 40, 50}, {41, 0, 59, 50}}, false},
                      CoverCase{"APixelRowMissing", {{0, 0, 100, 20}, {0, 21, 100, 29}}, false},
                      CoverCase{"ShortOfTheRightEdge", {{0, 0, 99, 50}}, false}, CoverCase{"Nothing", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Source and destination get the same size, so the copy is unscaled until a test changes dst.
DrawCommand Copy(SDL_Rect at, SDL_BlendMode blend) {
  return {
      .kind = DrawCommand::Kind::Copy,
      .rect = {0, 0, at.w, at.h},
      .blend = blend,
      .dst = {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w), static_cast<float>(at.h)}};
}

// A frame: no clip, a clear, the camera's clip, then the copies given.
engine::DrawCommands Frame(const std::vector<DrawCommand>& copies) {
  engine::DrawCommands frame;
  frame.List() = {{.kind = DrawCommand::Kind::Clip},
                  {.kind = DrawCommand::Kind::Clear},
                  {.kind = DrawCommand::Kind::Clip, .rect = {0, 0, 100, 50}}};
  for (const DrawCommand& c : copies) frame.List().push_back(c);
  return frame;
}

bool HasClear(engine::DrawCommands& frame) {
  for (const DrawCommand& c : frame.List())
    if (c.kind == DrawCommand::Kind::Clear) return true;
  return false;
}

// The clear goes only when opaque copies on whole pixels, drawn before anything else, cover
// the output; what is drawn after them does not matter.
TEST(DrawCommands, ClearGoesOnlyUnderOpaqueCopiesThatCoverTheOutput) {
  const DrawCommand left = Copy({0, 0, 50, 50}, SDL_BLENDMODE_NONE), right = Copy({50, 0, 50, 50}, SDL_BLENDMODE_NONE);
  const DrawCommand sprite = Copy({10, 10, 5, 5}, SDL_BLENDMODE_BLEND);
  DrawCommand between = right;
  between.dst.x = 50.5f;  // SDL may land it on pixel 50 or 51
  DrawCommand scaled = right;
  // Columns 50 to 109 would still reach the right edge, so it is the 50 to 60 stretch, not a gap,
  // that keeps the clear.
  scaled.dst.w = 60;  // scaled: SDL's own rounding decides what it covers

  // The first two cases hold the same copies; only the sprite's place in the order differs.
  struct Case {
    const char* name;
    std::vector<DrawCommand> copies;
    bool clearStays;
  } cases[] = {
      {"OpaqueTilesCover", {left, right, sprite}, false},
      {"ABlendedSpriteFirst", {sprite, left, right}, true},
      {"OneTileOnly", {left, sprite}, true},
      {"ATileBetweenPixels", {left, between}, true},
      {"AScaledTile", {left, scaled}, true},
  };
  for (const Case& c : cases) {
    // Built anew for each case, since DropHiddenClear edits the list in place.
    engine::DrawCommands frame = Frame(c.copies);
    frame.DropHiddenClear(100, 50);
    EXPECT_EQ(HasClear(frame), c.clearStays) << c.name;
  }
}

}  // namespace
