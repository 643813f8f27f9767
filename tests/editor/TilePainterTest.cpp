// The tile painter: the grid resource's format and its refusals, the palette's rows of 16,
// pictures built from a grid (empty cells make nothing), and painting a grid from rows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "tests/support/GameWorldTest.h"
#include "tools/tilepainter/TileEditor.h"
#include "tools/tilepainter/TileGrid.h"
#include "tools/tilepainter/TilePainter.h"
#include "tools/tilepainter/TileSprite.h"

namespace {

struct RefusalCase {
  const char* name;
  // Width, height, then one byte per cell: in {3, 2, 1, 1, 1} the sides ask for 3 x 2 = 6 tiles
  // and only 3 bytes are left.
  std::vector<std::uint8_t> bytes;
  std::string error;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class TileGridRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(TileGridRefusals, ABadByteCountIsRefusedWithOneReason) {
  const RefusalCase& c = GetParam();
  std::string error;
  EXPECT_FALSE(TileGrid::Read(c.bytes, &error).has_value());
  // The whole text is compared, so a second reason added to it would fail.
  EXPECT_EQ(error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TileGridRefusals,
    ::testing::Values(RefusalCase{"Empty", {}, "a grid needs two bytes of size, got 0 bytes"},
                      RefusalCase{"TooFew", {3, 2, 1, 1, 1}, "a 3 x 2 grid needs 6 tile bytes, got 3"},
                      RefusalCase{"TooMany", {1, 1, 7, 7}, "a 1 x 1 grid needs 1 tile bytes, got 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TileGrid, AnEmptyGridAndAFullOneReadBack) {
  EXPECT_TRUE(TileGrid::Read(std::vector<std::uint8_t>{0, 9}).has_value());  // zero cells, nothing after
  // 255 is the largest side that fits the single byte the format has for it.
  TileGrid grid{255, 1, std::vector<std::uint8_t>(255, 4)};
  const auto bytes = grid.ToBytes();
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(TileGrid::Read(*bytes)->TileIndexes, grid.TileIndexes);
  std::string error;
  // At 256 a side no longer fits its byte, so writing is refused instead of storing a wrong size.
  // The extra parentheses keep the macro from splitting its argument at the commas inside the
  // braces.
  EXPECT_FALSE((TileGrid{256, 1, std::vector<std::uint8_t>(256, 0)}.ToBytes(&error)).has_value());
  EXPECT_EQ(error, "grid sides must be 0 to 255, got 256 x 1");
}

class TilePainterWorld : public GameWorldTest {
 protected:
  TileSet* Boardwalk() {
    auto* set = world.CreateObject("Set")->AddComponent<TileSet>();
    // The name has to be set before PopulateTileSet, which fills Tiles from that resource.
    set->Filename = "Sprites/TileSets/Boardwalk";
    set->PopulateTileSet();
    return set;
  }
};

}  // namespace

TEST_F(TilePainterWorld, SaveThenLoadRestoresTheGridInAFileOfTwoPlusWidthTimesHeightBytes) {
  const auto folder = std::filesystem::temp_directory_path() / ("bt-tiles-" + std::to_string(::getpid()));
  auto* sprite = world.CreateObject("Grid")->AddComponent<TileSprite>();
  sprite->ResourceName = "Checker";
  // Odd cells are empty (255) and even ones cycle through 0 to 6, for example cell 8 gets 8 % 7 =
  // 1. The 100 cells fill the 10 x 10 grid whose sides are left at their defaults, and with two
  // size bytes the file has 102.
  for (int i = 0; i < 100; ++i) sprite->TileIndexes.push_back(static_cast<std::uint8_t>(i % 2 ? 255 : i % 7));
  ASSERT_TRUE(sprite->Save(folder));
  EXPECT_EQ(std::filesystem::file_size(folder / "TileSet/Checker.bytes"), 102u);
  // The roots are shared by all tests. From here until they are restored only EXPECT is used,
  // since a failing ASSERT would return early and leave the temporary folder in place.
  const auto roots = engine::Resources::Roots();
  engine::Resources::SetRoots({folder});
  auto* loaded = world.CreateObject("Loaded")->AddComponent<TileSprite>();
  loaded->ResourceName = "Checker";
  // Wrong sides on purpose: Load has to replace them with those of the file.
  loaded->Width = loaded->Height = 3;
  EXPECT_TRUE(loaded->Load());
  engine::Resources::SetRoots(roots);
  // Drops what was loaded from the temporary folder, so that no later test is served a file that
  // is gone.
  engine::Resources::ClearCache();
  std::filesystem::remove_all(folder);
  EXPECT_EQ(loaded->Width, 10);
  EXPECT_EQ(loaded->Height, 10);
  EXPECT_EQ(loaded->TileIndexes, sprite->TileIndexes);
}

TEST_F(TilePainterWorld, APictureHasOneSpritePerFilledCellAndNoneForEmptyOnes) {
  TileSet* set = Boardwalk();
  ASSERT_EQ(set->Tiles.size(), 7u);
  auto* sprite = world.CreateObject("Grid")->AddComponent<TileSprite>();
  sprite->Tiles = set;
  sprite->Width = 3;
  sprite->Height = 2;
  sprite->TileIndexes = {255, 255, 255, 255, 255, 255};
  sprite->CreateSprites();
  EXPECT_TRUE(sprite->Object().Children().empty());
  // Four of the six cells are filled. The last of them is cell 4, which in a grid of width 3 is
  // column 4 % 3 = 1 and row 4 / 3 = 1.
  sprite->TileIndexes = {0, 1, 2, 255, 4, 255};
  sprite->CreateSprites();
  const auto& children = sprite->Object().Children();
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(children[3]->Name(), "Sprite4");  // column 1, row 1
  EXPECT_NEAR(children[3]->LocalPosition().x, 0.64f, 1e-5);
  // Rows grow downwards, so row 1 lies at -0.64, one cell size below row 0.
  EXPECT_NEAR(children[3]->LocalPosition().y, -0.64f, 1e-5);
}

TEST_F(TilePainterWorld, ThePaletteLaysTwentyTilesOutAsARowOfSixteenAndOneOfFour) {
  std::vector<engine::Vec3> layout;
  for (int i = 0; i < 20; ++i) layout.push_back(TilePainter::PalettePosition(i));
  // Index 15 is the last of the first row, 16 starts the next one at x = 0, and 19 is column 3 of
  // row 1: x = 2.1, y = -0.7.
  EXPECT_NEAR(layout[15].x, 0.7f * 15, 1e-5);
  EXPECT_EQ(layout[15].y, 0);
  EXPECT_EQ(layout[16].x, 0);
  EXPECT_NEAR(layout[19].x, 0.7f * 3, 1e-5);
  EXPECT_NEAR(layout[19].y, -0.7f, 1e-5);
}

TEST(TileEditor, PaintsRowsByTheLegendAndNamesTheRowThatBreaksTheRules) {
  const auto grid =
      TileEditor::Paint(nlohmann::json::parse(R"({"legend": {"=": 1, "T": 3}, "rows": ["T=.", " =T"]})"), nullptr);
  ASSERT_TRUE(grid.has_value());
  EXPECT_EQ(grid->Width, 3);
  EXPECT_EQ(grid->Height, 2);
  // The rows are joined from the top: T=. gives 3, 1, 255 and the second row gives 255, 1, 3. Dot
  // and space both mean an empty cell without being in the legend.
  EXPECT_EQ(grid->TileIndexes, (std::vector<std::uint8_t>{3, 1, 255, 255, 1, 3}));
  // Each text breaks one rule: rows of unequal length, a character without a legend entry, and an
  // index of 300 that does not fit a tile byte.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {R"({"rows": ["..", "."]})", "/rows/1: 1 cells, the first row has 2"},
      {R"({"rows": ["=x"], "legend": {"=": 1}})", "/rows/0: character 'x' is not in the legend"},
      {R"({"rows": ["="], "legend": {"=": 300}})", "/legend/=: expected one character and an index 0 to 255"}};
  for (const auto& [text, message] : bad) {
    std::string error;
    EXPECT_FALSE(TileEditor::Paint(nlohmann::json::parse(text), &error).has_value()) << text;
    EXPECT_EQ(error, message) << text;
  }
}
