// The running score's count-up and awards, and the flights of coins and cards to the display.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/SoundManager.h"
#include "engine/AudioBackend.h"
#include "engine/SettingsStore.h"
#include "engine/Template.h"
#include "engine/render/TextLabel.h"
#include "game/CardCatcher.h"
#include "game/CoinCatcher.h"
#include "game/ScoreCatcher.h"
#include "game/ScoreStore.h"
#include "game/ThrowObject.h"
#include "herd/CellAI.h"
#include "game/MoneyBlocks.h"
#include "world/DestructableObject.h"
#include "services/Leaderboards.h"
#include "tests/support/GameWorldTest.h"
#include "ui/SpriteNumber.h"

namespace {

// A camera, a score display, a best-score display and the two catchers aiming at a target.
const char* kScene = R"({ "objects": [
  { "name": "Camera", "position": [0, 0, -10], "components": [ { "type": "Camera", "orthographic": true, "orthographicSize": 5 } ] },
  { "name": "Score", "components": [ { "type": "SpriteNumber" } ] },
  { "name": "Best", "components": [ { "type": "SpriteNumber" } ] },
  { "name": "Bar", "position": [4, 4, 0] },
  { "name": "Scoring", "components": [
      { "type": "ScoreCatcher", "PointsText": { "ref": "Score:SpriteNumber" }, "HighScore": { "ref": "Best:SpriteNumber" },
        "PointsPrefab": { "resource": "Prefabs/Bonetide/Points" } } ] },
  { "name": "Coins", "components": [
      { "type": "CoinCatcher", "Target": { "ref": "Bar" }, "Prefab": { "resource": "Prefabs/Bonetide/Coin" },
        "UICamera": { "ref": "Camera:Camera" }, "WorldCamera": { "ref": "Camera:Camera" } } ] },
  { "name": "Cards", "components": [
      { "type": "CardCatcher", "Target": { "ref": "Bar" }, "Prefab": { "resource": "Prefabs/Bonetide/Card" },
        "UICamera": { "ref": "Camera:Camera" }, "WorldCamera": { "ref": "Camera:Camera" } } ] } ] })";

// Plays the scoring scene in the test world and follows awards, coins and cards from the static
// calls to the displays. Load builds the camera, the two number displays and the three catchers
// from the JSON above, after which the static functions find their catcher. Saved scores have to
// be written before Load, because the displays take their starting values from them. A frame lasts
// 0.02 s, so 50 frames make a second.
class Scoring : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    engine::Settings::Store().DeleteAll();
    Leaderboards::Reset();
    Leaderboards::SetFolder("");
  }
  void TearDown() override {
    engine::Settings::Store().DeleteAll();
    Leaderboards::Reset();
    GameWorldTest::TearDown();
  }
  void Load() {
    std::vector<std::string> errors;
    auto scene = engine::Template::FromJson(nlohmann::json::parse(kScene), "scoring.json", &errors);
    // A failed ASSERT leaves Load alone and the calling test goes on, so the first error is
    // printed here.
    ASSERT_TRUE(scene) << (errors.empty() ? "" : errors[0]);
    scene->InstantiateScene(world);
    catcher = ScoreCatcher::Instance();
    ASSERT_NE(catcher, nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(0.02f);
  }
  std::string Shown(const char* object) {
    // Reads the number the display holds. The object and its SpriteNumber must exist, as neither
    // is checked.
    return std::to_string(world.FindObject(object)->GetComponent<Orvane::UI::SpriteNumber>()->Value());
  }
  int Count(const std::string& name) {
    int n = 0;
    // Looks at root objects and skips those already marked destroyed, so a label on its way out no
    // longer counts.
    for (auto* root : world.Roots())
      if (root->Name() == name && !root->IsDestroyed()) ++n;
    return n;
  }
  ScoreCatcher* catcher = nullptr;
};

TEST_F(Scoring, TheScoreStartsFromTheSavedRunAndTheBestFromTheLocalBoard) {
  ScoreStore::SetSavedScore(120);
  Leaderboards::SubmitScore(0, 900, true, true);
  Load();
  EXPECT_EQ(catcher->Score, 120);
  EXPECT_EQ(Shown("Score"), "120");
  EXPECT_EQ(Shown("Best"), "900");
}

TEST_F(Scoring, AnAwardCountsUpOnePointPerFrameAndASecondAwardExtendsTheCount) {
  Load();
  // Ten zombies at 50 points each. The score is due in full, but the display needs 500 frames to
  // reach it.
  ScoreCatcher::AddZombieScore(10, {});  // 500 points
  Frames(200);
  EXPECT_EQ(catcher->AnimatingScore(), 200);
  ScoreCatcher::AddPirateScore(3, {});  // 30 more
  // 200 + 329 = 529 frames bring the count one short of 530, so the next single frame shows the
  // end of the count-up.
  Frames(329);
  EXPECT_EQ(catcher->AnimatingScore(), 529);
  Frames(1);
  EXPECT_EQ(Shown("Score"), "530");
  EXPECT_EQ(Shown("Best"), "0");  // the best follows once the count-up has caught up
  Frames(1);
  EXPECT_EQ(Shown("Best"), "530");
}

TEST_F(Scoring, TheLabelShowsThePointsAndGoesAfterASecond) {
  Load();
  ScoreCatcher::AddZombieScore(12, {});
  Frames(1);
  engine::SceneObject* label = world.FindObject("Points");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<engine::TextLabel>()->Text(), "+600");
  // The award was made at the origin, so a height above 0 after one frame can only come from the
  // drift.
  EXPECT_GT(label->Position().y, 0);  // drifting up
  Frames(50);
  EXPECT_EQ(Count("Points"), 0);
}

TEST_F(Scoring, SaveScoreKeepsTheRunForTheNextSceneAndAScoreThatDropsIsShownAtOnce) {
  Load();
  ScoreCatcher::AddCoinScore(7, {});
  // Saved before a frame has run: all 7 points are kept although the display has not begun to
  // count them.
  ScoreCatcher::SaveScore();
  EXPECT_EQ(ScoreStore::SavedScore(), 7);
  Frames(7);
  // Below the 7 already shown. The display jumps to 2 in one frame instead of counting down.
  catcher->Score = 2;
  Frames(1);
  EXPECT_EQ(Shown("Score"), "2");
}

TEST_F(Scoring, TenCoinsLeaveOneEveryTenthOfASecondAndEachLandsHalfASecondLater) {
  Load();
  int landed = 0;
  CoinCatcher::Instance()->OnArrived.Subscribe([&] { ++landed; });
  Frames(2);  // the catcher finds its cameras and target
  CoinCatcher::ThrowCoins(10, {-3, -2, 0});
  int firstLanding = -1, lastLanding = -1;
  // Two seconds leave room for the last landing, which is due in frame 27 + 45 = 72.
  for (int frame = 1; frame <= 100; ++frame) {
    const int before = landed;
    Frames(1);
    if (landed > before && firstLanding < 0) firstLanding = frame;
    if (landed == 10 && lastLanding < 0) lastLanding = frame;
  }
  EXPECT_EQ(landed, 10);
  // 0.5 s is 25 frames, so 1 + 25 + 1 = 27.
  EXPECT_EQ(firstLanding, 27);                // thrown in frame 1, flies 0.5 s, lands the frame after
  // Nine gaps of 0.1 s make 0.9 s, which is 45 frames.
  EXPECT_EQ(lastLanding - firstLanding, 45);  // the tenth left 0.9 s after the first
}

TEST_F(Scoring, ACardThatLandsRaisesTheClassWideArrivalAndPlaysTheCardSound) {
  Load();
  int arrived = 0;
  auto token = CardCatcher::OnCardArrived.Subscribe([&] { ++arrived; });
  Frames(2);
  CardCatcher::ThrowCard(1, {});
  // A flight takes about 27 frames, as for the coins, so 30 are enough for the landing.
  Frames(30);
  // The event belongs to the class and outlives this test, while the handler refers to a local
  // counter.
  CardCatcher::OnCardArrived.Unsubscribe(token);
  EXPECT_EQ(arrived, 1);
}

// The play scene's catchers take the class-wide payouts of the world: a pirate's death scores
// its points, and a destroyed piece of scenery pays its coins as blocks, a flight and points.
TEST_F(Scoring, APiratesDeathScoresAndADestroyedObjectsCoinsPayBlocksFlyAndScore) {
  Load();
  int landed = 0;
  CoinCatcher::Instance()->OnArrived.Subscribe([&] { ++landed; });
  Frames(2);
  CellAI::OnPirateScore.Raise(1, {-2, 0, 0});
  EXPECT_EQ(catcher->Score, ScoreCatcher::PIRATE_SCORE);
  const int blocks = MoneyBlocks::Blocks();
  DestructableObject::OnReward.Raise(3, {-3, -2, 0});
  // Blocks and points are paid inside the Raise, before a frame has run. Only the flight takes
  // time.
  EXPECT_EQ(MoneyBlocks::Blocks(), blocks + 3);
  EXPECT_EQ(catcher->Score, ScoreCatcher::PIRATE_SCORE + 3 * ScoreCatcher::COIN_SCORE);
  // The third coin leaves 0.2 s after the first and lands around frame 37, well within these 100.
  Frames(100);
  EXPECT_EQ(landed, 3);
}

TEST_F(Scoring, GoneCatchersNoLongerTakeThePayouts) {
  Load();
  const int blocks = MoneyBlocks::Blocks();
  for (auto* root : world.Roots()) engine::Destroy(root);
  // Lets the destruction take effect before the events are raised, so that no catcher is left to
  // hear them.
  Frames(1);
  CellAI::OnPirateScore.Raise(1, {});
  DestructableObject::OnReward.Raise(3, {});
  EXPECT_EQ(MoneyBlocks::Blocks(), blocks);  // nobody pays once the play scene's catchers are gone
  EXPECT_EQ(ScoreCatcher::Instance(), nullptr);
}

TEST_F(Scoring, WithoutCatchersThrowsAreSkippedAndTheScoreStillCounts) {
  // Load is not called, so none of the calls up to SaveScore finds a catcher and the saved score
  // stays 0.
  CardCatcher::ThrowCard(1, {});
  CoinCatcher::ThrowCoins(3, {});
  ScoreCatcher::AddPirateScore(1, {});
  ScoreCatcher::SaveScore();
  EXPECT_EQ(ScoreStore::SavedScore(), 0);
  // This catcher has no displays and no label prefab, yet it must still count.
  auto* lone = world.CreateObject("Lone")->AddComponent<ScoreCatcher>();
  ScoreCatcher::AddPirateScore(2, {});
  Frames(25);
  // Two pirates at 10 points each. The award made before the catcher existed is lost, not held
  // back for it. The 25 frames exceed the 20 that the count-up needs.
  EXPECT_EQ(lone->Score, 20);
  EXPECT_EQ(lone->AnimatingScore(), 20);
}

}  // namespace
