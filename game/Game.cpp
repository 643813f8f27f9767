/*
 * Runs one play scene as a state machine: OnFrame calls one handler per frame for _state, and the
 * handler moves on by assigning the next state. Loading passes through sprites, hints and scroller
 * set-up to the intro animation; play then alternates between IDLE and animations until the herd
 * reaches its target size and STORMING_BEACH begins. Menus, animations and ads never act directly:
 * they set flags, which a handler clears when it consumes them. FreezeForAnimation and StartPlay
 * form a pair that stops and restarts scenery, herd and difficulty clock, and UpdateIdle is the
 * frame work shared by both playing states.
 */
#include "game/Game.h"

#include "animation/SkinAnimationSets.h"
#include "animation/SpriteAnimationManager.h"
#include "core/SoundManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/Difficulty.h"
#include "game/LevelManager.h"
#include "game/Loadout.h"
#include "game/MoneyBlocks.h"
#include "herd/CellAI.h"
#include "herd/PirateList.h"
#include "herd/Player.h"
#include "ui/ControlInput.h"
#include "world/EnvironmentSettings.h"

using engine::Input;
using engine::Key;
using engine::Time;
using Orvane::UI::ControlInput;
using Orvane::Core::SoundManager;

namespace {

// Sound clips of the game flow.
constexpr int kClipTargetReached = 22;
constexpr int kClipBoost = 18;
constexpr int kClipBerserker = 19;
constexpr int kClipHerdIncrease = 20;
constexpr float kHerdMaxMessageSeconds = 3;
const engine::Vec3 kHerdStart{3.5f, 0, 0};

}  // namespace

// State entries are values that change while the game runs, such as _state and the request flags;
// Field entries are settings and links such as _loadDelay and _player. _animation, _tokens and
// _initialized are not registered.
void Game::Describe(engine::FieldBuilder<Game>& f) {
  f.State("_state", &Game::_state)
      .State("_pauseReturnState", &Game::_pauseReturnState)
      .Field("_rewardedAdID", &Game::_rewardedAdID)  // ads placement of the rewarded video
      .Field("_adID", &Game::_adID)                  // ads placement of the interstitial
      .Field("_loadDelay", &Game::_loadDelay)        // seconds of real time
      .Field("_invinciblePeriod", &Game::_invinciblePeriod)  // seconds
      .Field("_adDelay", &Game::_adDelay)                    // seconds before the interstitial
      .State("_invincible", &Game::_invincible)
      .State("_timeToBeMortal", &Game::_timeToBeMortal)
      .State("_timeToContinue", &Game::_timeToContinue)
      .State("_lastHerdSize", &Game::_lastHerdSize)
      .State("_startAnimation", &Game::_startAnimation)
      .State("_animationDone", &Game::_animationDone)
      .State("_skipAnimation", &Game::_skipAnimation)
      .State("_backgroundScrollerInitialized", &Game::_backgroundScrollerInitialized)
      .State("_deadPlayer", &Game::_deadPlayer)
      .State("_adDone", &Game::_adDone)
      .State("_pause", &Game::_pause)
      .State("_resume", &Game::_resume)
      .State("_restart", &Game::_restart)
      .State("_mainMenu", &Game::_mainMenu)
      .State("_newSkin", &Game::_newSkin)
      .State("_language", &Game::_language)
      .State("_back", &Game::_back)
      .State("_nextLevel", &Game::_nextLevel)
      .State("_reward", &Game::_reward)
      .Field("_player", &Game::_player)
      .Field("_menuManager", &Game::_menuManager)
      .Field("_backgroundScroller", &Game::_backgroundScroller)
      .Field("_hints", &Game::_hints)
      .Field("_herdMaxMessage", &Game::_herdMaxMessage)
      .Field("_herdSizeLabel", &Game::_herdSizeLabel)
      .Field("_currentLevel", &Game::_currentLevel)
      .Field("_rewardButton", &Game::_rewardButton)
      .Field("_musicLoop", &Game::_musicLoop)
      .Field("_herdSizeValue", &Game::_herdSizeValue)
      .Field("_herdSizeTotal", &Game::_herdSizeTotal)
      .Field("_money", &Game::_money)
      .Field("_powerUpButton", &Game::_powerUpButton)  // slot objects, slot i at index i
      .Field("_powerUpCost", &Game::_powerUpCost)
      .Field("_powerUpSprite", &Game::_powerUpSprite)
      .State("_powerUp", &Game::_powerUp)
      .State("_boost", &Game::_boost)
      .State("_flameOn", &Game::_flameOn)
      .State("_increaseHerd", &Game::_increaseHerd)
      .State("_berserker", &Game::_berserker)
      .Field("_booster", &Game::_booster)
      .Field("_tapAreaUp", &Game::_tapAreaUp)
      .Field("_tapAreaDown", &Game::_tapAreaDown);
}

// A pause sets the time scale to 0, so a new controller puts it back to 1 before its first frame.
void Game::OnCreate() { Time::SetTimeScale(1); }

void Game::OnDestroyed() { Unsubscribe(); }

// The three events are class-wide and outlive the scene, so their handlers must go with this
// object. Emptying _tokens keeps a second call from handing in the old tokens again.
void Game::Unsubscribe() {
  MoneyBlocks::OnChanged.Unsubscribe(_tokens.blocks);
  PowerUpManager::PowerUpUsed.Unsubscribe(_tokens.used);
  PowerUpManager::OnPowerUpsChanged.Unsubscribe(_tokens.changed);
  _tokens = {};
}

// Losing the window's focus pauses a running game, as the pause button does.
void Game::OnAppPause(bool paused) {
  // Only the flag is set here; UpdateIdle does the pausing in its next frame. Regaining focus does
  // nothing, so the game stays paused until the player resumes it.
  if (paused && (_state == STATE::IDLE || _state == STATE::STORMING_BEACH)) _pause = true;
}

// The switch reads _state once, so a state assigned by a handler gets its first update in the next
// frame.
void Game::OnFrame() {
  ShowLevelNumber();
  switch (_state) {
    case STATE::LIMBO: UpdateLimbo(); break;
    case STATE::LOADING_SPRITES: UpdateLoadingSprites(); break;
    case STATE::SHOWING_HINTS: UpdateShowingHints(); break;
    case STATE::INITIALIZING: UpdateInitializing(); break;
    case STATE::INITIALIZE_COOLDOWN: UpdateInitializeCooldown(); break;
    case STATE::WAITING_FOR_INTRO: UpdateWaitingForIntro(); break;
    case STATE::SHOWING_ANIMATION: UpdateShowingAnimation(); break;
    case STATE::IDLE: UpdatePlaying(); break;
    case STATE::STORMING_BEACH: UpdateStormingBeach(); break;
    case STATE::SHOWING_LEVEL_COMPLETE: UpdateLevelComplete(); break;
    case STATE::LOADING_REWARDED_AD: UpdateLoadingRewardedAd(); break;
    case STATE::SHOWING_REWARDED_AD: UpdateShowingRewardedAd(); break;
    case STATE::PRE_LOADING_NEXT_LEVEL: UpdatePreLoadingNextLevel(); break;
    case STATE::PAUSED: UpdatePaused(); break;
    case STATE::SHOWING_LANGUAGE_MENU: UpdateLanguageMenu(); break;
    case STATE::LOADING_MAIN_MENU: UpdateLoadingMainMenu(); break;
    case STATE::LOADING_AD: UpdateLoadingAd(); break;
    case STATE::SHOWING_AD: UpdateShowingAd(); break;
    case STATE::SHOWING_GAME_OVER: UpdateGameOver(); break;
    // These states have no work of their own; the two loading states wait for the requested scene
    // to replace this one.
    case STATE::LOADING_NEXT_LEVEL:
    case STATE::LOADING:
    case STATE::SHOWING_OUTTRO: break;
  }
}

void Game::ShowLevelNumber() {
  // Levels count from 0 inside the game, so level 0 is shown as 1.
  if (Orvane::UI::SpriteNumber* number = _currentLevel.Get()) number->SetNumber(LevelManager::CurrentLevel() + 1);
}

// ---- Loading ------------------------------------------------------------------------------

void Game::UpdateLimbo() {
  // CompleteLevel sets this class-wide flag and it survives the scene change; left true, the
  // enemies of the new level would behave as they do at a level's end.
  CellAI::EndOfLevel = false;
  const int skin = Loadout::Skin();
  // A skin index outside 0 to kSkins - 1 gets no override. The override has to be in place before
  // Load() starts reading the animations.
  if (skin >= 0 && skin < Orvane::Animation::SkinAnimationSets::kSkins)
    Orvane::Animation::SpriteAnimationManager::OverrideAnimation(Orvane::Animation::SkinAnimationSets::_animationID(),
                                                                 Orvane::Animation::SkinAnimationSets::_prefabStrings(skin));
  Orvane::Animation::SpriteAnimationManager::Load();
  _state = STATE::LOADING_SPRITES;
}

// The hints stay their time only on the first levels and until the player once skips them;
// afterwards the loading screen shows only while the templates are cached.
bool Game::HintsWanted() {
  return LevelManager::MostCurrentLevel() < kHintedLevels && engine::Settings::GetInt(HINTS_SKIPPED_KEY, 0) == 0;
}

// Polled each frame until the animations started by UpdateLimbo are ready.
void Game::UpdateLoadingSprites() {
  if (!Orvane::Animation::SpriteAnimationManager::IsReady()) return;
  // Unscaled time keeps the wait independent of the time scale. With _loadDelay at 3 and the
  // animations ready at 10 s, the hints hold until 13 s; when they are not wanted, the wait is
  // already over at 10 s.
  _timeToContinue = Time::UnscaledTime() + (HintsWanted() ? _loadDelay : 0);
  EnvironmentSettings::Speed = 0;
  if (engine::SceneObject* hints = _hints.Get()) hints->SetActive(true);
  // Starts the loading that UpdateShowingHints waits for through PirateList::IsReady().
  PirateList::Go();
  _state = STATE::SHOWING_HINTS;
}

void Game::UpdateShowingHints() {
  const bool skip = Input::KeyPressed(Key::Space) || Input::KeyPressed(Key::Return) || Input::PointerDown() ||
                    Input::PadPressed(engine::PadButton::A);
  // A press counts as a skip only while there is waiting time left. It is stored in the settings,
  // so HintsWanted() returns false on later loads as well.
  if (skip && Time::UnscaledTime() < _timeToContinue) {
    engine::Settings::SetInt(HINTS_SKIPPED_KEY, 1);
    _timeToContinue = 0;
  }
  // Both conditions must hold: skipping ends the waiting time, but not the wait for PirateList.
  if (Time::UnscaledTime() < _timeToContinue || !PirateList::IsReady()) return;
  if (ILevelScroller* scroller = _backgroundScroller.Get()) {
    // The handlers hold a Ref and look it up when called, so an event raised after this controller
    // is gone does nothing.
    engine::Ref<Game> self(this);
    scroller->OnInitialized.Subscribe([self] {
      if (Game* game = self.Get()) game->OnBackgroundScrollerInitialized();
    });
    scroller->OnIncomingAnimation.Subscribe([self](ILevelAnimation* animation) {
      if (Game* game = self.Get()) game->IncomingAnimation(animation);
    });
  }
  Difficulty::Load();
  // Init() comes after the subscriptions, so an OnInitialized or OnIncomingAnimation raised during
  // the call is not missed, and after Difficulty::Load(), so the table is in place by then.
  if (ILevelScroller* scroller = _backgroundScroller.Get()) scroller->Init();
  _state = STATE::INITIALIZING;
}

// Waits for the flag set by the scroller's OnInitialized, then starts the scroller, sets up the
// display and places the herd at its start position. The loading screen is still up and comes down
// in the next frame's state.
void Game::UpdateInitializing() {
  if (!_backgroundScrollerInitialized) return;
  if (ILevelScroller* scroller = _backgroundScroller.Get()) scroller->Go();
  Initialize();
  if (Player* player = _player.Get()) player->SetPos(kHerdStart);
  StartInvinciblePeriod();
  UpdatePowerUpUI();
  _state = STATE::INITIALIZE_COOLDOWN;
}

// Takes the loading screen and the hints away and lets the scenery move towards the intro. The
// difficulty clock stays stopped until StartPlay, so the approach does not count as play time.
void Game::UpdateInitializeCooldown() {
  if (IGameMenus* menus = _menuManager.Get()) {
    menus->ShowLoading(false);
    menus->ShowIntroMenu(false);
    menus->ShowAnimationMenu();
  }
  if (engine::SceneObject* hints = _hints.Get()) hints->SetActive(false);
  Difficulty::PauseDifficultyTimer(true);
  EnvironmentSettings::Speed = 1;
  _state = STATE::WAITING_FOR_INTRO;
}

// ---- Level animations --------------------------------------------------------------------

void Game::IncomingAnimation(ILevelAnimation* animation) {
  // The latest animation replaces the one before it, and null leaves none. Its two events only
  // raise _startAnimation and _animationDone, which the state handlers pick up later.
  _animation = animation;
  if (!animation) return;
  engine::Ref<Game> self(this);
  animation->OnStart.Subscribe([self](ILevelAnimation* a) {
    if (Game* game = self.Get()) game->OnStartAnimation(a);
  });
  animation->OnDone.Subscribe([self](ILevelAnimation* a) {
    if (Game* game = self.Get()) game->OnAnimationDone(a);
  });
}

// The scenery keeps moving until the animation raises OnStart; the frame that sees the flag starts
// the animation and freezes everything around it.
void Game::UpdateWaitingForIntro() {
  UpdateHerdSize();
  if (!_startAnimation) return;
  _startAnimation = false;
  engine::LogDebug("Start animation");
  if (ILevelAnimation* animation = _animation.Get()) animation->StartAnimation();
  FreezeForAnimation();
  _state = STATE::SHOWING_ANIMATION;
}

// The animation ends by itself or by the skip button; either way StartPlay hands control to the
// player.
void Game::UpdateShowingAnimation() {
  UpdateHerdSize();
  if (!_animationDone && !_skipAnimation) return;
  _animationDone = false;
  if (_skipAnimation) {
    _skipAnimation = false;
    if (ILevelAnimation* animation = _animation.Get()) animation->Skip();
  }
  StartPlay();
  _state = STATE::IDLE;
}

// Used for the intro and for animations met during play. Whatever is stopped here (scenery speed,
// herd, difficulty clock, tap camera) is started again by StartPlay, so a change to one needs its
// counterpart in the other.
void Game::FreezeForAnimation() {
  IGameMenus* menus = _menuManager.Get();
  if (menus) menus->ShowIntroMenu(true);
  Difficulty::PauseDifficultyTimer(true);
  EnvironmentSettings::Speed = 0;
  if (Player* player = _player.Get()) player->StopHerd(true);
  if (menus) {
    menus->ShowTapCamera(false);
    menus->ShowAnimationMenu();
  }
}

// Undoes FreezeForAnimation and gives the herd a fresh invincible period. The loop counts from 1
// because the herd already has its first member: a HerdStartSize() of 3 adds two, and 1 or less
// adds none.
void Game::StartPlay() {
  if (ILevelAnimation* animation = _animation.Get()) {
    animation->StopAnimation();
    animation->SetActive(false);
  }
  EnvironmentSettings::Speed = 1;
  Player* player = _player.Get();
  if (player) {
    player->Go();
    player->StopHerd(false);
  }
  if (IGameMenus* menus = _menuManager.Get()) {
    menus->ShowIntroMenu(false);
    menus->ShowIngameMenu(GameMode);
    menus->ShowTapCamera(true);
  }
  StartInvinciblePeriod();
  // Every animation's end adds the bought start zombies, as each one restarts the herd.
  if (player)
    for (int i = 1; i < Loadout::HerdStartSize(); ++i) player->IncreaseHerd();
  Difficulty::PauseDifficultyTimer(false);
  // Drops a start request that came in while the animation was showing; UpdatePlaying would
  // otherwise freeze the game again in the next frame.
  _startAnimation = false;
  if (engine::SceneObject* label = _herdSizeLabel.Get()) label->SetActive(true);
}

// With _invinciblePeriod at 1 and scene time 42, the herd is mortal from the first UpdateIdle at
// 43 or later. A second call during the period starts it afresh.
void Game::StartInvinciblePeriod() {
  _invincible = true;
  _timeToBeMortal = Time::SceneTime() + _invinciblePeriod;
}

// ---- Play -----------------------------------------------------------------------------------

void Game::UpdatePlaying() {
  // Called each frame of IDLE; UpdateStormingBeach makes no such call, so this controller stops
  // raising the difficulty once the target is reached.
  Difficulty::IncreaseDifficulty();
  UpdateHerdSize();
  if (_startAnimation) {
    _startAnimation = false;
    if (ILevelAnimation* animation = _animation.Get()) animation->StartAnimation();
    FreezeForAnimation();
    _state = STATE::SHOWING_ANIMATION;
    return;
  }
  // With a target of 20, a herd of 19 gets the normal frame work and a herd of 20 starts the last
  // sequence. UpdateHerdSize runs earlier in the frame for this comparison.
  if (_lastHerdSize < LevelManager::TargetHerdSize()) {
    UpdateIdle();
    return;
  }
  // Happens once per scene, since STORMING_BEACH does not go back to IDLE even if the herd shrinks
  // again. The message can therefore be destroyed after its three seconds.
  LevelManager::GoToLastSequence();
  if (engine::SceneObject* message = _herdMaxMessage.Get()) {
    message->SetActive(true);
    engine::Destroy(message, kHerdMaxMessageSeconds);
  }
  SoundManager::PlaySound(kClipTargetReached, false);
  _state = STATE::STORMING_BEACH;
}

void Game::UpdateStormingBeach() {
  UpdateHerdSize();
  if (!LevelManager::CurrentLevelDone()) {
    UpdateIdle();
    return;
  }
  CompleteLevel();
  _state = STATE::SHOWING_LEVEL_COMPLETE;
}

// Order matters: the invincible period is settled first, then a pause request, then the player's
// action. A frame without an action either ends the game or calls Stop() on the player.
void Game::UpdateIdle() {
  if (_invincible && Time::SceneTime() >= _timeToBeMortal) _invincible = false;
  if ((_pause || ControlInput::BackPressed()) && (_state == STATE::IDLE || _state == STATE::STORMING_BEACH)) {
    // Clearing _resume as well keeps an old resume request from ending the pause in its first
    // frame.
    _pause = _resume = false;
    Time::SetTimeScale(0);
    if (IGameMenus* menus = _menuManager.Get()) {
      menus->ShowTapCamera(false);
      menus->ShowPauseMenu();
    }
    // Remembers which of the two playing states to return to, so that pausing on the beach does
    // not lead back to IDLE.
    _pauseReturnState = _state;
    _state = STATE::PAUSED;
    return;
  }
  if (ActionStep()) return;
  if (IsGameOver())
    LoseGame();
  else if (Player* player = _player.Get())
    player->Stop();
}

// A steering area is held, or Up on the keyboard, the d-pad or the left stick; a button in front
// of an area takes the press instead.
bool Game::UpHeld() const {
  if (ControlInput::SteerUpHeld()) return true;
  if (const Orvane::UI::Touch* area = _tapAreaUp.Get()) return area->IsDown();
  // The pointer steers by screen half only when neither area exists. Height 0.5 counts as up and
  // 0.49 as down, so the two halves do not overlap.
  return !_tapAreaDown.Get() && Input::PointerHeld() && Input::PointerPosition().y >= 0.5f;
}

bool Game::DownHeld() const {
  if (ControlInput::SteerDownHeld()) return true;
  if (const Orvane::UI::Touch* area = _tapAreaDown.Get()) return area->IsDown();
  return !_tapAreaUp.Get() && Input::PointerHeld() && Input::PointerPosition().y < 0.5f;
}

// Steering first, then one pending power-up action, then one slot press: the first that
// applies acts and ends the frame's play work.
bool Game::ActionStep() {
  Player* player = _player.Get();
  if (UpHeld()) {
    if (player) player->Push(true);
    return true;
  }
  if (DownHeld()) {
    if (player) player->Push(false);
    return true;
  }
  // Each flag is cleared before its action, so one request acts once. If _boost and _flameOn are
  // both set, the boost acts in this frame and the flame in the next free one; held steering keeps
  // both waiting.
  if (_boost) {
    _boost = false;
    SoundManager::PlaySound(kClipBoost, false);
    if (auto* booster = _booster.Get()) booster->Go();
    return true;
  }
  if (_flameOn) {
    _flameOn = false;
    if (player) player->BurnNext();
    return true;
  }
  if (_increaseHerd) {
    _increaseHerd = false;
    SoundManager::PlaySound(kClipHerdIncrease, false);
    if (player) player->IncreaseHerd();
    return true;
  }
  if (_berserker) {
    _berserker = false;
    SoundManager::PlaySound(kClipBerserker, false);
    if (player) player->DoubleRootSize();
    return true;
  }
  // The lowest slot goes first: with slots 0 and 2 pressed, slot 0 is used now and slot 2 stays
  // marked for a later frame. Checking size() allows for a list shorter than three.
  for (std::size_t slot = 0; slot < _powerUp.size() && slot < 3; ++slot)
    if (_powerUp[slot]) {
      _powerUp[slot] = 0;
      PowerUpManager::UsePowerUp(static_cast<int>(slot));
      return true;
    }
  return false;
}

// Not a pure query: a positive answer also records _deadPlayer. During the invincible period the
// answer is false even for a dead herd.
bool Game::IsGameOver() {
  const Player* player = _player.Get();
  if (_invincible || !player || !player->IsDead()) return false;  // no herd to lose without a player
  _deadPlayer = true;
  return true;
}

// ---- Pause ------------------------------------------------------------------------------------

void Game::UpdatePaused() {
  // One request is handled per frame, resume first. Clearing _pause here keeps a press made during
  // the pause from pausing the game again right after it resumes.
  if (_resume || ControlInput::BackPressed()) {
    _pause = _resume = false;
    Time::SetTimeScale(1);
    if (IGameMenus* menus = _menuManager.Get()) {
      menus->ShowTapCamera(true);
      menus->ShowIngameMenu(GameMode);
    }
    _state = _pauseReturnState;
  } else if (_restart) {
    _restart = false;
    LeaveForMainMenu(true);
  } else if (_mainMenu) {
    _mainMenu = false;
    LeaveForMainMenu(false);
  } else if (_language) {
    _language = false;
    if (IGameMenus* menus = _menuManager.Get()) menus->ShowLanguageMenu();
    _state = STATE::SHOWING_LANGUAGE_MENU;
  }
}

// Goes back to PAUSED and leaves _pauseReturnState and the zero time scale alone, so a later
// resume still finds the right playing state.
void Game::UpdateLanguageMenu() {
  if (!_back && !ControlInput::BackPressed()) return;
  _back = false;
  if (IGameMenus* menus = _menuManager.Get()) menus->ShowPauseMenu();
  _state = STATE::PAUSED;
}

// MainMenuRestart is class-wide, so the choice outlives this scene. The scene itself is loaded in
// the next frame by UpdateLoadingMainMenu, after the loading screen has been asked for.
void Game::LeaveForMainMenu(bool openLoadout) {
  MainMenuRestart = openLoadout;
  if (IGameMenus* menus = _menuManager.Get()) menus->ShowLoading(true);
  _state = STATE::LOADING_MAIN_MENU;
}

void Game::UpdateLoadingMainMenu() {
  // Leaving from the pause menu arrives here with the time scale still at 0, which would carry
  // over into the next scene.
  Time::SetTimeScale(1);
  _state = STATE::LOADING;
  if (engine::Resources::Exists("Scenes/" + kMainMenuScene, ".json")) {
    engine::LoadScene(kMainMenuScene);
    return;
  }
  // Until the main menu exists, leaving for it starts the play scene again.
  engine::LogOnce("Game: no scene \"" + kMainMenuScene + "\" yet; the play scene starts again");
  if (engine::World* world = Object().OwnerWorld()) world->LoadScene(world->SceneName());
}
