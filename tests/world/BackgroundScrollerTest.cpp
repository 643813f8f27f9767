// The scroller's row of tiles with the shipped levels and hazard tiles: the step distance, the
// tile shift after a tile width, objects that travel with the world and leave at its end, a
// stopped world, and scripted scenes announced when their tile is set.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/TextLabel.h"
#include "game/Difficulty.h"
#include "game/LevelManager.h"
#include "tests/support/GameWorldTest.h"
#include "world/BackgroundScroller.h"
#include "world/EnvironmentObject.h"
#include "world/EnvironmentSettings.h"
#include "world/ILevelAnimation.h"

namespace {

constexpr float kDt = engine::Time::kPhysicsStep;

// Runs a scroller built in code on the shipped levels. A test calls Make for the objects and then
// Start to bring the scroller to SCROLLING; world speed, distance and difficulty are static, so
// they are set up and put back around each test.
class BackgroundScrollerTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    EnvironmentSettings::Speed = 1;
    // The shipped catalogue and table, whatever other tests left behind.
    LevelManager::Load();
    Difficulty::Reset();
    Difficulty::Load();
    LevelManager::SetLevel(0);
    // Random parts and hazards follow the level's intro, so a fixed seed gives the same tiles on
    // every run.
    engine::Random::Seed(11);
  }
  void TearDown() override {
    // These statics outlive the world; left at 1, the speed would move objects in tests that
    // expect a still world.
    EnvironmentSettings::Speed = 0;
    EnvironmentSettings::Distance = 0;
    Difficulty::Reset();
    GameWorldTest::TearDown();
  }
  // Three tiles, backgrounds 0 to 3, the end of the world at endX.
  BackgroundScroller* Make(float endX) {
    nlohmann::json tiles = nlohmann::json::array();
    nlohmann::json tileRefs = nlohmann::json::array();
    for (int k = 0; k < 3; ++k) {
      // Tiles lie 5.12 apart towards -x from the scroller at 9.5, so their world positions start
      // at 9.5, 4.38 and -0.74. Tile 0 is the one nearest the end of the world.
      tiles.push_back({{"name", "Tile" + std::to_string(k)},
                       {"position", {-5.12 * k, 0}},
                       {"components", {{{"type", "SpriteRenderer"}}}}});
      // A reference names the object by its path below the root and, after the colon, the
      // component on it.
      tileRefs.push_back({{"ref", "Scroller/Tile" + std::to_string(k) + ":SpriteRenderer"}});
    }
    nlohmann::json backgrounds = nlohmann::json::array();
    for (int i = 0; i < 4; ++i) backgrounds.push_back({{"resource", "Sprites/Background/Beach" + std::to_string(i)}});
    const nlohmann::json json = {{"name", "Root"},
                                 {"children",
                                  {{{"name", "End"}, {"position", {endX, 0}}},
                                   {{"name", "Label"}, {"components", {{{"type", "TextLabel"}}}}},
                                   {{"name", "Scroller"},
                                    {"position", {9.5, 0}},
                                    {"components",
                                     {{{"type", "BackgroundScroller"},
                                       {"_tiles", tileRefs},
                                       {"_endOfTheWorld", {{"ref", "End"}}},
                                       {"_difficultyText", {{"ref", "Label:TextLabel"}}},
                                       {"Backgrounds", backgrounds}}}},
                                    {"children", tiles}}}}};
    std::vector<std::string> errors;
    auto tmpl = engine::Template::FromJson(json, "scroller.json", &errors);
    // Template errors are recorded as failures without stopping, so all of them are printed; a
    // null return means that no template came out at all.
    for (const std::string& e : errors) ADD_FAILURE() << e;
    if (!tmpl) return nullptr;
    // Kept so that tests can reach the tiles and the label by path.
    root = tmpl->Instantiate(engine::Vec3{});
    return root->FindChild("Scroller")->GetComponent<BackgroundScroller>();
  }
  // Init and Go, then the step that fills the tiles.
  void Start(BackgroundScroller& scroller) {
    scroller.Init();
    Step(2);
    scroller.Go();
    Step(1);
    // A failure here leaves only this helper, not the test that called it. The one step run after
    // Go has already moved the scroller by 0.02, which the numbers in the tests take into account.
    ASSERT_EQ(scroller.State(), BackgroundScroller::STATE::SCROLLING);
  }
  void Step(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kDt);
  }
  float X(const BackgroundScroller& scroller) const { return scroller.Object().Position().x; }
  const engine::Sprite* TileSprite(int k) const {
    return root->FindChild("Scroller/Tile" + std::to_string(k))->GetComponent<engine::SpriteRenderer>()->GetSprite();
  }

  engine::SceneObject* root = nullptr;
};

}  // namespace

TEST_F(BackgroundScrollerTest, AdvancesByTheStepDistanceAndShiftsTheTilesOnceATileWidthHasPassed) {
  BackgroundScroller* scroller = Make(100);
  ASSERT_NE(scroller, nullptr);
  Start(*scroller);
  const engine::Sprite* secondBefore = TileSprite(1);
  const engine::Sprite* thirdBefore = TileSprite(2);
  ASSERT_NE(thirdBefore, nullptr);
  ASSERT_NE(secondBefore, thirdBefore);  // level 0: the intro's beach, then a random part's
  int steps = 0;
  float previous = X(*scroller);
  // A shift is due after about 256 steps; the cap of 400 keeps a scroller that never jumps back
  // from looping for ever.
  while (steps < 400) {
    Step(1);
    ++steps;
    if (X(*scroller) < previous) break;  // jumped back
    ASSERT_NEAR(X(*scroller) - previous, 0.02f, 1e-4f) << "step " << steps;
    previous = X(*scroller);
  }
  // 5.12 / 0.02 = 256 steps to a tile width; the tolerance of one covers rounding in the summed
  // float steps.
  EXPECT_NEAR(steps, 256, 1);
  // Start left the scroller at 9.52. 256 steps add 5.12 and the shift takes the same 5.12 off
  // again.
  EXPECT_NEAR(X(*scroller), 9.52f, 1e-4f);
  // The scroller jumps back by one width while the pictures move up one tile, so on the screen
  // they carry on without a break.
  EXPECT_EQ(TileSprite(0), secondBefore);  // every picture moved one tile towards +x
  EXPECT_EQ(TileSprite(1), thirdBefore);
}

TEST_F(BackgroundScrollerTest, ObjectsTravelWithTheWorldAndLeaveAtItsEnd) {
  BackgroundScroller* scroller = Make(12);
  Start(*scroller);
  const std::size_t created = scroller->EnvironmentObjectCount();
  ASSERT_GE(created, 1u);  // the intro on tile 0, and whatever random hazards came behind it
  engine::SceneObject* first = nullptr;
  // Travelling objects are roots, not children of the scroller. Tile 0 is near 9.5 and tile 1 near
  // 4.4, so x > 9 picks out an object on tile 0.
  for (engine::SceneObject* object : world.Roots())
    if (object->GetComponent<EnvironmentObject>() && object->Position().x > 9) first = object;
  ASSERT_NE(first, nullptr);
  const engine::Ref<engine::SceneObject> firstRef(first);
  Step(100);
  ASSERT_TRUE(firstRef);
  // 101 steps: the one in Start and the 100 here, giving 11.52, still short of the end at 12. The
  // 30 steps that follow would bring it to 12.12.
  EXPECT_NEAR(first->Position().x, 9.5f + 101 * 0.02f, 0.03f);
  Step(30);  // past x = 12
  EXPECT_FALSE(firstRef);
  // The objects behind are about a tile width further back, so just one has reached the end.
  EXPECT_EQ(scroller->EnvironmentObjectCount(), created - 1);
}

TEST_F(BackgroundScrollerTest, AStoppedWorldSetsNoTileButStillShowsTheDifficulty) {
  BackgroundScroller* scroller = Make(100);
  Start(*scroller);
  // Stopped after Start, so the tiles are already filled and a change in them would show.
  EnvironmentSettings::Speed = 0;
  const float x = X(*scroller);
  const engine::Sprite* last = TileSprite(2);
  Difficulty::CurrentDifficulty = 2;
  // At speed 1 these 300 steps would cover 6 units, more than a tile width of 5.12, so a scroller
  // that ignored the stop would have shifted its tiles.
  Step(300);
  EXPECT_EQ(X(*scroller), x);
  EXPECT_EQ(TileSprite(2), last);
  EXPECT_EQ(EnvironmentSettings::Distance, 0);
  // The label counts from one: difficulty 2 is shown as 3.
  EXPECT_EQ(root->FindChild("Label")->GetComponent<engine::TextLabel>()->Text(),
            "3/" + std::to_string(Difficulty::DifficultyLevels));
  Difficulty::CurrentDifficulty = 0;
}

TEST_F(BackgroundScrollerTest, ATileWithAScriptedSceneAnnouncesItOnce) {
  BackgroundScroller* scroller = Make(100);
  std::vector<ILevelAnimation*> announced;
  // Subscribed before Start, because the intro is announced while the first tiles are being set.
  scroller->OnIncomingAnimation.Subscribe([&](ILevelAnimation* a) { announced.push_back(a); });
  Start(*scroller);
  // 600 steps cover 12 units, which is two tile widths of 5.12 and part of a third.
  Step(600);  // two more tiles set, neither of them a scene
  ASSERT_EQ(announced.size(), 1u);
  // ILevelAnimation gives no way to its scene object here, so the cast goes across to the
  // component that implements it; it gives null if the object is not a component.
  auto* component = dynamic_cast<engine::Component*>(announced[0]);
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->Object().Parent()->Name(), "IntroAnimation1");
}
