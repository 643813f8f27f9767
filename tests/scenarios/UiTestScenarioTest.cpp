// Headless runs of the UI test scene: a button reached and pressed with keys only, and
// with gamepad input only; and the pinned elements at every edge and corner of windows of four
// shapes, read from the dump against the locked camera's view.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/GameRun.h"

namespace {

using nlohmann::json;
using scenario::ComponentFields;
using scenario::ObjectsByPath;
using scenario::ReadFile;
using scenario::RunGame;
using scenario::TempFolder;

json RunUiTest(const std::string& test, const std::string& script, const std::string& extra = "") {
  const auto folder = TempFolder(test);
  std::ofstream(folder / "input.txt") << script;
  const std::string args = "--headless --scene uitest --frames 40 --dump 40:" + (folder / "dump.json").string() +
                           " --script " + (folder / "input.txt").string() + " --data-dir " +
                           (folder / "data").string() + " " + extra;
  EXPECT_EQ(RunGame(args, folder / "log.txt"), 0) << ReadFile(folder / "log.txt");
  return json::parse(ReadFile(folder / "dump.json"), nullptr, false);
}

// From the first button (the top-left corner) Right reaches "-1", Right again "+1" (ID 2).
TEST(UiTestScene, KeysAloneReachAndPressAButton) {
  const json dump = RunUiTest("keys", "10 key_press Down\n14 key_press Right\n18 key_press Right\n22 key_press Return\n");
  ASSERT_FALSE(dump.is_discarded());
  auto objects = ObjectsByPath(dump);
  const json board = ComponentFields(objects["Board"], "UiTestBoard");
  EXPECT_EQ(board["_lastUp"], 2);
  EXPECT_EQ(board["_downs"], 1);
  EXPECT_EQ(board["_value"], 1);
  EXPECT_EQ(ComponentFields(objects["UICamera"], "TouchFocus")["_focused"], "Plus");
  EXPECT_EQ(ComponentFields(objects["Plus"], "Touch")["_state"], "UP");
  EXPECT_EQ(ComponentFields(objects["TopBar/SpriteNumber"], "SpriteNumber")["_value"], 1);
  EXPECT_EQ(ComponentFields(objects["BottomBar/MeshNumber"], "MeshNumber")["_value"], 1);
  EXPECT_TRUE(objects["FocusRing"]["activeSelf"].get<bool>());
}

TEST(UiTestScene, GamepadAloneReachesAndPressesAButtonAndSendsBackAndPause) {
  const json dump = RunUiTest("pad",
                                   "10 pad_press DpadDown\n"
                                   "14 pad_axis leftx 0.9\n16 pad_axis leftx 0\n"
                                   "18 pad_axis leftx 0.8\n19 pad_axis leftx 0.1\n"
                                   "22 pad_down A\n25 pad_up A\n28 pad_press B\n30 pad_press Start\n");
  ASSERT_FALSE(dump.is_discarded());
  auto objects = ObjectsByPath(dump);
  const json board = ComponentFields(objects["Board"], "UiTestBoard");
  EXPECT_EQ(board["_lastUp"], 2);
  EXPECT_EQ(board["_value"], 1);
  EXPECT_EQ(board["_backPresses"], 1);
  EXPECT_EQ(board["_pausePresses"], 1);
  EXPECT_EQ(ComponentFields(objects["UICamera"], "TouchFocus")["_focused"], "Plus");
}

struct WindowShape {
  const char* name;
  const char* size;
  float aspect;  // of the drawn screen after the resolution cap
};
void PrintTo(const WindowShape& s, std::ostream* os) { *os << s.name; }

class UiTestShapes : public ::testing::TestWithParam<WindowShape> {};

// Every pinned element lies inside the view and touches its edge; the locked camera keeps the
// whole 16:9 width in view on narrower screens.
TEST_P(UiTestShapes, PinnedElementsTouchTheirEdges) {
  const WindowShape& shape = GetParam();
  const json dump = RunUiTest(std::string("shape-") + shape.name, "", std::string("--window-size ") + shape.size);
  ASSERT_FALSE(dump.is_discarded());
  auto objects = ObjectsByPath(dump);
  const float size = ComponentFields(objects["UICamera"], "Camera")["orthographicSize"].get<float>();
  const float halfH = size, halfW = size * shape.aspect;
  EXPECT_GE(halfW, 5 * 16.0f / 9 - 1e-3f) << "the desired width is cut";
  EXPECT_GE(size, 5 - 1e-3f);
  struct Pinned {
    const char* path;
    float width, height;  // of its drawing
    int x, y;             // -1 left / bottom edge, 1 right / top edge, 0 centred
  };
  const Pinned pinned[] = {{"TopLeftButton", 1, 1.0625f, -1, 1},  {"TopRightButton", 1, 1.0625f, 1, 1},
                           {"BottomLeftButton", 1, 1.0625f, -1, -1}, {"BottomRightButton", 1, 1.0625f, 1, -1},
                           {"TopBar", 2.5f, 0.875f, 0, 1},          {"BottomBar", 2.5f, 0.875f, 0, -1},
                           {"LeftCoin", 0.5f, 0.5f, -1, 0},         {"RightBlock", 0.5f, 0.5f, 1, 0}};
  for (const Pinned& p : pinned) {
    const json& at = objects[p.path]["position"];
    ASSERT_TRUE(at.is_array()) << p.path;
    const float x = at[0].get<float>(), y = at[1].get<float>();
    const float ex = p.x == 0 ? 0 : p.x * (halfW - p.width / 2);
    const float ey = p.y == 0 ? 0 : p.y * (halfH - p.height / 2);
    EXPECT_NEAR(x, ex, 2e-3f) << p.path;
    EXPECT_NEAR(y, ey, 2e-3f) << p.path;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, UiTestShapes,
                         ::testing::Values(WindowShape{"Wide16x9", "1280x720", 960.0f / 540},
                                           WindowShape{"Classic4x3", "1024x768", 960.0f / 720},
                                           WindowShape{"Ultrawide21x9", "1680x720", 960.0f / 411},
                                           WindowShape{"TallPortrait9x16", "540x960", 303.0f / 540}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
