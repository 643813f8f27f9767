// The game controller's endings: the level complete with its rewarded video, the next level,
// the game lost with its interstitial, and leaving for the main menu.
#include "core/SoundManager.h"
#include "engine/AdsClient.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/CoinCatcher.h"
#include "game/Game.h"
#include "game/LevelManager.h"
#include "game/Loadout.h"
#include "game/MoneyBlocks.h"
#include "game/ScoreCatcher.h"
#include "game/ScoreStore.h"
#include "herd/CellAI.h"
#include "herd/Player.h"
#include "services/AdPostponer.h"
#include "services/Leaderboards.h"
#include "world/EnvironmentSettings.h"

using engine::Time;
using Orvane::Core::SoundManager;

namespace {
constexpr int kClipGameLost = 21;
constexpr int kClipLevelComplete = 23;
}  // namespace

// ---- Level complete ---------------------------------------------------------------------------

void Game::CompleteLevel() {
  // Stays set until UpdateLimbo of the next play scene clears it.
  CellAI::EndOfLevel = true;  // the enemies left on the beach: runners run twice as fast, the others attack
  EnvironmentSettings::Speed = 0;
  if (Player* player = _player.Get()) player->StopHerd(true);
  if (IGameMenus* menus = _menuManager.Get()) {
    menus->ShowTapCamera(false);
    menus->ShowEndLevelMenu(true);
  }
  // The order carries the score: the herd's points are added, the total is saved, and the
  // leaderboard is then sent the saved value.
  ScoreCatcher::AddZombieScore(_lastHerdSize, {});
  ScoreCatcher::SaveScore();
  Leaderboards::SubmitScore(0, ScoreStore::SavedScore(), true, true);
  // Only unlocks the level; moving on to it is left to GoToNextLevel, called when the player
  // chooses the next level or a new skin.
  LevelManager::UnlockNextLevel();
  // The button is offered only when a rewarded video is ready to play.
  if (engine::SceneObject* button = _rewardButton.Get()) button->SetActive(engine::Ads::Client().IsReady(_rewardedAdID));
  // The level's music fades out under the fanfare, as it does under the game-over stinger.
  if (engine::SceneObject* music = _musicLoop.Get()) music->SetActive(false);
  SoundManager::PlaySound(kClipLevelComplete, false);
}

// Handles one request per frame. Next level and new skin both advance the level, the first through
// UpdatePreLoadingNextLevel; the main menu request leaves without advancing it.
void Game::UpdateLevelComplete() {
  IGameMenus* menus = _menuManager.Get();
  if (_reward) {
    _reward = false;
    // The ad states do not show the button again, so the video can be taken once per completed
    // level.
    if (engine::SceneObject* button = _rewardButton.Get()) button->SetActive(false);
    _state = STATE::LOADING_REWARDED_AD;
  } else if (_nextLevel) {
    _nextLevel = false;
    // The score was stored when the level completed; the next level starts from it.
    if (menus) {
      menus->ShowEndLevelMenu(false);
      menus->ShowLoading(true);
    }
    _state = STATE::PRE_LOADING_NEXT_LEVEL;
  } else if (_mainMenu) {
    _mainMenu = false;
    if (menus) menus->ShowEndLevelMenu(false);
    LeaveForMainMenu(false);
  } else if (_newSkin) {
    _newSkin = false;
    if (menus) menus->ShowEndLevelMenu(false);
    LevelManager::GoToNextLevel();
    LeaveForMainMenu(true);
  }
}

// The video may have become unavailable since the button was shown; the level-complete screen then
// simply carries on. _adDone is cleared before Show(), so a result reported during that call is
// kept.
void Game::UpdateLoadingRewardedAd() {
  _adDone = false;
  engine::AdsClient& ads = engine::Ads::Client();
  if (!ads.IsReady(_rewardedAdID)) {
    _state = STATE::SHOWING_LEVEL_COMPLETE;
    return;
  }
  engine::Ref<Game> self(this);
  ads.Show(_rewardedAdID, [self](engine::AdResult result) {
    if (Game* game = self.Get()) game->RewardedAdHandler(result);
  });
  _state = STATE::SHOWING_REWARDED_AD;
}

// Only a video watched to its end pays. The 500 blocks are the actual reward and the 10 coins just
// display it. _adDone is set for any result, otherwise UpdateShowingRewardedAd would wait forever.
void Game::RewardedAdHandler(engine::AdResult result) {
  if (result == engine::AdResult::Finished) {
    MoneyBlocks::AddBlocks(kRewardBlocks);
    CoinCatcher::ThrowCoins(kRewardCoins, {});
  }
  _adDone = true;
}

void Game::UpdateShowingRewardedAd() {
  if (!_adDone) return;
  _adDone = false;
  _state = STATE::SHOWING_LEVEL_COMPLETE;
}

// The level is advanced before the load, because the same play scene starts again and reads the
// current level afresh.
void Game::UpdatePreLoadingNextLevel() {
  LevelManager::GoToNextLevel();
  _state = STATE::LOADING_NEXT_LEVEL;
  if (engine::World* world = Object().OwnerWorld()) {
    const int index = world->SceneBuildIndex();
    // A negative build index cannot be loaded by number, so the scene is then loaded by its name.
    if (index >= 0)
      world->LoadScene(index);
    else
      world->LoadScene(world->SceneName());
  }
}

// ---- Game over --------------------------------------------------------------------------------

void Game::LoseGame() {
  // The score has to be saved and submitted before SetSavedScore(0) below wipes it; other modes
  // skip the leaderboard but still lose perks and score.
  if (GameMode == GAME_MODE::EAT) {
    ScoreCatcher::SaveScore();
    Leaderboards::SubmitScore(0, ScoreStore::SavedScore(), true, true);
  }
  Loadout::ResetPerks();
  ScoreStore::SetSavedScore(0);
  if (engine::SceneObject* music = _musicLoop.Get()) music->SetActive(false);
  SoundManager::PlaySound(kClipGameLost, false);
  if (_state == STATE::STORMING_BEACH) EnvironmentSettings::Speed = 0;
  IGameMenus* menus = _menuManager.Get();
  // With no postponement left, the menu first appears with its last argument false and an ad
  // follows; UpdateShowingAd then shows it again with true. While ads are postponed, it gets true
  // at once.
  if (Orvane::Advertisements::AdPostponer::Postponed().count() <= 0) {
    if (menus) menus->ShowGameOverMenu(GameMode, false, 0, "", false);
    // With _adDelay at 3 and scene time 100, UpdateLoadingAd goes ahead from 103.
    _timeToContinue = Time::SceneTime() + _adDelay;
    _state = STATE::LOADING_AD;
  } else {
    if (menus) menus->ShowGameOverMenu(GameMode, false, 0, "", true);
    _state = STATE::SHOWING_GAME_OVER;
  }
}

void Game::UpdateLoadingAd() {
  if (Time::SceneTime() < _timeToContinue) return;
  // Assumes the ad is done, so that with none ready UpdateShowingAd passes straight on to the
  // menu. With one ready, the flag is lowered before Show(), so that an immediate result is not
  // overwritten.
  _adDone = true;
  engine::AdsClient& ads = engine::Ads::Client();
  if (ads.IsReady(_adID)) {
    _adDone = false;
    engine::Ref<Game> self(this);
    ads.Show(_adID, [self](engine::AdResult result) {
      if (Game* game = self.Get()) game->AdDoneHandler(result);
    });
  }
  _state = STATE::SHOWING_AD;
}

void Game::UpdateShowingAd() {
  if (!_adDone) return;
  _adDone = false;
  if (IGameMenus* menus = _menuManager.Get()) menus->ShowGameOverMenu(GameMode, false, 0, "", true);
  _state = STATE::SHOWING_GAME_OVER;
}

// Both requests lead to the main menu; a restart opens it on the loadout screen.
void Game::UpdateGameOver() {
  if (_mainMenu) {
    _mainMenu = false;
    LeaveForMainMenu(false);
  } else if (_restart) {
    _restart = false;
    ScoreStore::SetSavedScore(0);
    LeaveForMainMenu(true);
  }
}
