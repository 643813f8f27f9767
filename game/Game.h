#pragma once
// The controller of one game in the play scene: loads the skin's animations, shows the hints
// while the world loads, starts the level, hands control to the player, watches for the target
// size, the end of the level and the herd's death, shows the level-complete and game-over
// screens, plays ads, and leaves for the main menu or reloads the scene for the next level.
// Requests from menus, buttons, ads and animations only set flags; the per-frame state machine
// consumes each flag in the state that expects it. It also drives the heads-up display, turns
// the steering input into pushes and paid power-ups into actions on the herd.
#include <string>
#include <vector>

#include "core/CooldownTimer.h"
#include "engine/AdsClient.h"
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameMode.h"
#include "game/IGameMenus.h"
#include "world/ILevelAnimation.h"
#include "game/ILevelScroller.h"
#include "game/PowerUpManager.h"
#include "ui/SpriteNumber.h"
#include "ui/Touch.h"

class Player;

class Game : public engine::Component {
 public:
  // clang-format off
  enum class STATE {
    LIMBO = 0, INITIALIZING = 1, INITIALIZE_COOLDOWN = 2, WAITING_FOR_INTRO = 3, SHOWING_ANIMATION = 4,
    IDLE = 5, PAUSED = 6, LOADING_MAIN_MENU = 7, LOADING = 8, LOADING_AD = 9, SHOWING_AD = 10,
    SHOWING_GAME_OVER = 11, SHOWING_OUTTRO = 12, STORMING_BEACH = 13, SHOWING_LEVEL_COMPLETE = 14,
    PRE_LOADING_NEXT_LEVEL = 15, LOADING_NEXT_LEVEL = 16, LOADING_SPRITES = 17, LOADING_REWARDED_AD = 18,
    SHOWING_REWARDED_AD = 19, SHOWING_HINTS = 20, SHOWING_LANGUAGE_MENU = 21
  };
  // clang-format on
  static constexpr int kRewardBlocks = 500;
  static constexpr int kHintedLevels = 3;  // levels whose loading screen holds the hints
  static inline const std::string HINTS_SKIPPED_KEY = "BTD_HINTS_SKIPPED";
  static bool HintsWanted();
  static constexpr int kRewardCoins = 10;
  static inline const std::string kMainMenuScene = "MainMenu";

  static void Describe(engine::FieldBuilder<Game>& f);

  // The mode of the current game; the main menu sets it when it starts a game.
  static inline GAME_MODE GameMode = GAME_MODE::EAT;
  // Asks the main menu to open on its loadout screen.
  static inline bool MainMenuRestart = false;

  // Request handlers: each only sets its flag.
  void OnPause() { _pause = true; }
  void OnResume() { _resume = true; }
  void OnRestart() { _restart = true; }
  void OnMainMenu(int /*buttonId*/) { _mainMenu = true; }
  void OnLanguage() { _language = true; }
  void OnBack() { _back = true; }
  void OnNextLevel(int /*buttonId*/) { _nextLevel = true; }
  void OnSkinMenu(int /*buttonId*/) { _newSkin = true; }
  void OnReward(int /*buttonId*/) { _reward = true; }
  void OnSkipIntro(int /*buttonId*/) { _skipAnimation = true; }
  void OnPowerUp(int buttonId);
  void IncomingAnimation(ILevelAnimation* animation);
  void OnStartAnimation(ILevelAnimation* /*animation*/) { _startAnimation = true; }
  void OnAnimationDone(ILevelAnimation* /*animation*/) { _animationDone = true; }
  void OnBackgroundScrollerInitialized() { _backgroundScrollerInitialized = true; }
  void AdDoneHandler(engine::AdResult /*result*/) { _adDone = true; }
  void RewardedAdHandler(engine::AdResult result);
  // Debug operations: the pending power-up actions without paying.
  void BoostTest() { _boost = true; }
  void BurnTest() { _flameOn = true; }
  void HerdTest() { _increaseHerd = true; }
  void BerserkerTest() { _berserker = true; }

  bool IsGameOver();
  STATE State() const { return _state; }
  // A steering area or key is held now.
  bool UpHeld() const;
  bool DownHeld() const;
  // A steering area or key is held now.

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void OnAppPause(bool paused) override;

 private:
  // States.
  void UpdateLimbo();
  void UpdateLoadingSprites();
  void UpdateShowingHints();
  void UpdateInitializing();
  void UpdateInitializeCooldown();
  void UpdateWaitingForIntro();
  void UpdateShowingAnimation();
  void UpdatePlaying();
  void UpdateStormingBeach();
  void UpdateLevelComplete();
  void UpdateLoadingRewardedAd();
  void UpdateShowingRewardedAd();
  void UpdatePreLoadingNextLevel();
  void UpdatePaused();
  void UpdateLanguageMenu();
  void UpdateLoadingMainMenu();
  void UpdateLoadingAd();
  void UpdateShowingAd();
  void UpdateGameOver();

  // Routines shared by several states.
  void UpdateIdle();
  bool ActionStep();
  void FreezeForAnimation();
  void StartPlay();
  void CompleteLevel();
  void LoseGame();
  void StartInvinciblePeriod();
  void LeaveForMainMenu(bool openLoadout);

  // Display and controls.
  void Initialize();
  void UpdateHerdSize();
  void UpdatePowerUpUI();
  void OnBlocksChanged(int blocks);
  void PowerUpUsed(PowerUpManager::POWER_UP powerUp);
  void OnBoost();
  void OnRevert();
  void ShowLevelNumber();
  void Unsubscribe();

  STATE _state = STATE::LIMBO;
  STATE _pauseReturnState = STATE::LIMBO;
  std::string _rewardedAdID = "rewardedVideo";
  std::string _adID = "video";
  float _loadDelay = 3;         // seconds of real time the hints stay at least
  float _invinciblePeriod = 1;  // seconds
  float _adDelay = 3;           // seconds of scene time before the interstitial
  bool _invincible = false;
  float _timeToBeMortal = 0;  // scene time
  float _timeToContinue = 0;  // unscaled time (hints) or scene time (before the ad)
  int _lastHerdSize = -1;
  engine::Ref<ILevelAnimation> _animation;
  bool _startAnimation = false;
  bool _animationDone = false;
  bool _skipAnimation = false;
  bool _backgroundScrollerInitialized = false;
  bool _deadPlayer = false;
  bool _adDone = false;
  bool _pause = false, _resume = false, _restart = false, _mainMenu = false, _newSkin = false;
  bool _language = false, _back = false, _nextLevel = false, _reward = false;

  engine::Ref<Player> _player;
  engine::Ref<IGameMenus> _menuManager;
  engine::Ref<ILevelScroller> _backgroundScroller;
  engine::Ref<engine::SceneObject> _hints;
  engine::Ref<engine::SceneObject> _herdMaxMessage;
  engine::Ref<engine::SceneObject> _herdSizeLabel;
  engine::Ref<Orvane::UI::SpriteNumber> _currentLevel;
  engine::Ref<engine::SceneObject> _rewardButton;  // may be absent
  engine::Ref<engine::SceneObject> _musicLoop;     // may be absent

  // Display and controls.
  engine::Ref<Orvane::UI::SpriteNumber> _herdSizeValue;
  engine::Ref<Orvane::UI::SpriteNumber> _herdSizeTotal;
  engine::Ref<Orvane::UI::SpriteNumber> _money;
  // The two steering areas; without them a held pointer steers by the half of the screen it is in.
  engine::Ref<Orvane::UI::Touch> _tapAreaUp, _tapAreaDown;
  std::vector<engine::Ref<engine::SceneObject>> _powerUpButton;  // slot i
  std::vector<engine::Ref<Orvane::UI::SpriteNumber>> _powerUpCost;
  std::vector<engine::Ref<engine::SpriteRenderer>> _powerUpSprite;
  std::vector<int> _powerUp;  // 1: the slot button was released
  bool _boost = false, _flameOn = false, _increaseHerd = false, _berserker = false;
  engine::Ref<Orvane::Core::CooldownTimer> _booster;

  // Subscriptions to events that outlive this controller, removed when it goes.
  struct Tokens {
    engine::Event<int>::Token blocks = 0;
    engine::Event<PowerUpManager::POWER_UP>::Token used = 0;
    engine::Event<>::Token changed = 0;
  } _tokens;
  bool _initialized = false;
};

BT_ENUM_NAMES(Game::STATE, "LIMBO", "INITIALIZING", "INITIALIZE_COOLDOWN", "WAITING_FOR_INTRO", "SHOWING_ANIMATION",
              "IDLE", "PAUSED", "LOADING_MAIN_MENU", "LOADING", "LOADING_AD", "SHOWING_AD", "SHOWING_GAME_OVER",
              "SHOWING_OUTTRO", "STORMING_BEACH", "SHOWING_LEVEL_COMPLETE", "PRE_LOADING_NEXT_LEVEL",
              "LOADING_NEXT_LEVEL", "LOADING_SPRITES", "LOADING_REWARDED_AD", "SHOWING_REWARDED_AD", "SHOWING_HINTS",
              "SHOWING_LANGUAGE_MENU");
