/*
 * Checks how numbers are laid out as rows of digit images or meshes, at two levels. The world
 * tests build one object from JSON, set its number, run a frame so that the display is brought up
 * to date, and then read back what each slot shows and where it sits relative to the object. The
 * tests at the end call the shared slot functions directly, with plain extents and no world.
 * Expected positions in the tables depend on the sizes of the real digit and coin assets, so
 * changing those assets changes the numbers here.
 */
#include <string>
#include <vector>

#include "tests/ui/UiWorld.h"
#include "ui/DigitSlots.h"
#include "ui/MeshNumber.h"
#include "ui/SpriteNumber.h"

using Orvane::UI::MeshNumber;
using Orvane::UI::SpriteNumber;

namespace {

// The generated digits are 0.625 units wide, the coin 0.5.
nlohmann::json Digits(const std::string& folder) {
  // The position in the list is the digit it stands for, so the order 0 to 9 matters.
  nlohmann::json list = nlohmann::json::array();
  for (int d = 0; d < 10; ++d) list.push_back({{"resource", folder + "Digit" + std::to_string(d)}});
  return list;
}

class NumberDisplayTest : public UiWorldTest {
 protected:
  // The anchor lies away from the origin so that slots placed in world coordinates instead of
  // around it would be noticed, and layer 5 gives the slots something other than layer 0 to take
  // over.
  engine::SceneObject* Number(nlohmann::json component) {
    Build({{{"name", "Number"}, {"position", {1, 2, 0}}, {"layer", 5}, {"components", {component}}}});
    return root->FindChild("Number");
  }
  // What each slot shows ("" for nothing) and the x offsets of the shown ones from the anchor.
  template <class Slot, class Shown>
  static void Read(std::size_t count, Slot slot, Shown shown, std::vector<std::string>& images, std::vector<float>& xs,
                   const engine::SceneObject& number) {
    // Every slot adds an image but only shown ones add an offset, so an index into xs matches the
    // slot number only while the empty slots come last.
    for (std::size_t i = 0; i < count; ++i) {
      auto* s = slot(i);
      const std::string path = shown(*s);
      // With no slash, find_last_of returns npos and adding 1 wraps to 0, which keeps the whole
      // path and leaves an empty one empty.
      images.push_back(path.substr(path.find_last_of('/') + 1));
      if (!path.empty()) xs.push_back(s->Object().Position().x - number.Position().x);
    }
  }
};

// The fields are added to the component's type and digit list; images has one entry for each slot,
// xs one for each shown slot.
struct SpriteLayout {
  const char* name;
  nlohmann::json fields;
  int value;
  std::vector<std::string> images;
  std::vector<float> xs;
};
// GoogleTest finds this by argument type and prints the name in place of the struct's bytes.
void PrintTo(const SpriteLayout& c, std::ostream* os) { *os << c.name; }

class SpriteNumberLayout : public NumberDisplayTest, public ::testing::WithParamInterface<SpriteLayout> {};

TEST_P(SpriteNumberLayout, SlotsShowTheDigitsCentreToCentre) {
  nlohmann::json c = GetParam().fields;
  c["type"] = "SpriteNumber";
  c["Numbers"] = Digits("Sprites/UI/");
  engine::SceneObject* object = Number(c);
  auto* number = object->GetComponent<SpriteNumber>();
  number->SetNumber(GetParam().value);
  world.RunFrame(0.02f);
  std::vector<std::string> images;
  std::vector<float> xs;
  Read(static_cast<std::size_t>(number->MaxDigits), [&](std::size_t i) { return number->Slot(i); },
       [](const engine::SpriteRenderer& s) { return s.GetSprite() ? s.GetSprite()->Path() : std::string(); }, images,
       xs, *object);
  EXPECT_EQ(images, GetParam().images);
  // Stops the test on a length mismatch, since the loop below indexes both lists.
  ASSERT_EQ(xs.size(), GetParam().xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], GetParam().xs[i], 1e-4f) << "slot " << i;
  for (engine::SceneObject* slot : object->Children()) EXPECT_EQ(slot->Layer(), 5);
}

// A step is half of both neighbours' widths plus the spacing. After the 0.5 wide coin the first
// digit sits at (0.5 + 0.625) / 2 = 0.5625 and the next at 0.5625 + 0.625 = 1.1875. Scale applies
// to the spacing as well: 2 * (0.625 + 0.1) = 1.45. Three centred digits span 1.25 between the
// outer centres, so the row moves back by 0.625.
INSTANTIATE_TEST_SUITE_P(
    Values, SpriteNumberLayout,
    ::testing::Values(
        SpriteLayout{"ZeroIsOneDigit", {{"MaxDigits", 3}, {"_alignment", "LEFT"}}, 0, {"Digit0", "", ""}, {0}},
        SpriteLayout{"MostSignificantDigitsWhenSlotsRunOut", {{"MaxDigits", 3}, {"_alignment", "LEFT"}}, 1234,
                     {"Digit1", "Digit2", "Digit3"}, {0, 0.625f, 1.25f}},
        SpriteLayout{"CentredOnTheAnchor", {{"MaxDigits", 3}}, 1234, {"Digit1", "Digit2", "Digit3"}, {-0.625f, 0, 0.625f}},
        SpriteLayout{"PrefixTakesTheFirstSlot",
                     {{"MaxDigits", 4}, {"_alignment", "LEFT"}, {"Prefix", {{"resource", "Sprites/UI/Coin"}}}}, 12,
                     {"Coin", "Digit1", "Digit2", ""}, {0, 0.5625f, 1.1875f}},
        SpriteLayout{"ScaleAndSpacingWidenTheSteps",
                     {{"MaxDigits", 2}, {"_alignment", "LEFT"}, {"Scale", {2, 2, 1}}, {"Spacing", 0.1}}, 12,
                     {"Digit1", "Digit2"}, {0, 1.45f}},
        SpriteLayout{"NegativeValueShowsItsDigits", {{"MaxDigits", 2}, {"_alignment", "LEFT"}}, -5, {"Digit5", ""}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NumberDisplayTest, ShrinkingValueEmptiesTheSlotsPastIt) {
  auto* number = Number({{"type", "SpriteNumber"}, {"Numbers", Digits("Sprites/UI/")}, {"MaxDigits", 3}})
                     ->GetComponent<SpriteNumber>();
  // Fills all three slots first, so that the 7 has old digits to clear from slots 1 and 2.
  number->SetNumber(100);
  world.RunFrame(0.02f);
  number->SetNumber(7);
  world.RunFrame(0.02f);
  EXPECT_EQ(number->Slot(0)->GetSprite()->Path(), "Sprites/UI/Digit7");
  EXPECT_EQ(number->Slot(1)->GetSprite(), nullptr);
  EXPECT_EQ(number->Slot(2)->GetSprite(), nullptr);
}

TEST_F(NumberDisplayTest, UnchangedValueIsNotRedrawnAndColourWaitsForItsRequest) {
  auto* number = Number({{"type", "SpriteNumber"}, {"Numbers", Digits("Sprites/UI/")}, {"MaxDigits", 2}})
                     ->GetComponent<SpriteNumber>();
  number->SetNumber(5);
  world.RunFrame(0.02f);
  const engine::Color red{1, 0, 0, 1};
  number->Colour = red;
  // The same value again asks for no redraw, so the new Colour stays unused for now.
  number->SetNumber(5);
  world.RunFrame(0.02f);
  EXPECT_EQ(number->Slot(0)->GetColor(), engine::Color::White());  // no redraw, so no tint

  // A redraw and a recolouring asked for together: the redraw now, the recolouring next frame.
  number->SetNumber(6);
  // The flag this raises has to survive the frame that redraws, which the two reads of
  // _updateColour follow.
  number->UpdateColour();
  world.RunFrame(0.02f);
  EXPECT_EQ(number->Slot(0)->GetSprite()->Path(), "Sprites/UI/Digit6");
  EXPECT_EQ(Fields(*number)["_updateColour"], true);
  world.RunFrame(0.02f);
  EXPECT_EQ(Fields(*number)["_updateColour"], false);
  // Slot 1 shows no digit, yet it is recoloured along with the rest.
  EXPECT_EQ(number->Slot(1)->GetColor(), red);
}

struct MeshLayout {
  const char* name;
  nlohmann::json fields;
  std::vector<float> offsets;  // along the row's axis, of slots 0 and 1 showing "1" and "2"
};
void PrintTo(const MeshLayout& c, std::ostream* os) { *os << c.name; }

class MeshNumberLayout : public NumberDisplayTest, public ::testing::WithParamInterface<MeshLayout> {};

// Digit meshes have their origin on their left edge and are 0.625 wide and 0.8125 high; with the
// default spacing 0.1 each step along x is 0.725.
TEST_P(MeshNumberLayout, SlotsStepByTheirExtent) {
  nlohmann::json c = GetParam().fields;
  c["type"] = "MeshNumber";
  c["Numbers"] = Digits("Meshes/UI/");
  c["MaxDigits"] = 3;
  engine::SceneObject* object = Number(c);
  auto* number = object->GetComponent<MeshNumber>();
  number->SetNumber(-12);  // no sign is drawn
  world.RunFrame(0.02f);
  EXPECT_EQ(number->Slot(0)->GetMesh()->Path(), "Meshes/UI/Digit1");
  EXPECT_EQ(number->Slot(1)->GetMesh()->Path(), "Meshes/UI/Digit2");
  EXPECT_EQ(number->Slot(2)->GetMesh(), nullptr);
  // Cases that leave the axis out run along x.
  const bool alongY = GetParam().fields.value("_translationAxis", "X") == "Y";
  for (std::size_t i = 0; i < 2; ++i) {
    const engine::Vec3 d = number->Slot(i)->Object().Position() - object->Position();
    EXPECT_NEAR(alongY ? d.y : d.x, GetParam().offsets[i], 1e-4f) << "slot " << i;
    // The row must not drift across its own axis.
    EXPECT_NEAR(alongY ? d.x : d.y, 0, 1e-4f) << "slot " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, MeshNumberLayout,
    ::testing::Values(MeshLayout{"LeftAligned", nlohmann::json::object(), {-0.3625f, 0.3625f}},
                      MeshLayout{"Centred", {{"_alignment", "CENTER"}}, {-0.725f, 0}},
                      MeshLayout{"Reversed", {{"ReverseDirection", true}}, {-0.3625f, -1.0875f}},
                      MeshLayout{"ReversedAndCentred", {{"ReverseDirection", true}, {"_alignment", "CENTER"}}, {0, -0.725f}},
                      MeshLayout{"AlongYByHeight", {{"_translationAxis", "Y"}}, {-0.45625f, 0.45625f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NumberDisplayTest, MeshNumberRedrawsEvenForTheSameValue) {
  auto* number = Number({{"type", "MeshNumber"}, {"Numbers", Digits("Meshes/UI/")}, {"MaxDigits", 2}})
                     ->GetComponent<MeshNumber>();
  number->SetNumber(0);
  // Read before any frame runs, so this sees the request itself and not a drawn result.
  EXPECT_EQ(Fields(*number)["_set"], true);
}

}  // namespace

// The slot layout both displays share: what each slot draws and where the drawn ones sit.
namespace {

namespace DigitSlots = Orvane::UI::DigitSlots;

// glyphs holds one entry for each slot: a digit, kPrefix or kEmpty.
struct GlyphCase {
  const char* name;
  int value;
  bool prefix;
  std::size_t slots;
  std::vector<int> glyphs;
};
void PrintTo(const GlyphCase& c, std::ostream* os) { *os << c.name; }

class DigitSlotGlyphs : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(DigitSlotGlyphs, PrefixFirstThenDigitsThenEmpty) {
  EXPECT_EQ(DigitSlots::Glyphs(GetParam().value, GetParam().prefix, GetParam().slots), GetParam().glyphs);
}

constexpr int E = DigitSlots::kEmpty, P = DigitSlots::kPrefix;
// The prefix uses up a slot before the digits are placed: with 3 slots, 12345 has two left and
// shows 1 and 2. With no slots even the prefix is dropped.
INSTANTIATE_TEST_SUITE_P(Values, DigitSlotGlyphs,
                         ::testing::Values(GlyphCase{"DigitsThenEmpty", 42, false, 4, {4, 2, E, E}},
                                           GlyphCase{"PrefixTakesTheFirstSlot", 42, true, 4, {P, 4, 2, E}},
                                           GlyphCase{"TooFewSlotsCutTheLastDigits", 12345, true, 3, {P, 1, 2}},
                                           GlyphCase{"NegativeShowsItsDigits", -70, false, 3, {7, 0, E}},
                                           GlyphCase{"ZeroIsOneDigit", 0, false, 2, {0, E}},
                                           GlyphCase{"NoSlots", 5, true, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DigitSlotPositions, CentreToCentreRowsStepByHalfBothWidthsAndCentreOnTheAnchor) {
  // The centres are 1/2 + 0.5 + 3/2 = 2.5 apart. These values are exact in binary, so the floats
  // can be compared for equality.
  const std::vector<float> left = DigitSlots::Positions({1, 3}, 0.5f, DigitSlots::SPACING::CENTRE_TO_CENTRE, false);
  EXPECT_EQ(left, (std::vector<float>{0, 2.5f}));
  EXPECT_EQ(DigitSlots::Positions({2, 2, 2}, 0.5f, DigitSlots::SPACING::CENTRE_TO_CENTRE, true),
            (std::vector<float>{-2.5f, 0, 2.5f}));
}

TEST(DigitSlotPositions, HalfExtentRowsGrowEitherWayAndCentreBack) {
  // Widths 1 and 3 with spacing 1 make steps of 2 and 4. Forwards the slots sit at 0 - 1 = -1 and
  // 2 - 2 = 0; reversed, by the last argument, at -1 and -2 - 2 = -4.
  EXPECT_EQ(DigitSlots::Positions({1, 3}, 1, DigitSlots::SPACING::HALF_EXTENT, false), (std::vector<float>{-1, 0}));
  EXPECT_EQ(DigitSlots::Positions({1, 3}, 1, DigitSlots::SPACING::HALF_EXTENT, false, true),
            (std::vector<float>{-1, -4}));
  // Centring moves both slots back by 1, here half of the first step.
  EXPECT_EQ(DigitSlots::Positions({1, 3}, 1, DigitSlots::SPACING::HALF_EXTENT, true), (std::vector<float>{-2, -1}));
}

}  // namespace
