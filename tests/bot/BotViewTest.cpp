// What the bot reads from a world: deadly places as rectangles from their colliders and
// volumes (never the flames a herd zombie carries), and the band the play-area borders allow.
#include "bot/BotView.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Template.h"
#include "tests/support/GameWorldTest.h"

namespace {

using nlohmann::json;

class BotViewTest : public GameWorldTest {
 protected:
  // The objects become children of one "Scene" object, so a test finds them by paths such as
  // "Scene/NextLevelButton". Each template error is reported as its own failure. A failed ASSERT
  // here leaves only this helper, and the test itself runs on.
  void Build(const json& objects) {
    std::vector<std::string> errors;
    const json scene = {{"name", "Scene"}, {"children", objects}};
    auto tmpl = engine::Template::FromJson(scene, "botview.json", &errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    ASSERT_TRUE(tmpl);
    tmpl->Instantiate(engine::Vec3{});
  }
};

// Compares the edges with a small tolerance, as they come out of sums and products of floats.
bool Same(const BotView::Danger& a, const BotView::Danger& b) {
  auto near = [](float x, float y) { return std::abs(x - y) < 1e-4f; };
  return near(a.minX, b.minX) && near(a.maxX, b.maxX) && near(a.minY, b.minY) && near(a.maxY, b.maxY);
}

// The surf is centred at height 5.4 and is 1.6 high, so it covers 4.6 to 6.2. The campfire's scale
// of 2 doubles its child's radius from 0.3 to 0.6, giving -2.6 to -1.4 across and 0.4 to 1.6 up.
// The second flames have the same layer and volume, but their parent has a Cell, so they are left
// out. The dangers are expected in scene order.
TEST_F(BotViewTest, SeesDeadlyZonesAndFiresButNotTheHerdsOwnFlames) {
  Build(json::parse(R"([
    { "name": "Surf", "layer": 16, "position": [0, 5.4],
      "components": [ { "type": "BoxCollider2D", "size": [40, 1.6], "trigger": true } ] },
    { "name": "Campfire", "position": [-2, 1], "scale": 2,
      "children": [ { "name": "Flames", "layer": 28, "components": [ { "type": "SphereVolume", "radius": 0.3 } ] } ] },
    { "name": "Zombie", "position": [3, -1], "components": [ { "type": "Cell", "Group": 1 } ],
      "children": [ { "name": "Flames", "layer": 28, "components": [ { "type": "SphereVolume", "radius": 0.3 } ] } ] },
    { "name": "Borders", "components": [ { "type": "PlayAreaBorders", "_topY": 0.5, "_bottomY": -4 } ] }
  ])"));
  const BotView view = BotView::Read(world);
  // With no game in the world the view is not in play, yet dangers and borders are still read.
  EXPECT_FALSE(view.hasGame);
  EXPECT_FALSE(view.Playing());
  ASSERT_EQ(view.dangers.size(), 2u);
  EXPECT_TRUE(Same(view.dangers[0], {-20, 20, 4.6f, 6.2f}));
  EXPECT_TRUE(Same(view.dangers[1], {-2.6f, -1.4f, 0.4f, 1.6f}));
  EXPECT_FLOAT_EQ(view.topY, 0.5f);
  EXPECT_FLOAT_EQ(view.bottomY, -4);
}

// The camera at -0.5 with a half height of 5 shows -5.5 to 4.5. The band has to end inside both
// edges, but by less than 1.5.
TEST_F(BotViewTest, WithoutBordersTheBandStaysInsideTheCameraView) {
  Build(json::parse(R"([
    { "name": "Camera", "position": [0, -0.5, -10],
      "components": [ { "type": "Camera", "orthographic": true, "orthographicSize": 5 } ] }
  ])"));
  const BotView view = BotView::Read(world);
  EXPECT_LT(view.topY, 4.5f);
  EXPECT_GT(view.topY, 3);
  EXPECT_GT(view.bottomY, -5.5f);
  EXPECT_LT(view.bottomY, -4);
}

// The bot sees what a player sees: the play camera's view is 17.8 x 10 units around (0, 0) on a
// 960 x 540 screen; pirates past its edges and deadly places wholly past them are not seen.
TEST_F(BotViewTest, SeesOnlyThePiratesAndDeadlyPlacesInsideThePlayCamerasView) {
  Build(json::parse(R"([
    { "name": "Camera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "orthographic": true, "orthographicSize": 5, "cullingMask": -33 } ] },
    { "name": "Seen", "layer": 9, "position": [-8, 1], "components": [ { "type": "Cell", "Group": 2 } ] },
    { "name": "PastTheEdge", "layer": 9, "position": [-12, 1], "components": [ { "type": "Cell", "Group": 2 } ] },
    { "name": "AboveTheTop", "layer": 9, "position": [0, 5.5], "components": [ { "type": "Cell", "Group": 3 } ] },
    { "name": "Quicksand", "layer": 16, "position": [-10, 0],
      "components": [ { "type": "BoxCollider2D", "size": [4, 2], "trigger": true } ] },
    { "name": "FarQuicksand", "layer": 16, "position": [-14, 0],
      "components": [ { "type": "BoxCollider2D", "size": [4, 2], "trigger": true } ] }
  ])"));
  world.RunFrame(0.02f);
  const BotView view = BotView::Read(world);
  ASSERT_EQ(view.enemies.size(), 1u);
  EXPECT_FLOAT_EQ(view.enemies[0].at.x, -8);
  ASSERT_EQ(view.dangers.size(), 1u);  // the near quicksand reaches into the view
  EXPECT_FLOAT_EQ(view.dangers[0].minX, -12);
  // A margin past the edges shows more.
  const BotView wide = BotView::Read(world, 4);
  EXPECT_EQ(wide.enemies.size(), 3u);
  EXPECT_EQ(wide.dangers.size(), 2u);
}

// A tap at the reported point hits the button, cast from the camera that shows it.
TEST_F(BotViewTest, FindsWhereATapPressesTheShownNextLevelButton) {
  Build(json::parse(R"([
    { "name": "Camera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "orthographic": true, "orthographicSize": 5 } ] },
    { "name": "MainMenuButton", "position": [-3, -2, 0],
      "components": [ { "type": "BoxVolume", "size": [2, 1, 1] }, { "type": "Touch" } ] },
    { "name": "NextLevelButton", "position": [3, -2, 0],
      "components": [ { "type": "BoxVolume", "size": [2, 1, 1] }, { "type": "Touch" } ] }
  ])"));
  world.RunFrame(0.02f);
  const BotView view = BotView::Read(world);
  ASSERT_TRUE(view.nextLevelButton);
  // The point is a fraction of the view, with 0.5 at the middle. The button is right of the centre
  // and below it. The main menu button, on the left, would fail the check on x.
  EXPECT_GT(view.nextLevelButton->x, 0.5f);
  EXPECT_LT(view.nextLevelButton->y, 0.5f);
  // An inactive button counts as not shown, so no point is reported.
  world.FindObject("Scene/NextLevelButton")->SetActive(false);
  EXPECT_FALSE(BotView::Read(world).nextLevelButton);
}

}  // namespace
