/*
 * Checks what text counts as a number, then drives two input fields and a slider with made-up
 * pointer and key events. The parse table calls InputField::Parse directly, without a scene. The
 * other tests send events through Frame to a camera that carries TouchInput and TouchFocus, which
 * pass them on to the field or slider that is clicked or focused. Clicks and key presses take two
 * frames, one for down and one for up. Edits build on the text and focus left by the steps before,
 * so the order of calls within a test matters.
 */
#include "ui/InputField.h"

#include <string>
#include <vector>

#include "tests/ui/UiWorld.h"
#include "ui/Slider.h"

using Orvane::UI::InputField;
using Orvane::UI::Slider;
using Orvane::UI::Touch;
using Orvane::UI::TouchFocus;
using Kind = engine::InputEvent::Kind;
using engine::Key;

namespace {

// One text and whether it parses. The value is compared just for texts that are numbers; the zeros
// in the refused cases are fillers.
struct ParseCase {
  const char* name;
  const char* text;
  bool number;
  float value;
};
// GoogleTest finds this overload by argument lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class InputFieldParse : public ::testing::TestWithParam<ParseCase> {};
TEST_P(InputFieldParse, TakesWholeNumbersOnly) {
  // A start value that no case expects, so a parse that fails but still writes its output is
  // noticed.
  float value = -999;
  EXPECT_EQ(InputField::Parse(GetParam().text, value), GetParam().number) << GetParam().text;
  if (GetParam().number)
    EXPECT_FLOAT_EQ(value, GetParam().value);
  else
    EXPECT_EQ(value, -999) << "a failed parse leaves the value alone";
}
// The exponent and "inf" are forms that the standard float conversions accept, so a parser that
// simply relied on them would let both through. The long run of nines exceeds the largest float,
// about 3.4e38, and has to fail instead of turning into infinity. The case names become part of
// the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Texts, InputFieldParse,
    ::testing::Values(ParseCase{"Integer", "3", true, 3}, ParseCase{"Decimal", "0.15", true, 0.15f},
                      ParseCase{"Negative", "-2.5", true, -2.5f}, ParseCase{"LeadingPoint", ".5", true, 0.5f},
                      ParseCase{"TrailingPoint", "7.", true, 7}, ParseCase{"Empty", "", false, 0},
                      ParseCase{"MinusAlone", "-", false, 0}, ParseCase{"PointAlone", ".", false, 0},
                      ParseCase{"TwoPoints", "1.2.3", false, 0}, ParseCase{"MinusInside", "1-2", false, 0},
                      ParseCase{"Letters", "12abc", false, 0}, ParseCase{"Space", "1 2", false, 0},
                      ParseCase{"Exponent", "1e5", false, 0}, ParseCase{"Infinity", "inf", false, 0},
                      ParseCase{"TooLargeForAFloat", "9999999999999999999999999999999999999999", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

engine::InputEvent KeyDown(Key key) { return {Kind::KeyDown, {}, key}; }
engine::InputEvent KeyUp(Key key) { return {Kind::KeyUp, {}, key}; }
engine::InputEvent Pointer(Kind kind, float x, float y) { return {kind, {x, y}}; }

// Places a field of 2 by 0.5 units centred on x and y, with the start text given. It shares its
// name with a helper in another test file; the unnamed namespace keeps the two apart.
nlohmann::json Field(const std::string& name, float x, float y, const std::string& text) {
  return {{"name", name},
          {"position", {x, y, 0}},
          {"components",
           {{{"type", "BoxVolume"}, {"size", {2, 0.5, 1}}},
            {{"type", "Touch"}},
            {{"type", "InputField"},
             {"_touch", {{"ref", name + ":Touch"}}},
             {"_text", text},
             {"_label", {{"ref", name + "/Text:TextLabel"}}}}}},
          {"children", {{{"name", "Text"}, {"components", {{{"type", "TextLabel"}}}}}}}};
}

// Two fields and a slider under a camera with pointer and keyboard focus; the camera shows
// x from -8.9 to 8.9 and y from -5 to 5.
class InputFieldTest : public UiWorldTest {
 protected:
  void SetUp() override {
    UiWorldTest::SetUp();
    // Fixes a 16:9 shape, on which the screen coordinates below depend: with a half height of 5
    // the half width is 5 * 16 / 9, about 8.9.
    engine::Screen::SetWindowSize(1600, 900);
    nlohmann::json camera = Camera();
    camera["components"].push_back({{"type", "TouchInput"}, {"_camera", {{"ref", "Camera:Camera"}}}});
    camera["components"].push_back(
        {{"type", "TouchFocus"}, {"_camera", {{"ref", "Camera:Camera"}}}, {"_ring", {{"ref", "Ring"}}}});
    nlohmann::json ring = {{"name", "Ring"}, {"active", false}, {"children", nlohmann::json::array()}};
    for (const char* c : {"BL", "BR", "TR", "TL"}) ring["children"].push_back({{"name", c}});
    // The range 0 to 100 lies on a track 4 units long, so one unit of travel is worth 25, and a
    // key step of 0.1 is a tenth of the range, or 10. HoldsSideKeys keeps Left and Right for the
    // slider; without it they would be free to move the focus.
    nlohmann::json slider = {{"name", "Slider"},
                             {"position", {0, -3, 0}},
                             {"components",
                              {{{"type", "BoxVolume"}, {"size", {4.4, 0.5, 1}}},
                               {{"type", "Touch"}, {"HoldsSideKeys", true}},
                               {{"type", "Slider"},
                                {"_touch", {{"ref", "Slider:Touch"}}},
                                {"_knob", {{"ref", "Slider/Knob"}}},
                                {"_length", 4},
                                {"_min", 0},
                                {"_max", 100},
                                {"_keyStep", 0.1},
                                {"_value", 50}}}},
                             {"children", {{{"name", "Knob"}}}}};
    Build({camera, ring, Field("Top", 0, 2, "20.00"), Field("Bottom", 0, 0, "1"), slider});
    top = Get<InputField>("Top");
    bottom = Get<InputField>("Bottom");
    // Just the top field reports into commits and invalids, so the counts in the tests are not
    // mixed with events of the bottom field.
    top->OnCommit.Subscribe([this](float v) { commits.push_back(v); });
    top->OnInvalid.Subscribe([this] { ++invalids; });
    Frame();
  }
  void Click(float x, float y) {
    Frame({Pointer(Kind::PointerDown, x, y)});
    Frame({Pointer(Kind::PointerUp, x, y)});
  }
  // The release gets its own frame, so that a repeated key, such as several Backspaces in a row,
  // arrives as separate presses.
  void Press(Key key) {
    Frame({KeyDown(key)});
    Frame({KeyUp(key)});
  }
  void Type(const std::vector<Key>& keys) {
    for (Key k : keys) Press(k);
  }
  // Reads the label on the child, which includes the caret during editing, whereas
  // InputField::Text returns the bare text.
  std::string Shown(const std::string& path) { return Get<engine::TextLabel>(path + "/Text")->Text(); }

  InputField* top = nullptr;
  InputField* bottom = nullptr;
  std::vector<float> commits;
  int invalids = 0;
};

// Screen coordinates run from 0 to 1 with y upwards: 0.7 maps to -5 + 0.7 * 10 = 2, the height at
// which the top field was placed.
constexpr float kTopX = 0.5f, kTopY = 0.7f;  // the top field on screen
constexpr float kBottomY = 0.5f;             // the bottom field

TEST_F(InputFieldTest, AClickedFieldTakesDigitsBackspaceAndCommitsOnEnter) {
  Click(kTopX, kTopY);
  ASSERT_TRUE(top->Editing());
  // Five Backspaces empty the start text "20.00" before the new number is typed.
  Type({Key::Backspace, Key::Backspace, Key::Backspace, Key::Backspace, Key::Backspace, Key::Minus, Key::Num3,
        Key::Period, Key::Num2, Key::Num5});
  EXPECT_EQ(top->Text(), "-3.25");
  EXPECT_EQ(Shown("Top"), "-3.25|") << "a caret shows while typing";
  EXPECT_EQ(bottom->Text(), "1") << "only the field being edited takes the keys";
  Press(Key::Return);
  EXPECT_EQ(commits, (std::vector<float>{-3.25f}));
  EXPECT_FALSE(top->Invalid());
}

// A second point is accepted while typing, because the text is judged on Enter. After the
// Backspace the text is "20.00.1", still not a number, yet the mark goes: any edit clears it until
// the next Enter.
TEST_F(InputFieldTest, TextThatIsNotANumberIsRefusedOnEnterAndMarked) {
  Click(kTopX, kTopY);
  Type({Key::Period, Key::Num1, Key::Period, Key::Return});
  EXPECT_EQ(top->Text(), "20.00.1.");
  EXPECT_TRUE(commits.empty());
  EXPECT_EQ(invalids, 1);
  EXPECT_TRUE(top->Invalid());
  Press(Key::Backspace);
  EXPECT_FALSE(top->Invalid()) << "editing clears the mark";
}

TEST_F(InputFieldTest, AClickElsewhereEndsTheEditingAndKeysGoNowhere) {
  Click(kTopX, kTopY);
  // This point is at about (8, 4.5) in the world, clear of both fields and the slider.
  Click(0.95f, 0.95f);
  EXPECT_FALSE(top->Editing());
  Type({Key::Num7});
  EXPECT_EQ(top->Text(), "20.00");
  EXPECT_EQ(Shown("Top"), "20.00");
  Click(kTopX, kBottomY);
  Type({Key::Num7});
  EXPECT_EQ(bottom->Text(), "17") << "the newly clicked field takes them";
  EXPECT_EQ(top->Text(), "20.00");
}

// Reading order goes from the highest object down: Top at y 2, then Bottom at 0, then the slider
// at -3. Focus by itself is enough to type, with no Enter or click: "20.00" loses its last 0 and
// gains a 9.
TEST_F(InputFieldTest, TheKeyboardFocusAloneOpensAField) {
  Press(Key::Tab);  // the ring appears on the first field in reading order
  ASSERT_EQ(Get<TouchFocus>("Camera")->Focused(), Get<Touch>("Top"));
  Type({Key::Backspace, Key::Num9});
  EXPECT_EQ(top->Text(), "20.09");
  Press(Key::Tab);
  Type({Key::Num2});
  EXPECT_EQ(bottom->Text(), "12");
  EXPECT_EQ(top->Text(), "20.09");
}

// Five characters are there already and seven more are typed, but the text stops at ten, so the
// last two keys are dropped.
TEST_F(InputFieldTest, TextIsCutAtTheLongestLength) {
  Click(kTopX, kTopY);
  Type({Key::Num1, Key::Num1, Key::Num1, Key::Num1, Key::Num1, Key::Num1, Key::Num1});
  EXPECT_EQ(top->Text(), "20.0011111");
}

TEST_F(InputFieldTest, TheFocusedSliderStepsWithLeftAndRightAndKeepsTheFocus) {
  Slider* slider = Get<Slider>("Slider");
  Press(Key::Tab);
  Press(Key::Tab);
  Press(Key::Tab);
  ASSERT_EQ(Get<TouchFocus>("Camera")->Focused(), Get<Touch>("Slider"));
  Press(Key::Right);
  Press(Key::Right);
  EXPECT_FLOAT_EQ(slider->Value(), 70);
  Press(Key::Left);
  EXPECT_FLOAT_EQ(slider->Value(), 60);
  EXPECT_EQ(Get<TouchFocus>("Camera")->Focused(), Get<Touch>("Slider"));
  // The knob is placed from the middle of the track: (60 / 100 - 0.5) * 4 = 0.4.
  EXPECT_NEAR(root->FindChild("Slider/Knob")->LocalPosition().x, 0.4f, 1e-4f) << "60 of 0..100 on a 4 long track";
  Press(Key::Up);
  EXPECT_NE(Get<TouchFocus>("Camera")->Focused(), Get<Touch>("Slider")) << "Up still moves the focus on";
}

// The press is at the middle of the track, worth 50, and one unit to the right adds 25. The
// tolerance of 0.5 absorbs the rounded view width of 17.78.
TEST_F(InputFieldTest, DraggingTheSliderFollowsThePointerAndStopsAtItsEnds) {
  Slider* slider = Get<Slider>("Slider");
  const float y = 0.2f;  // world y -3
  Frame({Pointer(Kind::PointerDown, 0.5f, y)});
  EXPECT_NEAR(slider->Value(), 50, 0.5f);
  Frame({Pointer(Kind::PointerMove, 0.5f + 1.0f / 17.78f, y)});  // one world unit right
  EXPECT_NEAR(slider->Value(), 75, 0.5f);
  Frame({Pointer(Kind::PointerMove, 0.99f, 0.9f)});  // far off the track, still held
  EXPECT_FLOAT_EQ(slider->Value(), 100);
  Frame({Pointer(Kind::PointerUp, 0.99f, 0.9f)});
  // Were the slider still held, this move far to the left would pull the value down to 0.
  Frame({Pointer(Kind::PointerMove, 0.1f, y)});
  EXPECT_FLOAT_EQ(slider->Value(), 100) << "let go, it stays";
}

}  // namespace
