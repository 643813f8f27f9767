/*
 * Measures text labels through their layout, without drawing them. MakeLabel puts a label with a
 * real font into the fixture's world; the tests then change its settings and compare MeasuredSize,
 * LocalRect or GetLayout with earlier readings. Expected values are mostly ratios and sums of such
 * readings, so they don't rest on one font's exact metrics.
 */
#include "engine/render/TextLabel.h"

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/World.h"

using engine::TextLabel;

namespace {

class TextLabels : public testing::Test {
 protected:
  TextLabel* MakeLabel(const std::string& text, const char* font = "Fonts/DejaVuSans-Bold") {
    auto* label = world.CreateObject("Label")->AddComponent<TextLabel>();
    label->SetText(text);
    label->SetFont(engine::Resources::Load<engine::Font>(font));
    return label;
  }
  engine::World world;
};

TEST_F(TextLabels, EveryFontOfTheGameLoads) {
  for (const char* font : {"Fonts/DejaVuSans-Bold", "Fonts/WqyMicroHei", "Fonts/ComicNeue-Bold"})
    EXPECT_TRUE(engine::Resources::Load<engine::Font>(font)) << font;
}

// Both texts of a pair are single lines in the same font, so their heights must match. The factor
// 1.5 is a loose bound: 走走走 has three times the characters of 走.
TEST_F(TextLabels, MoreCharactersMeasureWiderInEveryScript) {
  const char* pairs[][3] = {{"GO", "GO! GO! GO!", "Fonts/DejaVuSans-Bold"},
                            {"ПО", "ПОЕХАЛИ", "Fonts/WqyMicroHei"},
                            {"走", "走走走", "Fonts/WqyMicroHei"},
                            {"Arr", "Arr, zombies!", "Fonts/ComicNeue-Bold"}};
  for (const auto& [shorter, longer, font] : pairs) {
    const auto a = MakeLabel(shorter, font)->MeasuredSize(), b = MakeLabel(longer, font)->MeasuredSize();
    EXPECT_GT(a.x, 0) << shorter;
    EXPECT_GT(b.x, a.x * 1.5f) << longer;
    EXPECT_FLOAT_EQ(a.y, b.y) << longer;
  }
}

TEST_F(TextLabels, SizeScalesWithCharacterSizeAndLinesStackBySpacing) {
  TextLabel* label = MakeLabel("Bonetide");
  const auto unit = label->MeasuredSize();
  label->SetCharacterSize(0.5f);
  EXPECT_NEAR(label->MeasuredSize().x, unit.x * 0.5f, 1e-4f);
  // Font size scales the character size in tenths: 0.1 * 50 / 10 gives 0.5 again.
  label->SetCharacterSize(0.1f);
  label->SetFontSize(50);  // the same em as character size 0.5
  EXPECT_NEAR(label->MeasuredSize().x, unit.x * 0.5f, 1e-4f);

  TextLabel* two = MakeLabel("Bonetide\nBonetide");
  // Spacing stretches the step between lines, not the lines themselves: two lines take one line's
  // height plus one advance, or plus two advances at spacing 2.
  const float advance = two->GetLayout().lineAdvance;
  EXPECT_NEAR(two->MeasuredSize().y, unit.y + advance, 1e-4f);
  two->SetLineSpacing(2);
  EXPECT_NEAR(two->MeasuredSize().y, unit.y + 2 * advance, 1e-4f);
  EXPECT_NEAR(two->MeasuredSize().x, unit.x, 1e-4f);
}

TEST_F(TextLabels, AnchorPlacesTheBlockAndAlignmentTheLines) {
  TextLabel* label = MakeLabel("Wide line\nab");
  const auto size = label->MeasuredSize();
  struct Case {
    TextLabel::Anchor anchor;
    float left, bottom;
  };
  // The block is placed around the label's origin with y upwards, so an upper anchor puts the
  // bottom edge a full height below zero.
  const Case cases[] = {{TextLabel::Anchor::UpperLeft, 0, -size.y},
                        {TextLabel::Anchor::MiddleCenter, -size.x / 2, -size.y / 2},
                        {TextLabel::Anchor::LowerRight, -size.x, 0},
                        {TextLabel::Anchor::UpperCenter, -size.x / 2, -size.y}};
  for (const Case& c : cases) {
    label->SetAnchor(c.anchor);
    const engine::Rect block = label->LocalRect();
    EXPECT_NEAR(block.x, c.left, 1e-4f) << static_cast<int>(c.anchor);
    EXPECT_NEAR(block.y, c.bottom, 1e-4f) << static_cast<int>(c.anchor);
  }
  label->SetAnchor(TextLabel::Anchor::UpperLeft);
  const auto& lines = label->GetLayout().lines;
  ASSERT_EQ(lines.size(), 2u);
  // "ab" is the shorter line, so alignment has room to move it: first its right edge must meet the
  // block's, then its middle the block's middle. The layout is fetched again after each change.
  label->SetAlignment(TextLabel::Alignment::Right);
  EXPECT_NEAR(label->GetLayout().lines[1].left + label->GetLayout().lines[1].width, size.x, 1e-4f);
  label->SetAlignment(TextLabel::Alignment::Center);
  const auto& centred = label->GetLayout().lines[1];
  EXPECT_NEAR(centred.left + centred.width / 2, size.x / 2, 1e-4f);
}

// SetFont is never called here, so the label has to supply its default font itself, and still
// measure Cyrillic text. Empty text is zero wide.
TEST_F(TextLabels, WithoutAFontTheDefaultFaceMeasures) {
  auto* label = world.CreateObject("Label")->AddComponent<TextLabel>();
  label->SetText("ПОЕХАЛИ");
  ASSERT_TRUE(label->GetFont());
  EXPECT_EQ(label->GetFont()->Path(), TextLabel::kDefaultFont);
  EXPECT_GT(label->MeasuredSize().x, 0);
  label->SetText("");
  EXPECT_EQ(label->MeasuredSize().x, 0);
}

}  // namespace
