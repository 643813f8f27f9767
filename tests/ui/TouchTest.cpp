/*
 * Drives a small UI scene with scripted pointer events and checks what its Touch buttons report.
 * The fixture builds two buttons on one camera ray, a silent button and a bare volume, and its
 * subscriptions turn down and up events into lines of a shared log. The tests feed events through
 * Frame, which runs one world frame with them and one without, then compare the log, the recorded
 * clips, IsDown and the graphic's transform. The last test skips the pointer and calls the
 * button's touch methods directly.
 */
#include "ui/Touch.h"

#include <string>
#include <vector>

#include "tests/ui/UiWorld.h"
#include "ui/TouchInput.h"

using Orvane::UI::Touch;
using Kind = engine::InputEvent::Kind;

namespace {

// Screen-viewport points over the fixture's objects (camera half-width 8.89 at 16:9).
constexpr engine::Vec2 kOnA{0.331f, 0.5f};    // A, with A2 behind it
// World x is (x - 0.5) * 2 * 8.89, so 0.669 gives about 3, the centre of B, and 0.331 gives about
// -3 for A. A button moved in SetUp needs its point moved here.
constexpr engine::Vec2 kOnB{0.669f, 0.5f};    // B, silent
constexpr engine::Vec2 kOnBare{0.5f, 0.8f};   // a volume without a Touch
constexpr engine::Vec2 kEmpty{0.5f, 0.2f};    // nothing

nlohmann::json Button(const std::string& name, int id, engine::Vec3 at, int downSound, int upSound) {
  return {{"name", name},
          {"position", {at.x, at.y, at.z}},
          {"components",
           {{{"type", "BoxVolume"}, {"size", {2, 1, 1}}},
            {{"type", "Touch"}, {"ID", id}, {"DownSound", downSound}, {"UpSound", upSound},
             {"GraphicContainer", {{"ref", name + "/Graphic"}}}, {"DownScale", {0.9, 0.8, 1}},
             {"DownRotation", {0, 0, 12}}}}},
          {"children", {{{"name", "Graphic"}}}}};
}

class TouchTest : public UiWorldTest {
 protected:
  void SetUp() override {
    UiWorldTest::SetUp();
    nlohmann::json camera = Camera();
    camera["components"].push_back({{"type", "TouchInput"}, {"_camera", {{"ref", "Camera:Camera"}}}});
    Build({{{"template", "Prefabs/Core/SoundManager"}, {"name", "SoundManager"}},
           camera,
           Button("A", 1, {-3, 0, 0}, 0, 11),
           Button("A2", 2, {-3, 0, 2}, 0, 11),  // behind A on the same ray
           Button("B", 3, {3, 0, 0}, -1, -1),
           {{"name", "Bare"}, {"position", {0, 3, 0}}, {"components", {{{"type", "BoxVolume"}, {"size", {2, 1, 1}}}}}}});
    for (const char* name : {"A", "A2", "B"}) {
      Touch* t = Get<Touch>(name);
      ASSERT_NE(t, nullptr) << name;
      // The lambda copies the name pointer, which stays valid because it points at a string
      // literal. The id comes from the event, so the log also checks the ID given in the JSON.
      t->OnDown.Subscribe([this, name](int id) { log.push_back(std::string(name) + " down " + std::to_string(id)); });
      t->OnUp.Subscribe([this, name](int id) { log.push_back(std::string(name) + " up " + std::to_string(id)); });
    }
  }
  std::vector<std::string> log;
};

struct PointerCase {
  const char* name;
  // Each inner list goes to one Frame call, so events in separate lists have an empty world frame
  // between them.
  std::vector<std::vector<engine::InputEvent>> frames;  // events of each frame
  std::vector<std::string> events;
  std::vector<std::string> sounds;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PointerCase.
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

const std::string kClick = "Audio/Sfx/00_ui_click", kCoin = "Audio/Sfx/11_coin";

class TouchRules : public TouchTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(TouchRules, PressReleaseAndLeave) {
  for (const auto& events : GetParam().frames) Frame(events);
  EXPECT_EQ(log, GetParam().events);
  EXPECT_EQ(PlayedClips(), GetParam().sounds);
  for (const char* name : {"A", "A2", "B"}) EXPECT_FALSE(Get<Touch>(name)->IsDown()) << name;
}

// The release sound goes with the end of the press, not with the up event: dragging off A logs
// only "A down 1" yet still plays kCoin. A press that starts off a button gives no event and no
// sound when released on A.
INSTANTIATE_TEST_SUITE_P(
    Pointer, TouchRules,
    ::testing::Values(
        PointerCase{"PressAndReleaseOnA", {{{Kind::PointerDown, kOnA}}, {{Kind::PointerUp, kOnA}}},
                    {"A down 1", "A up 1"}, {kClick, kCoin}},
        PointerCase{"DragOffAndReleaseOnEmptySpace",
                    {{{Kind::PointerDown, kOnA}}, {{Kind::PointerMove, kEmpty}}, {{Kind::PointerUp, kEmpty}}},
                    {"A down 1"}, {kClick, kCoin}},
        // B's stale release raises nothing, and its next press clears it.
        PointerCase{"PressOnAReleaseOnBThenTapB",
                    {{{Kind::PointerDown, kOnA}}, {{Kind::PointerUp, kOnB}}, {{Kind::PointerDown, kOnB}},
                     {{Kind::PointerUp, kOnB}}},
                    {"A down 1", "B down 3", "B up 3"}, {kClick, kCoin}},
        PointerCase{"PressOnEmptySpaceReleaseOnA", {{{Kind::PointerDown, kEmpty}}, {{Kind::PointerUp, kOnA}}}, {}, {}},
        PointerCase{"PressOnAVolumeWithoutTouchReleaseOnA",
                    {{{Kind::PointerDown, kOnBare}}, {{Kind::PointerUp, kOnA}}}, {}, {}},
        PointerCase{"SilentButtonPlaysNothing", {{{Kind::PointerDown, kOnB}}, {{Kind::PointerUp, kOnB}}},
                    {"B down 3", "B up 3"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchTest, NearestOfTwoButtonsUnderOneRayIsPressed) {
  Frame({{Kind::PointerDown, kOnA}});
  EXPECT_TRUE(Get<Touch>("A")->IsDown());
  EXPECT_FALSE(Get<Touch>("A2")->IsDown());
  Frame({{Kind::PointerUp, kOnA}});
  EXPECT_EQ(log, (std::vector<std::string>{"A down 1", "A up 1"}));
}

// A quick tap (a touchpad tap, a synthetic click) brings its press and release in one frame.
TEST_F(TouchTest, PressAndReleaseInOneFrameAreAClick) {
  engine::SceneObject* graphic = root->FindChild("A/Graphic");
  // Both events reach the input before the world runs, so the button meets them together and must
  // still raise down before up.
  Frame({{Kind::PointerDown, kOnA}, {Kind::PointerUp, kOnA}});
  EXPECT_EQ(log, (std::vector<std::string>{"A down 1", "A up 1"}));
  EXPECT_FALSE(Get<Touch>("A")->IsDown());
  EXPECT_EQ(graphic->LocalScale(), (engine::Vec3{1, 1, 1}));  // not left drawn pressed
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{kClick, kCoin}));
}

// The release of one press and the next press in one frame: the first click ends, the second
// press holds.
TEST_F(TouchTest, AReleaseThenANewPressInOneFrameEndTheFirstAndHoldTheSecond) {
  Frame({{Kind::PointerDown, kOnA}});
  Frame({{Kind::PointerUp, kOnA}, {Kind::PointerDown, kOnB}});
  EXPECT_EQ(log, (std::vector<std::string>{"A down 1", "B down 3"}));  // the release is read over B
  EXPECT_FALSE(Get<Touch>("A")->IsDown());
  EXPECT_TRUE(Get<Touch>("B")->IsDown());
}

TEST_F(TouchTest, PressLookFollowsTheStateAndStaysWhenHiddenWhilePressed) {
  engine::SceneObject* graphic = root->FindChild("A/Graphic");
  Frame({{Kind::PointerDown, kOnA}});
  EXPECT_EQ(graphic->LocalScale(), (engine::Vec3{0.9f, 0.8f, 1}));
  EXPECT_FLOAT_EQ(graphic->LocalRotation(), 12);
  Frame({{Kind::PointerUp, kOnA}});
  EXPECT_EQ(graphic->LocalScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_FLOAT_EQ(graphic->LocalRotation(), 0);

  Touch* a = Get<Touch>("A");
  Frame({{Kind::PointerDown, kOnA}});
  // Disabling must end the press at once, with no frame in between, so the release sent after
  // re-enabling meets a button that is already up.
  a->SetEnabled(false);
  EXPECT_FALSE(a->IsDown());
  EXPECT_EQ(Fields(*a)["_down"], false);
  EXPECT_EQ(graphic->LocalScale(), (engine::Vec3{0.9f, 0.8f, 1}));  // the look is left as it was
  a->SetEnabled(true);
  Frame({{Kind::PointerUp, kOnA}});
  EXPECT_EQ(log, (std::vector<std::string>{"A down 1", "A up 1", "A down 1"}));  // no release after re-enabling
}

TEST_F(TouchTest, StaleFlagsOfAnUpButtonRaiseNothing) {
  Touch* b = Get<Touch>("B");
  b->OnTouchUp();
  b->OnTouchLeave();
  Frame();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Fields(*b)["_up"], true);  // kept until the next press clears it
  // The press has to drop the old up flag; otherwise the flag could count as the release of this
  // press and add an up line.
  b->OnTouchDown();
  Frame();
  EXPECT_EQ(log, std::vector<std::string>{"B down 3"});
  EXPECT_EQ(Fields(*b)["_up"], false);
}

}  // namespace
