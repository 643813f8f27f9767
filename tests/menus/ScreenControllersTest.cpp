// The small screen controllers: which game-over text a mode and result show, and which of the
// three loading hints a draw picks.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/SettingsStore.h"
#include "engine/Template.h"
#include "game/Loadout.h"
#include "menus/GameOverMenu.h"
#include "menus/RandomHint.h"
#include "tests/support/GameWorldTest.h"
#include "ui/Touch.h"

namespace {

using Orvane::UI::Touch;
using Orvane::UI::Menu::GameOverMenu;
using Orvane::UI::Menu::RandomHint;


// The text's state is given before and after the call, so a row can tell "shows it" from "leaves
// it alone".
struct GameOverCase {
  const char* name;
  GAME_MODE mode;
  bool won;
  bool textBefore;
  bool textAfter;
};
void PrintTo(const GameOverCase& c, std::ostream* os) { *os << c.name; }

class GameOverText : public GameWorldTest, public testing::WithParamInterface<GameOverCase> {};

// Builds a small menu from JSON instead of loading a scene, then calls SetUI twice on the same
// instance, changing only the last argument.
TEST_P(GameOverText, FollowsTheModeAndResult) {
  // The refs are paths below the root object; the one for the restart button also names the Touch
  // component on it. They must match the children declared in the same JSON.
  const char* kMenu = R"({ "name": "Over", "components": [ { "type": "GameOverMenu", "_menu": { "ref": "UI" },
      "_gameOverText": { "ref": "UI/Text" }, "_restartButton": { "ref": "UI/Restart:Touch" } } ],
      "children": [ { "name": "UI", "children": [ { "name": "Text" }, { "name": "Restart", "components": [ { "type": "Touch" } ] } ] } ] })";
  std::vector<std::string> errors;
  auto tmpl = engine::Template::FromJson(nlohmann::json::parse(kMenu), "over.json", &errors);
  // A template that fails to parse ends the test here with its first error, before the null result
  // could be used.
  ASSERT_TRUE(tmpl) << (errors.empty() ? "" : errors[0]);
  engine::SceneObject* root = tmpl->Instantiate(engine::Vec3{});
  auto* menu = root->GetComponent<GameOverMenu>();
  engine::SceneObject* text = root->FindChild("UI/Text");
  // Set explicitly because the outcome can depend on it: some modes do not touch the text at all.
  text->SetActive(GetParam().textBefore);
  // The button is turned off first and on by the second call, so the test sees it change both ways
  // whatever state it started in.
  menu->SetUI(GetParam().mode, GetParam().won, 100, "", false);
  EXPECT_EQ(text->ActiveSelf(), GetParam().textAfter);
  EXPECT_FALSE(root->FindChild("UI/Restart")->ActiveSelf());
  menu->SetUI(GetParam().mode, GetParam().won, 100, "", true);
  EXPECT_TRUE(root->FindChild("UI/Restart")->ActiveSelf());
}

// Gold rush needs two rows, starting shown and starting hidden, to prove that the text is left as
// it was. For Gigantic mode the result decides: lost turns the text on, won leaves it hidden,
// while survival shows it even when won.
INSTANTIATE_TEST_SUITE_P(Modes, GameOverText,
                         testing::Values(GameOverCase{"EatShowsIt", GAME_MODE::EAT, false, false, true},
                                         GameOverCase{"SurvivalShowsIt", GAME_MODE::SURVIVAL, true, false, true},
                                         GameOverCase{"GiganticusLostShowsIt", GAME_MODE::GIGANTICUS, false, false, true},
                                         GameOverCase{"GiganticusWonLeavesItHidden", GAME_MODE::GIGANTICUS, true, false,
                                                      false},
                                         GameOverCase{"GoldRushLeavesItShown", GAME_MODE::GOLD_RUSH, false, true, true},
                                         GameOverCase{"GoldRushLeavesItHidden", GAME_MODE::GOLD_RUSH, false, false,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The four flags are the expected active states after the pick, in the order of the objects the
// test creates.
struct HintCase {
  const char* name;
  int skin;
  float draw;
  bool hint1, hint2, hint3, loadingText;
};
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class HintPick : public GameWorldTest, public testing::WithParamInterface<HintCase> {
 protected:
  // The chosen skin can live in the settings store and in Loadout's cache, so both are reset;
  // emptying the store alone could leave an earlier test's skin in effect.
  void SetUp() override {
    GameWorldTest::SetUp();
    engine::Settings::Store().DeleteAll();
    Loadout::ForgetCache();
  }
  // Resets both again, so that the skin a row sets does not reach later tests in the same process.
  void TearDown() override {
    engine::Settings::Store().DeleteAll();
    Loadout::ForgetCache();
    GameWorldTest::TearDown();
  }
};

// Passes the draw to Pick directly, which makes the choice repeatable without a random generator.
// The skin is set before the pick because it can override the draw.
TEST_P(HintPick, ShowsTheHintForTheDrawAndSkin) {
  Loadout::SetSkin(GetParam().skin);
  auto* hint = world.CreateObject("Hints")->AddComponent<RandomHint>();
  engine::SceneObject* objects[4];
  const char* names[4] = {"Hint1", "Hint2", "Hint3", "Loading"};
  for (int i = 0; i < 4; ++i) {
    objects[i] = world.CreateObject(names[i]);
    // The starting states are the opposite of what the second hint should produce, so its rows see
    // both the hint appear and the loading text vanish.
    objects[i]->SetActive(i == 3);  // the hints start hidden, the loading text shown
  }
  hint->Hint1 = objects[0];
  hint->Hint2 = objects[1];
  hint->Hint3 = objects[2];
  hint->LoadingText = objects[3];
  hint->Pick(GetParam().draw);
  EXPECT_EQ(objects[0]->ActiveSelf(), GetParam().hint1);
  EXPECT_EQ(objects[1]->ActiveSelf(), GetParam().hint2);
  EXPECT_EQ(objects[2]->ActiveSelf(), GetParam().hint3);
  EXPECT_EQ(objects[3]->ActiveSelf(), GetParam().loadingText);
}

// Draws of 0.66 and 0.67 sit on either side of two thirds (about 0.6667) and give the first and
// the second hint. The limit between the third and first hints is held only loosely, somewhere
// from 0.1 to 0.5. With skin 6 the draw of 0.1, which otherwise gives the third hint, gives the
// second. The loading text is hidden only together with the second hint.
INSTANTIATE_TEST_SUITE_P(Draws, HintPick,
                         testing::Values(HintCase{"HighDrawSecondHint", 0, 0.9f, false, true, false, false},
                                         HintCase{"MiddleDrawFirstHint", 0, 0.5f, true, false, false, true},
                                         HintCase{"LowDrawThirdHint", 0, 0.1f, false, false, true, true},
                                         HintCase{"JustOverATwoThirdsSecondHint", 0, 0.67f, false, true, false, false},
                                         HintCase{"ATwoThirdsDrawStaysFirst", 0, 0.66f, true, false, false, true},
                                         HintCase{"SkinSixAlwaysSecondHint", 6, 0.1f, false, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
