#pragma once
// The menu scene's controller: a frame-driven state machine over its views (main, skin grid,
// loadout, loading, language, options), fed by flags that the button handlers set. It buys
// skins and the loadout's extras with blocks, shows the rewarded ad, asks for the language at
// the first start and finally loads the play scene.
#include <functional>
#include <string>
#include <vector>

#include "core/SoundToggle.h"
#include "engine/AdsClient.h"
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "game/Game.h"
#include "menus/LanguageMenu.h"
#include "menus/LoadoutMenu.h"
#include "menus/OptionsMenu.h"
#include "menus/SkinButton.h"
#include "ui/SpriteNumber.h"
#include "ui/Touch.h"

class MainMenu : public engine::Component {
 public:
  // clang-format off
  enum class STATE {
    LIMBO = 0, INITIALIZING = 1, SHOWING_MAIN_MENU = 2, SHOWING_MODE_MENU = 3, SHOWING_CELL_MENU = 4,
    SHOWING_GOLD_OFFER = 5, LOADING_AD = 6, SHOWING_AD = 7, LOADING_LEVEL = 8, SHOWING_LOADOUT_MENU = 9,
    SHOWING_LANGUAGE_MENU = 10, SHOWING_OPTIONS_MENU = 11
  };
  enum class VIEW { MAIN = 0, MODE = 1, SKIN = 2, LOADOUT = 3, LOADING = 4, LANGUAGE = 5, LANGUAGE_FIRST_TIME = 6,
                    OPTIONS = 7 };
  // clang-format on
  enum class CELL_TYPE { STANDARD = 0, FAST = 1, DOUBLE_MASS = 2, SPIKED = 3 };

  static constexpr int kBiggerHerdSize = 3;
  static constexpr int kAdFreeHours = 12;
  static constexpr int kRewardBlocks = 500;
  static constexpr int kRewardCoins = 10;
  static constexpr int kClipBought = 1;
  static inline const std::string kPlayScene = "piratebay";
  // The settings key of the "more games" address (http or https only).
  static inline const std::string MORE_GAMES_URL = "BTD_MORE_GAMES_URL";
  // Set by the play scene's controller before it comes back: true opens the loadout view.
  static inline bool& Restart = Game::MainMenuRestart;

  static void Describe(engine::FieldBuilder<MainMenu>& f);

  // Button handlers: each sets its flag unless said otherwise.
  void OnStart(int = 0) { _start = true; }
  void OnLanguageButton(int = 0) { _showLanguageMenu = true; }
  void OnOptionsButton(int = 0) { _showOptions = true; }
  void OnContinue(int = 0) { _continue = true; }
  void OnNewGame(int = 0) { _newGame = true; }
  void OnBack(int = 0) { _back = true; }
  void OnSkin(int = 0) { _skinMenu = true; }
  void OnCell(int skin) {
    _skin = skin;
    _cell = true;
  }
  void OnGo(int = 0) { _startGame = true; }
  void OnNextLevel(int = 0) { _nextLevel = true; }
  void OnPrevLevel(int = 0) { _prevLevel = true; }
  void OnBiggerHerd(int = 0) { _biggerHerd = true; }
  void OnRemoveAds(int = 0) { _removeAds = true; }
  void OnReward(int = 0) { _reward = true; }
  void OnYes() { _yes = true; }
  void OnNo() { _no = true; }
  void ShowOffer() { _showGoldOffer = true; }
  void AdDoneHandler(bool /*success*/) { _adDone = true; }
  // Handlers that act at once.
  void OnSoundToggle(int = 0);
  void OnMoreGames(int = 0);
  std::string MoreGamesAddress() const;
  void OnHighscore(int = 0);
  void OnBlocksChanged(int amount);
  void RewardedAdHandler(engine::AdResult result);
  static void AddMoney();

  STATE State() const { return _state; }

  void OnFrame() override;
  void OnDestroyed() override;

 private:
  struct Wire {
    std::function<void()> unsubscribe;  // safe when the source is gone
  };
  void Init();
  void UpdateInitializing();
  void UpdateMainMenu();
  void UpdateModeMenu();
  void UpdateCellMenu();
  void UpdateGoldOffer();
  void UpdateShowingAd();
  void UpdateLoadingLevel();
  void UpdateLoadoutMenu();
  void UpdateLanguageMenu();
  void UpdateOptionsMenu();
  void ClickSkin(int index);
  void EnterLoadout();
  void SetView(VIEW view);
  void ShowRoot(engine::Ref<engine::SceneObject>& root, bool show);
  bool BoardShown();
  bool BackKey() const;
  void WireUp(engine::Ref<Orvane::UI::Touch>& button, void (MainMenu::*handler)(int), bool onDown = false);
  void WireEvent(engine::Component& owner, engine::Event<int>& event, void (MainMenu::*handler)(int));

  // Views and decoration.
  engine::Ref<engine::SceneObject> _mainMenu, _modeMenu, _cellMenu, _loading, _goldOffer, _logo, _poles;
  engine::Ref<Orvane::UI::SpriteNumber> _money;
  std::vector<engine::Ref<SkinButton>> _cellButtons;  // index = skin index
  // Buttons; the more-games, reward, options and mode-view buttons may be absent.
  engine::Ref<Orvane::UI::Touch> _startButton, _languageButton, _moreGamesButton, _soundToggleButton,
      _highScoreButton, _rewardButton, _continueButton, _newGameButton, _backButton, _skinBackButton, _optionsButton;
  engine::Ref<Orvane::Core::SoundToggle> _soundToggle;
  engine::Ref<LoadoutMenu> _loadoutMenu;
  engine::Ref<Orvane::UI::Menu::LanguageMenu> _languageMenu;
  engine::Ref<OptionsMenu> _optionsMenu;
  std::string _rewardedAdID = "rewardedVideo";
  std::string _moreGamesAddress;  // used when the settings store has none

  // Requests.
  bool _start = false, _showLanguageMenu = false, _showOptions = false, _continue = false, _newGame = false,
       _back = false, _skinMenu = false, _cell = false, _showGoldOffer = false, _startGame = false, _no = false,
       _yes = false, _adDone = false, _reward = false, _nextLevel = false, _prevLevel = false, _removeAds = false,
       _biggerHerd = false;
  STATE _state = STATE::LIMBO;
  VIEW _view = VIEW::MAIN;
  int _skin = 0;
  int _boardFrames = 0;  // frames the main view's buttons stay hidden behind the best-scores board

  std::vector<Wire> _wires;
  engine::Event<int>::Token _blocksToken = 0;
};

BT_ENUM_NAMES(MainMenu::STATE, "LIMBO", "INITIALIZING", "SHOWING_MAIN_MENU", "SHOWING_MODE_MENU", "SHOWING_CELL_MENU",
              "SHOWING_GOLD_OFFER", "LOADING_AD", "SHOWING_AD", "LOADING_LEVEL", "SHOWING_LOADOUT_MENU",
              "SHOWING_LANGUAGE_MENU", "SHOWING_OPTIONS_MENU");
BT_ENUM_NAMES(MainMenu::VIEW, "MAIN", "MODE", "SKIN", "LOADOUT", "LOADING", "LANGUAGE", "LANGUAGE_FIRST_TIME", "OPTIONS");
