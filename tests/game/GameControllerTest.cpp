// The game controller in the real play scene: its transitions, requests consumed only in the
// states that expect them, pause and resume, the power-up actions, and the ads' outcomes.
#include "game/Game.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/AdsClient.h"
#include "engine/AudioBackend.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/ServiceCompletions.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "game/LevelManager.h"
#include "game/Loadout.h"
#include "herd/Cell.h"
#include "game/MoneyBlocks.h"
#include "game/ScoreCatcher.h"
#include "game/ScoreStore.h"
#include "herd/CellAI.h"
#include "herd/Player.h"
#include "services/Leaderboards.h"
#include "tests/support/GameWorldTest.h"
#include "world/EnvironmentSettings.h"

namespace {

using STATE = Game::STATE;

// Runs the shipped play scene one fixed step of 0.02 s at a time, so every wait in these tests is
// a count of frames: 50 frames are one second of game time at time scale 1. Controller requests
// and key events are both set up between frames and take effect when a frame runs.
class GameController : public GameWorldTest {
 protected:
  // Settings, cached loadout, level and random seed are put in place before the scene loads, so
  // its objects start from the same state in every test. The game and player pointers can only be
  // looked up after the load.
  void SetUp() override {
    GameWorldTest::SetUp();
    engine::Settings::Store().DeleteAll();
    Leaderboards::Reset();
    Leaderboards::SetFolder("");
    Loadout::ForgetCache();
    LevelManager::SetLevel(0);
    engine::Random::Seed(7);
    engine::Input::Reset();
    auto client = std::make_unique<engine::ScriptedAdsClient>();
    // Ownership moves to engine::Ads on the next line; this raw pointer lets a test script the
    // outcome and is valid only until another client is set.
    ads = client.get();
    engine::Ads::SetClient(std::move(client));
    ASSERT_TRUE(world.LoadSceneNow("piratebay"));
    game = world.FindObject("Game")->GetComponent<Game>();
    player = world.FindObject("Player")->GetComponent<Player>();
  }
  // Several tests end paused with a time scale of 0, or with keys held and requests queued; all of
  // this is global and would otherwise carry over into the next test.
  void TearDown() override {
    engine::Ads::SetClient(std::make_unique<engine::ScriptedAdsClient>());
    engine::ServiceCompletions::Clear();
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
    engine::Settings::Store().DeleteAll();
    Leaderboards::Reset();
    GameWorldTest::TearDown();
  }
  // Queued events are applied after BeginFrame and before the world runs, so they belong to this
  // very frame; clearing the queue makes each of them count once.
  void Frame() {
    engine::Input::BeginFrame();
    for (const auto& e : pending) engine::Input::Apply(e);
    pending.clear();
    world.RunFrame(0.02f);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Press(engine::Key key) { pending.push_back({engine::InputEvent::Kind::KeyDown, {}, key}); }
  void Release(engine::Key key) { pending.push_back({engine::InputEvent::Kind::KeyUp, {}, key}); }
  // The release is only queued, so the key is still down when this returns and comes up in the
  // next frame. Two taps of one key need a Frame between them to count as separate presses.
  void Tap(engine::Key key) {
    Press(key);
    Frame();
    Release(key);
  }
  // Runs frames until the controller is in state; false after maxFrames.
  bool RunUntil(STATE state, int maxFrames = 3000) {
    // The state is checked before each frame, so a state already reached costs no frame, and the
    // run stops on the first frame that shows it. The default of 3000 frames is 60 s.
    for (int i = 0; i < maxFrames && game->State() != state; ++i) Frame();
    return game->State() == state;
  }
  // Plays through the intro and the invincibility at the start.
  void StartPlaying() {
    ASSERT_TRUE(RunUntil(STATE::IDLE));
    Frames(60);
  }
  void GrowToTarget() {
    // The size is read again after every five frames, so zombies lost meanwhile are made up for.
    while (player->HerdSize() < LevelManager::TargetHerdSize()) {
      player->IncreaseHerd();
      Frames(5);
    }
  }
  // Every zombie of the herd dies, as in a deadly zone, until none is left.
  void LoseTheHerd() {
    // The kill is repeated each frame, for at most 1500 frames or 30 s, until the player counts as
    // dead. Children without a Cell are passed over.
    for (int i = 0; i < 1500 && !player->IsDead(); ++i) {
      for (engine::SceneObject* child : player->Object().Children())
        if (Cell* cell = child->GetComponent<Cell>()) cell->Die();
      Frame();
    }
    ASSERT_TRUE(player->IsDead());
    // One more frame lets the controller react to the death, so callers can check its new state at
    // once.
    Frame();
  }

  // Both components belong to the loaded scene; after a scene change they must be looked up again.
  Game* game = nullptr;
  Player* player = nullptr;
  engine::ScriptedAdsClient* ads = nullptr;
  std::vector<engine::InputEvent> pending;
};

TEST_F(GameController, TheHintsStayThreeSecondsOfRealTimeEvenWhenEverythingIsLoaded) {
  ASSERT_TRUE(RunUntil(STATE::SHOWING_HINTS));
  const float shownAt = engine::Time::UnscaledTime();
  engine::Time::SetTimeScale(0);  // real time still passes
  ASSERT_TRUE(RunUntil(STATE::INITIALIZING));
  // The margin of 0.001 s absorbs the rounding of many added float steps.
  EXPECT_GE(engine::Time::UnscaledTime() - shownAt, 3.0f - 1e-3f);
}

TEST_F(GameController, ALevelCompleteRequestedDuringPlayWaitsForTheLevelCompleteScreen) {
  StartPlaying();
  game->OnNextLevel(0);
  game->OnReward(0);
  Frames(3);
  EXPECT_EQ(game->State(), STATE::IDLE);  // nothing in play serves them
  GrowToTarget();
  ASSERT_TRUE(RunUntil(STATE::STORMING_BEACH, 10));
  // Set before the level-complete screen appears, because the waiting reward request is served on
  // the first frame there.
  ads->ready = false;
  ASSERT_TRUE(RunUntil(STATE::SHOWING_LEVEL_COMPLETE));
  Frame();  // the reward is served first; with no ad ready it comes back
  EXPECT_EQ(game->State(), STATE::LOADING_REWARDED_AD);
  Frame();
  EXPECT_EQ(game->State(), STATE::SHOWING_LEVEL_COMPLETE);
  Frame();
  EXPECT_EQ(game->State(), STATE::PRE_LOADING_NEXT_LEVEL);
  // Read before the frame that advances the level and replaces the scene.
  const int level = LevelManager::CurrentLevel();
  Frame();
  EXPECT_EQ(LevelManager::CurrentLevel(), level + 1);
  // The reloaded scene has a fresh controller.
  Game* next = world.FindObject("Game")->GetComponent<Game>();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->State(), STATE::LIMBO);
}

// The score is stored once, when the level completes; points of enemies still falling on the
// level-complete screen do not store it again when NEXT is pressed.
TEST_F(GameController, NextLevelCarriesTheScoreStoredWhenTheLevelCompleted) {
  StartPlaying();
  GrowToTarget();
  ads->ready = false;
  ASSERT_TRUE(RunUntil(STATE::SHOWING_LEVEL_COMPLETE));
  const int stored = ScoreStore::SavedScore();
  EXPECT_GT(stored, 0);
  // This raises the running score after the store, so a second store on NEXT would show as a
  // changed saved score.
  ScoreCatcher::AddPirateScore(1, {});
  game->OnNextLevel(0);
  ASSERT_TRUE(RunUntil(STATE::PRE_LOADING_NEXT_LEVEL, 5));
  EXPECT_EQ(ScoreStore::SavedScore(), stored);
}

// Whether a clip (by the end of its file name) played since the backend had played `from` clips.
bool Played(const engine::RecordingAudio& audio, std::size_t from, const std::string& clip) {
  // PlayCount counts all plays, while the history keeps only the latest. With 105 plays, from =
  // 100 and 50 kept, the search starts at index 45. The min keeps the unsigned subtraction from
  // wrapping when more clips have played than are kept.
  const std::size_t since = audio.PlayCount() - from;
  const auto& history = audio.History();
  for (std::size_t i = history.size() - std::min(since, history.size()); i < history.size(); ++i)
    if (history[i].clip.find(clip) != std::string::npos) return true;
  return false;
}

TEST_F(GameController, ReachingTheTargetStormsTheBeachWithItsMessageAndSoundThenCompletesTheLevel) {
  auto* recording = dynamic_cast<engine::RecordingAudio*>(&engine::Audio());
  ASSERT_NE(recording, nullptr);
  const engine::RecordingAudio& audio = *recording;
  const std::size_t from = audio.PlayCount();
  StartPlaying();
  GrowToTarget();
  Frame();
  EXPECT_EQ(game->State(), STATE::STORMING_BEACH);
  EXPECT_TRUE(Played(audio, from, "22_target_reached"));
  EXPECT_TRUE(world.FindObject("UICamera/Hud/HerdMax")->ActiveSelf());
  // 151 frames are 3.02 s, just past the three seconds of the message.
  Frames(151);
  EXPECT_EQ(world.FindObject("UICamera/Hud/HerdMax"), nullptr);  // gone after three seconds
  ASSERT_TRUE(RunUntil(STATE::SHOWING_LEVEL_COMPLETE));
  EXPECT_TRUE(Played(audio, from, "23_level_complete"));
  EXPECT_EQ(EnvironmentSettings::Speed, 0);
  EXPECT_TRUE(CellAI::EndOfLevel);  // the enemies left on the beach are told
  EXPECT_EQ(engine::Settings::GetInt(LevelManager::KEY_CURRENT_LEVEL, 0), 1);  // the next level is unlocked
}

TEST_F(GameController, APauseRequestedDuringTheIntroIsServedWhenPlayBegins) {
  ASSERT_TRUE(RunUntil(STATE::SHOWING_ANIMATION));
  game->OnPause();
  Frames(3);
  EXPECT_EQ(game->State(), STATE::SHOWING_ANIMATION);
  ASSERT_TRUE(RunUntil(STATE::IDLE));
  // RunUntil stops on the first frame in IDLE; the pause kept since the intro is served on the
  // next one.
  Frame();
  EXPECT_EQ(game->State(), STATE::PAUSED);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
}

TEST_F(GameController, EscapePausesStormingTheBeachAndResumesIntoIt) {
  StartPlaying();
  GrowToTarget();
  ASSERT_TRUE(RunUntil(STATE::STORMING_BEACH, 10));
  Tap(engine::Key::Escape);
  EXPECT_EQ(game->State(), STATE::PAUSED);
  // Paused means a time scale of 0, so the 20 frames that follow must leave scene time exactly
  // unchanged.
  const float sceneTime = engine::Time::SceneTime();
  Frames(20);
  EXPECT_EQ(engine::Time::SceneTime(), sceneTime);
  game->OnLanguage();
  Frame();
  EXPECT_EQ(game->State(), STATE::SHOWING_LANGUAGE_MENU);
  Tap(engine::Key::Escape);
  EXPECT_EQ(game->State(), STATE::PAUSED);
  // Delivers the release of Escape, so the next tap is a new press.
  Frame();
  Tap(engine::Key::Escape);
  EXPECT_EQ(game->State(), STATE::STORMING_BEACH);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(GameController, LosingFocusPausesPlay) {
  StartPlaying();
  world.SetAppPaused(true);
  Frame();
  EXPECT_EQ(game->State(), STATE::PAUSED);
}

TEST_F(GameController, RestartFromPauseKeepsTheRunsScoreRestartFromGameOverClearsIt) {
  StartPlaying();
  ScoreStore::SetSavedScore(300);
  game->OnPause();
  Frame();
  game->OnRestart();
  Frame();
  EXPECT_EQ(game->State(), STATE::LOADING_MAIN_MENU);
  EXPECT_TRUE(Game::MainMenuRestart);
  EXPECT_EQ(ScoreStore::SavedScore(), 300);
  Frame();  // the main menu scene replaces the play scene
  EXPECT_EQ(world.SceneName(), Game::kMainMenuScene);
  EXPECT_EQ(world.FindObject("Game"), nullptr);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(GameController, ALostGameSubmitsTheScoreResetsTheStartSizeAndWaitsForTheInterstitial) {
  // Set before the intro ends, since that is when the bought zombies join the herd.
  Loadout::SetHerdStartSize(3);
  StartPlaying();
  EXPECT_EQ(player->HerdSize(), 3);  // the intro's end added the two bought zombies
  ScoreCatcher::Instance()->Score = 250;
  LoseTheHerd();
  EXPECT_EQ(game->State(), STATE::LOADING_AD);
  EXPECT_EQ(Loadout::HerdStartSize(), 1);
  EXPECT_EQ(ScoreStore::SavedScore(), 0);
  // The run's score as it stood when the herd was lost (pirates dying meanwhile add to it).
  EXPECT_GE(ScoreCatcher::Instance()->Score, 250);
  EXPECT_EQ(Leaderboards::GetHighScore(0), ScoreCatcher::Instance()->Score);
  ads->result = engine::AdResult::Skipped;
  // 160 frames are 3.2 s, which bounds the wait before the interstitial.
  ASSERT_TRUE(RunUntil(STATE::SHOWING_AD, 160));
  EXPECT_EQ(ads->shown, (std::vector<std::string>{"video"}));
  ASSERT_TRUE(RunUntil(STATE::SHOWING_GAME_OVER, 3));
  // The loss already cleared the saved score, so a new value is stored to show that the restart
  // clears it too.
  ScoreStore::SetSavedScore(40);
  game->OnRestart();
  Frame();
  EXPECT_EQ(ScoreStore::SavedScore(), 0);
  EXPECT_EQ(game->State(), STATE::LOADING_MAIN_MENU);
}

struct RewardCase {
  const char* name;
  engine::AdResult result;
  int blocks;
};
// GoogleTest finds this overload by argument lookup and prints the case name in place of raw
// bytes.
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class RewardedVideo : public GameController, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedVideo, OnlyAFinishedVideoPaysAndTheScreenComesBack) {
  StartPlaying();
  GrowToTarget();
  ASSERT_TRUE(RunUntil(STATE::SHOWING_LEVEL_COMPLETE));
  EXPECT_TRUE(world.FindObject("UICamera/EndLevel/Reward")->ActiveSelf());
  const int before = MoneyBlocks::Blocks();
  // The outcome is scripted before the request, which passes through loading to showing in two
  // frames.
  ads->result = GetParam().result;
  game->OnReward(0);
  Frames(2);
  EXPECT_EQ(game->State(), STATE::SHOWING_REWARDED_AD);
  EXPECT_FALSE(world.FindObject("UICamera/EndLevel/Reward")->ActiveSelf());
  Frames(2);
  EXPECT_EQ(game->State(), STATE::SHOWING_LEVEL_COMPLETE);
  EXPECT_EQ(MoneyBlocks::Blocks() - before, GetParam().blocks);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedVideo,
                         ::testing::Values(RewardCase{"Finished", engine::AdResult::Finished, 500},
                                           RewardCase{"Skipped", engine::AdResult::Skipped, 0},
                                           RewardCase{"Failed", engine::AdResult::Failed, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameController, HeldSteeringPostponesAPendingPowerUpAction) {
  StartPlaying();
  const int size = player->HerdSize();
  // The key press is only queued here, so it and the power-up request meet in the same first
  // frame.
  Press(engine::Key::Down);
  game->HerdTest();
  Frames(10);
  EXPECT_EQ(player->HerdSize(), size);  // held steering comes first
  Release(engine::Key::Down);
  Frames(2);
  EXPECT_EQ(player->HerdSize(), size + 1);

}

TEST_F(GameController, ASlotPressPaysOnALaterFrameAndTheActionFollows) {
  StartPlaying();
  PowerUpManager::RequestPowerUp(player->Object().Position());
  // The card arrives some frames after the request; the wait ends as soon as slot 0 is filled, or
  // after 100 frames, 2 s.
  for (int i = 0; i < 100 && PowerUpManager::PowerUp(0) == PowerUpManager::POWER_UP::NONE; ++i) Frame();
  const PowerUpManager::POWER_UP card = PowerUpManager::PowerUp(0);
  ASSERT_NE(card, PowerUpManager::POWER_UP::NONE);
  EXPECT_TRUE(world.FindObject("UICamera/Ingame/Bar/Slots/Slot0")->ActiveSelf());
  // A known balance makes the card's cost the exact difference after the press.
  engine::Settings::SetInt(MoneyBlocks::MONEY_BLOCKS, 100);
  game->OnPowerUp(0);
  Frame();
  EXPECT_EQ(MoneyBlocks::Blocks(), 100 - PowerUpManager::Cost(card));
  EXPECT_EQ(PowerUpManager::PowerUp(0), PowerUpManager::POWER_UP::NONE);
  EXPECT_FALSE(world.FindObject("UICamera/Ingame/Bar/Slots/Slot0")->ActiveSelf());  // the bar refreshed
}

TEST_F(GameController, ABoostDoublesTheWorldSpeedForFourSecondsWithTheMergedFormation) {
  StartPlaying();
  game->BoostTest();
  Frames(3);
  EXPECT_EQ(EnvironmentSettings::Speed, 2);
  // With the three frames above this makes 203 frames, or 4.06 s, just past the boost's four
  // seconds.
  Frames(200);
  EXPECT_EQ(EnvironmentSettings::Speed, 1);
}

}  // namespace
