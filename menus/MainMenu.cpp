/*
 * Runs the menus before a game as a state machine. The first OnFrame subscribes to the buttons and
 * sub-menus; later frames run the step of the current _state, which consumes request flags such as
 * _start, _back and _cell. A step that changes the screen calls SetView, which switches the scene
 * objects, and sets the matching _state itself, so the two must be kept in agreement. The usual
 * path leads from the main view to the loadout, with a side trip to the skin grid, and then to the
 * loading of the play scene. OnDestroyed undoes the subscriptions.
 */
#include "menus/MainMenu.h"

#include "core/SoundManager.h"
#include "engine/Analytics.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/SystemLocale.h"
#include "engine/UrlOpener.h"
#include "engine/World.h"
#include "game/CoinCatcher.h"
#include "game/GameSettings.h"
#include "game/LevelManager.h"
#include "game/Loadout.h"
#include "game/MoneyBlocks.h"
#include "game/ScoreStore.h"
#include "game/SkinLocker.h"
#include "herd/Player.h"
#include "language/Texts.h"
#include "menus/QuitConfirm.h"
#include "services/AdPostponer.h"
#include "services/Leaderboards.h"
#include "ui/ControlInput.h"

using Orvane::Advertisements::AdPostponer;
using Orvane::UI::Touch;
using Orvane::UI::Menu::LanguageMenu;

void MainMenu::Describe(engine::FieldBuilder<MainMenu>& f) {
  f.Field("_mainMenu", &MainMenu::_mainMenu)
      .Field("_modeMenu", &MainMenu::_modeMenu)
      .Field("_cellMenu", &MainMenu::_cellMenu)
      .Field("_loading", &MainMenu::_loading)
      .Field("_money", &MainMenu::_money)
      .Field("_cellButtons", &MainMenu::_cellButtons)  // index = skin index
      .Field("_goldOffer", &MainMenu::_goldOffer)
      .Field("_logo", &MainMenu::_logo)
      .Field("_poles", &MainMenu::_poles)
      .Field("_startButton", &MainMenu::_startButton)
      .Field("_languageButton", &MainMenu::_languageButton)
      .Field("_moreGamesButton", &MainMenu::_moreGamesButton)
      .Field("_soundToggleButton", &MainMenu::_soundToggleButton)
      .Field("_highScoreButton", &MainMenu::_highScoreButton)
      .Field("_rewardButton", &MainMenu::_rewardButton)
      .Field("_continueButton", &MainMenu::_continueButton)
      .Field("_newGameButton", &MainMenu::_newGameButton)
      .Field("_backButton", &MainMenu::_backButton)
      .Field("_skinBackButton", &MainMenu::_skinBackButton)
      .Field("_optionsButton", &MainMenu::_optionsButton)
      .Field("_soundToggle", &MainMenu::_soundToggle)
      .Field("_loadoutMenu", &MainMenu::_loadoutMenu)
      .Field("_languageMenu", &MainMenu::_languageMenu)
      .Field("_optionsMenu", &MainMenu::_optionsMenu)
      .Field("_rewardedAdID", &MainMenu::_rewardedAdID)          // ads placement of the rewarded video
      .Field("_moreGamesAddress", &MainMenu::_moreGamesAddress)  // http(s) address; the setting wins
      .State("_state", &MainMenu::_state)
      .State("_view", &MainMenu::_view)
      .State("_skin", &MainMenu::_skin)
      .State("_start", &MainMenu::_start)
      .State("_showLanguageMenu", &MainMenu::_showLanguageMenu)
      .State("_showOptions", &MainMenu::_showOptions)
      .State("_back", &MainMenu::_back)
      .State("_skinMenu", &MainMenu::_skinMenu)
      .State("_cell", &MainMenu::_cell)
      .State("_startGame", &MainMenu::_startGame)
      .State("_adDone", &MainMenu::_adDone)
      .State("_reward", &MainMenu::_reward)
      .State("_nextLevel", &MainMenu::_nextLevel)
      .State("_prevLevel", &MainMenu::_prevLevel)
      .State("_removeAds", &MainMenu::_removeAds)
      .State("_biggerHerd", &MainMenu::_biggerHerd)
      .State("_boardFrames", &MainMenu::_boardFrames);
}

// ---- Wiring -----------------------------------------------------------------------------------

void MainMenu::WireUp(engine::Ref<Touch>& ref, void (MainMenu::*handler)(int), bool onDown) {
  Touch* button = ref.Get();
  if (!button) return;
  // The subscription holds a Ref and resolves it on each call, so an event that arrives after the
  // menu is gone does nothing.
  engine::Ref<MainMenu> self(this);
  engine::Event<int>& event = onDown ? button->OnDown : button->OnUp;
  const auto token = event.Subscribe([self, handler](int id) {
    if (MainMenu* menu = self.Get()) (menu->*handler)(id);
  });
  // The undo step resolves the button anew, since it may be destroyed before the menu. It captures
  // onDown along with the token because a token is only of use to the event that issued it.
  engine::Ref<Touch> owner(button);
  _wires.push_back({[owner, onDown, token] {
    if (Touch* b = owner.Get()) (onDown ? b->OnDown : b->OnUp).Unsubscribe(token);
  }});
}

// Like WireUp, but for an event that is a member of another component. The raw pointer to the
// event is valid only while that component lives, so the undo step checks alive before touching
// it. For this to hold, owner must be the component that contains event.
void MainMenu::WireEvent(engine::Component& owner, engine::Event<int>& event, void (MainMenu::*handler)(int)) {
  engine::Ref<MainMenu> self(this);
  const auto token = event.Subscribe([self, handler](int id) {
    if (MainMenu* menu = self.Get()) (menu->*handler)(id);
  });
  engine::Ref<engine::Component> alive(&owner);
  engine::Event<int>* raised = &event;
  _wires.push_back({[alive, raised, token] {
    if (alive.Get()) raised->Unsubscribe(token);
  }});
}

// Must run once only, which the LIMBO state ensures. A second run would subscribe the handlers
// twice and overwrite _blocksToken, so that the first blocks subscription could no longer be
// dropped.
void MainMenu::Init() {
  WireUp(_startButton, &MainMenu::OnStart);
  WireUp(_languageButton, &MainMenu::OnLanguageButton);
  WireUp(_continueButton, &MainMenu::OnContinue);
  WireUp(_newGameButton, &MainMenu::OnNewGame);
  WireUp(_backButton, &MainMenu::OnBack);
  WireUp(_skinBackButton, &MainMenu::OnBack);
  WireUp(_highScoreButton, &MainMenu::OnHighscore);
  WireUp(_moreGamesButton, &MainMenu::OnMoreGames);
  WireUp(_rewardButton, &MainMenu::OnReward);
  WireUp(_optionsButton, &MainMenu::OnOptionsButton);
  // The last argument selects OnDown, so the sound switches on the press and not on the release.
  WireUp(_soundToggleButton, &MainMenu::OnSoundToggle, true);
  if (LoadoutMenu* loadout = _loadoutMenu.Get()) {
    WireEvent(*loadout, loadout->OnBack, &MainMenu::OnBack);
    WireEvent(*loadout, loadout->OnSkin, &MainMenu::OnSkin);
    WireEvent(*loadout, loadout->OnGo, &MainMenu::OnGo);
    WireEvent(*loadout, loadout->OnNextLevel, &MainMenu::OnNextLevel);
    WireEvent(*loadout, loadout->OnPreviousLevel, &MainMenu::OnPrevLevel);
    WireEvent(*loadout, loadout->OnBiggerHerd, &MainMenu::OnBiggerHerd);
    WireEvent(*loadout, loadout->OnRemoveAds, &MainMenu::OnRemoveAds);
  }
  engine::Ref<MainMenu> self(this);
  if (LanguageMenu* language = _languageMenu.Get()) {
    engine::Ref<engine::Component> alive(language);
    // Both events lead to the same handler: choosing a language and going back leave the language
    // view in the same way.
    for (engine::Event<>* event : {&language->OnBack, &language->OnLanguageSelected}) {
      const auto token = event->Subscribe([self] {
        if (MainMenu* menu = self.Get()) menu->OnBack();
      });
      _wires.push_back({[alive, event, token] {
        if (alive.Get()) event->Unsubscribe(token);
      }});
    }
    // Go comes after the subscriptions, so that no event raised from here on is missed.
    // UpdateInitializing then waits until the language menu is ready.
    language->Go();
  }
  if (OptionsMenu* options = _optionsMenu.Get()) {
    WireEvent(*options, options->OnBack, &MainMenu::OnBack);
    WireEvent(*options, options->OnLanguage, &MainMenu::OnLanguageButton);
  }
  for (auto& ref : _cellButtons)
    if (SkinButton* button = ref.Get()) WireEvent(*button, button->OnClick, &MainMenu::OnCell);
  _blocksToken = MoneyBlocks::OnChanged.Subscribe([self](int amount) {
    if (MainMenu* menu = self.Get()) menu->OnBlocksChanged(amount);
  });
}

void MainMenu::OnDestroyed() {
  for (Wire& wire : _wires) wire.unsubscribe();
  _wires.clear();
  // MoneyBlocks::OnChanged is static and outlives this menu, so its subscription has to be dropped
  // by hand. A token of 0 means that Init never ran and there is nothing to drop.
  if (_blocksToken) MoneyBlocks::OnChanged.Unsubscribe(_blocksToken);
  _blocksToken = 0;
}

// ---- Handlers that act at once ------------------------------------------------------------------

void MainMenu::OnSoundToggle(int) {
  if (Orvane::Core::SoundToggle* toggle = _soundToggle.Get()) toggle->Toggle();
}

std::string MainMenu::MoreGamesAddress() const { return engine::Settings::GetString(MORE_GAMES_URL, _moreGamesAddress); }

void MainMenu::OnMoreGames(int) {
  const std::string address = MoreGamesAddress();
  if (address.empty()) {
    engine::LogDebug("MainMenu: no \"more games\" address is configured");
    return;
  }
  engine::OpenAddress(address);  // refuses, with a log line, anything but http(s)
}

void MainMenu::OnHighscore(int) {
  Leaderboards::ShowLeaderboards(true);
  // The board opens between frames in front of everything; the main view's buttons hide behind it
  // so the key or tap that closes it does not also press a button or end the game.
  if (_state == STATE::SHOWING_MAIN_MENU) {
    ShowRoot(_mainMenu, false);
    _boardFrames = 3;
  }
}

void MainMenu::OnBlocksChanged(int) {
  if (Orvane::UI::SpriteNumber* money = _money.Get()) money->SetNumber(MoneyBlocks::Blocks());
}

void MainMenu::AddMoney() { MoneyBlocks::AddBlocks(30000); }

// Only an ad watched to its end pays the reward, but _adDone is set for every result:
// UpdateShowingAd waits for it, and a skipped or failed ad would otherwise leave the menu stuck in
// SHOWING_AD.
void MainMenu::RewardedAdHandler(engine::AdResult result) {
  if (result == engine::AdResult::Finished) {
    MoneyBlocks::AddBlocks(kRewardBlocks);
    CoinCatcher::ThrowCoins(kRewardCoins, {});
  }
  _adDone = true;
}

// ---- The state machine ------------------------------------------------------------------------

void MainMenu::OnFrame() {
  // One step runs per frame. A state set during a step is first acted on in the next frame, after
  // the new view has been set up.
  switch (_state) {
    case STATE::LIMBO:
      Init();
      _state = STATE::INITIALIZING;
      break;
    case STATE::INITIALIZING: UpdateInitializing(); break;
    case STATE::SHOWING_MAIN_MENU: UpdateMainMenu(); break;
    case STATE::SHOWING_MODE_MENU: UpdateModeMenu(); break;
    case STATE::SHOWING_CELL_MENU: UpdateCellMenu(); break;
    case STATE::SHOWING_GOLD_OFFER: UpdateGoldOffer(); break;
    case STATE::LOADING_AD:
      SetView(VIEW::SKIN);
      _state = STATE::SHOWING_CELL_MENU;
      break;
    case STATE::SHOWING_AD: UpdateShowingAd(); break;
    case STATE::LOADING_LEVEL: UpdateLoadingLevel(); break;
    case STATE::SHOWING_LOADOUT_MENU: UpdateLoadoutMenu(); break;
    case STATE::SHOWING_LANGUAGE_MENU: UpdateLanguageMenu(); break;
    case STATE::SHOWING_OPTIONS_MENU: UpdateOptionsMenu(); break;
  }
}

bool MainMenu::BackKey() const { return Orvane::UI::ControlInput::BackPressed(); }

void MainMenu::UpdateInitializing() {
  const LanguageMenu* language = _languageMenu.Get();
  // Tried again each frame until the language menu is ready. If there is none, the start goes on
  // without it, and the null pointer also rules out both language branches below.
  if (language && !language->IsReady()) return;
  if (!language) engine::LogOnce("MainMenu: no language menu; the language view is left out");
  // The handler otherwise runs only when the amount changes, so the first amount has to be put on
  // display by hand.
  OnBlocksChanged(MoneyBlocks::Blocks());
  ShowRoot(_loading, false);
  // The unlocked skins are loaded before the first view is set, because the skin grid and
  // ClickSkin read them.
  SkinLocker::Load();
  // A restart takes precedence over the first-start language question and skips the main view.
  if (Restart) {
    SetView(VIEW::LOADOUT);
    _state = STATE::SHOWING_LOADOUT_MENU;
  } else if (language && Orvane::Language::Texts::LanguageNeverSet() && !engine::SystemLocale::Override().empty()) {
    // A language given on the command line at the first start answers the first-start question.
    Orvane::Language::Texts::SetCurrentLanguage(Orvane::Language::Texts::CurrentLanguage());
    SetView(VIEW::MAIN);
    _state = STATE::SHOWING_MAIN_MENU;
  } else if (language && Orvane::Language::Texts::LanguageNeverSet()) {
    SetView(VIEW::LANGUAGE_FIRST_TIME);
    _state = STATE::SHOWING_LANGUAGE_MENU;
  } else {
    SetView(VIEW::MAIN);
    _state = STATE::SHOWING_MAIN_MENU;
  }
}

// Looks the board up by name on each call. Without a world there is no board, and an object
// already marked destroyed counts as closed even if the search still finds it.
bool MainMenu::BoardShown() {
  const engine::World* world = engine::World::Current();
  const engine::SceneObject* board = world ? world->FindObject("LeaderboardScreen") : nullptr;
  return board && !board->IsDestroyed();
}

void MainMenu::UpdateMainMenu() {
  if (_boardFrames > 0) {  // the best-scores board is opening or open
    if (BoardShown()) _boardFrames = 3;
    // The counter starts at 3 to give the board time to appear. While the board is up, each frame
    // resets it to 3 and lowers it to 2, so the buttons return on the second frame after it
    // closes. If it never appears, the count runs 2, 1, 0 and they return on the third. The return
    // below keeps requests and the back key from being handled meanwhile.
    if (--_boardFrames == 0) ShowRoot(_mainMenu, true);
    return;
  }
  if (_start) {
    _start = false;
    // With a saved score, the start selects MostCurrentLevel, the one level for which
    // UpdateLoadingLevel keeps that score. A score of 0 has nothing to lose, so the highest level
    // is selected instead.
    LevelManager::SetLevel(ScoreStore::SavedScore() <= 0 ? LevelManager::GetHighestLevel() : LevelManager::MostCurrentLevel());
    EnterLoadout();
  } else if (_showLanguageMenu) {
    _showLanguageMenu = false;
    SetView(VIEW::LANGUAGE);
    _state = STATE::SHOWING_LANGUAGE_MENU;
  } else if (_showOptions && _optionsMenu.Get()) {
    _showOptions = false;
    SetView(VIEW::OPTIONS);
    _state = STATE::SHOWING_OPTIONS_MENU;
  } else if (BackKey()) {
    Orvane::UI::Menu::QuitConfirm::Open();  // the game ends only when the player says so again
  }
}

// The level has to be selected before this call: SetView refreshes the loadout at once, and that
// reads LevelManager::CurrentLevel.
void MainMenu::EnterLoadout() {
  SetView(VIEW::LOADOUT);
  Game::GameMode = GAME_MODE::EAT;
  _state = STATE::SHOWING_LOADOUT_MENU;
}

void MainMenu::UpdateModeMenu() {
  if (_continue || _newGame) {
    // If both flags are set, continuing wins. _continue is read here before the next line clears
    // the two together, so the losing request does not linger.
    LevelManager::SetLevel(_continue ? LevelManager::MostCurrentLevel() : LevelManager::GetHighestLevel());
    _continue = _newGame = false;
    EnterLoadout();
  } else if (_back || BackKey()) {
    _back = false;
    SetView(VIEW::MAIN);
    _state = STATE::SHOWING_MAIN_MENU;
  }
}

void MainMenu::UpdateCellMenu() {
  if (_showGoldOffer) {
    _showGoldOffer = false;
    ShowRoot(_goldOffer, true);
    ShowRoot(_cellMenu, false);
    _state = STATE::SHOWING_GOLD_OFFER;
  }
  if (_reward) {
    _reward = false;
    // The button goes away with the press, whether or not an ad is ready. The next SetView with
    // VIEW::SKIN shows it again if one is.
    if (Touch* button = _rewardButton.Get()) button->Object().SetActive(false);
    engine::AdsClient& ads = engine::Ads::Client();
    if (ads.IsReady(_rewardedAdID)) {
      engine::Ref<MainMenu> self(this);
      // Cleared before Show and not after it: should the result arrive during the call, a later
      // reset would wipe it and UpdateShowingAd would wait forever.
      _adDone = false;
      ads.Show(_rewardedAdID, [self](engine::AdResult result) {
        if (MainMenu* menu = self.Get()) menu->RewardedAdHandler(result);
      });
      // The ad plays in front of the grid: the key and taps that skip it must not reach the menu.
      _state = STATE::SHOWING_AD;
    }
    return;
  }
  if (_cell) {
    _cell = false;
    ClickSkin(_skin);
  } else if (_back || BackKey()) {
    _back = false;
    SetView(VIEW::LOADOUT);
    _state = STATE::SHOWING_LOADOUT_MENU;
  }
}

// A click on a locked skin buys it and stays in the grid; it takes another click on the now
// unlocked skin to choose it and return to the loadout.
void MainMenu::ClickSkin(int index) {
  const auto& skins = SkinLocker::Skins.Skins;
  if (index < 0 || index >= static_cast<int>(skins.size())) return;
  const SkinData& entry = skins[static_cast<std::size_t>(index)];
  // An entry with skin value -1 can be neither bought nor chosen.
  if (entry.Skin == -1) return;
  const auto i = static_cast<std::size_t>(index);
  // The unlocked flags can be fewer than the skins. With 5 flags and 8 skins, a click on index 6
  // extends the list to 8, the new ones locked, so that the accesses below stay in range.
  if (i >= SkinLocker::Unlocked.size()) SkinLocker::Unlocked.resize(skins.size(), false);
  if (!SkinLocker::Unlocked[i]) {
    // The payment comes first: if it is refused, the skin stays locked, and nothing is recorded or
    // saved.
    if (!MoneyBlocks::SpendBlocks(entry.Cost)) return;
    engine::Analytics::CustomEvent("buy.skin." + std::to_string(index), {{"", 0}});
    SkinLocker::Unlocked[i] = true;
    SkinLocker::Save();
    // The grid stays open after a purchase, so this one button is updated directly; SetView would
    // do so only when the grid is next entered.
    if (i < _cellButtons.size())
      if (SkinButton* button = _cellButtons[i].Get()) button->SetMode(false, entry.Cost, entry.Skin == Loadout::Skin());
    Orvane::Core::SoundManager::PlaySound(kClipBought, false);
    return;
  }
  Player::CellType = Player::CELL_TYPE::STANDARD;
  GameSettings::StartMass().Set(100);
  Player::Shape = entry.Shape;
  // The skin is stored before SetView, whose refresh of the loadout picks the picture by
  // Loadout::Skin.
  Loadout::SetSkin(entry.Skin);
  SetView(VIEW::LOADOUT);
  _state = STATE::SHOWING_LOADOUT_MENU;
}

void MainMenu::UpdateGoldOffer() {
  if (_no) {
    _no = false;
    ShowRoot(_goldOffer, false);
    SetView(VIEW::SKIN);
    _state = STATE::SHOWING_CELL_MENU;
  } else if (_yes) {
    _yes = false;
    ShowRoot(_goldOffer, false);
    _adDone = false;
    _state = STATE::LOADING_AD;
  }
}

void MainMenu::UpdateShowingAd() {
  // The menu stands still until RewardedAdHandler reports a result. The back key is not read here
  // either, so a key that closes the ad does not also leave the grid.
  if (!_adDone) return;
  _adDone = false;
  _cell = _back = _reward = _showGoldOffer = false;  // presses made while the ad covered the grid
  SetView(VIEW::SKIN);
  _state = STATE::SHOWING_CELL_MENU;
}

void MainMenu::UpdateLoadingLevel() {
  // A saved score is kept only for the level it goes with. The comparison has to come before
  // SaveCurrentLevel, which records the selected level.
  if (LevelManager::MostCurrentLevel() != LevelManager::CurrentLevel()) ScoreStore::SetSavedScore(0);
  LevelManager::SaveCurrentLevel();
  // The loading view was set in the previous frame's step, so it has had a chance to be drawn
  // before the scene is replaced.
  engine::LoadScene(kPlayScene);
}

void MainMenu::UpdateLoadoutMenu() {
  LoadoutMenu* loadout = _loadoutMenu.Get();
  auto refresh = [loadout] {
    if (loadout) loadout->Refresh();
  };
  // At most one request is handled per frame, in this order; the others keep their flags. Going
  // back comes first and starting the game last, so a purchase requested in the same frame as the
  // start is made before the level loads.
  if (_back || BackKey()) {
    _back = false;
    SetView(VIEW::MAIN);
    _state = STATE::SHOWING_MAIN_MENU;
  } else if (_skinMenu) {
    _skinMenu = false;
    SetView(VIEW::SKIN);
    _state = STATE::SHOWING_CELL_MENU;
  } else if (_nextLevel) {
    _nextLevel = false;
    LevelManager::SelectNextLevel();
    refresh();
  } else if (_prevLevel) {
    _prevLevel = false;
    LevelManager::SelectPreviousLevel();
    refresh();
  } else if (_biggerHerd) {
    _biggerHerd = false;
    if (Loadout::HerdStartSize() <= 2 && MoneyBlocks::SpendBlocks(LoadoutMenu::kBiggerHerdCost)) {
      engine::Analytics::CustomEvent("bigger.herd", {{"", 0}});
      Loadout::SetHerdStartSize(kBiggerHerdSize);
      refresh();
    }
  } else if (_removeAds) {
    _removeAds = false;
    // SpendBlocks is reached only when no ad-free window is running, so a press during the window
    // costs nothing and does not extend it.
    if (AdPostponer::Postponed().count() <= 0 && MoneyBlocks::SpendBlocks(LoadoutMenu::kRemoveAdsCost)) {
      AdPostponer::Postpone(kAdFreeHours);  // records "postpone.ads"
      engine::Settings::SaveSoon();
      refresh();
    }
  } else if (_startGame) {
    _startGame = false;
    SetView(VIEW::LOADING);
    _state = STATE::LOADING_LEVEL;
  }
}

void MainMenu::UpdateLanguageMenu() {
  // The back key is deliberately absent here: LanguageMenu reads it and ignores it in the view
  // without a back button. Reading it here as well would let the player leave the first-start
  // question unanswered.
  if (!_back) return;
  _back = false;
  if (LanguageMenu* language = _languageMenu.Get()) language->Show(false);
  SetView(VIEW::MAIN);
  _state = STATE::SHOWING_MAIN_MENU;
}

void MainMenu::UpdateOptionsMenu() {
  if (_showLanguageMenu) {
    _showLanguageMenu = false;
    // The language view always returns to the main view, even when it was opened from the options.
    SetView(VIEW::LANGUAGE);
    _state = STATE::SHOWING_LANGUAGE_MENU;
    return;
  }
  if (!_back && !BackKey()) return;
  _back = false;
  SetView(VIEW::MAIN);
  _state = STATE::SHOWING_MAIN_MENU;
}

// ---- Views ------------------------------------------------------------------------------------

void MainMenu::ShowRoot(engine::Ref<engine::SceneObject>& root, bool show) {
  if (engine::SceneObject* o = root.Get()) o->SetActive(show);
}

// Changes what is visible and clears _back, but leaves _state to the caller. Parts that are not
// set in the scene are passed over.
void MainMenu::SetView(VIEW view) {
  _view = view;
  _back = false;  // a back request belongs to the view it was made in
  engine::SceneObject* loadoutRoot = _loadoutMenu.Get() ? &_loadoutMenu.Get()->Object() : nullptr;
  engine::SceneObject* optionsRoot = _optionsMenu.Get() ? &_optionsMenu.Get()->Object() : nullptr;
  auto roots = [&](bool main, bool mode, bool cell, bool loadout) {
    ShowRoot(_mainMenu, main);
    ShowRoot(_modeMenu, mode);
    ShowRoot(_cellMenu, cell);
    if (loadoutRoot) loadoutRoot->SetActive(loadout);
    // Each use of this helper hides the options, so the OPTIONS case has to switch them on after
    // calling it.
    if (optionsRoot) optionsRoot->SetActive(false);
  };
  switch (view) {
    case VIEW::MAIN:
      roots(true, false, false, false);
      ShowRoot(_logo, true);
      ShowRoot(_poles, true);
      // MORE GAMES is there only when it has somewhere to go.
      if (Touch* button = _moreGamesButton.Get()) button->Object().SetActive(!MoreGamesAddress().empty());
      break;
    case VIEW::MODE:
      roots(false, true, false, false);
      ShowRoot(_logo, true);
      ShowRoot(_poles, true);
      // Level 0 is the first level, so there is something to continue only from level 1 on.
      if (Touch* button = _continueButton.Get()) button->Object().SetActive(LevelManager::MostCurrentLevel() > 0);
      break;
    case VIEW::SKIN: {
      roots(false, false, true, false);
      ShowRoot(_logo, false);
      ShowRoot(_poles, true);
      if (Touch* button = _rewardButton.Get()) button->Object().SetActive(engine::Ads::Client().IsReady(_rewardedAdID));
      const auto& skins = SkinLocker::Skins.Skins;
      // Button and skin pair up by index, and the shorter list sets the limit: 10 buttons with 8
      // skins leave the last two untouched. A skin without an unlocked flag is shown as locked.
      for (std::size_t i = 0; i < _cellButtons.size() && i < skins.size(); ++i)
        if (SkinButton* button = _cellButtons[i].Get())
          button->SetMode(!(i < SkinLocker::Unlocked.size() && SkinLocker::Unlocked[i]), skins[i].Cost,
                          skins[i].Skin == Loadout::Skin());
      break;
    }
    case VIEW::LOADOUT:
      roots(false, false, false, true);
      ShowRoot(_logo, true);
      ShowRoot(_poles, false);
      if (LoadoutMenu* loadout = _loadoutMenu.Get()) loadout->Refresh();
      break;
    case VIEW::LOADING:
      roots(false, false, false, false);
      ShowRoot(_logo, false);
      ShowRoot(_poles, false);
      ShowRoot(_loading, true);
      break;
    case VIEW::LANGUAGE:
    case VIEW::LANGUAGE_FIRST_TIME:
      ShowRoot(_mainMenu, false);
      ShowRoot(_poles, false);
      // One view at a time: the options view, when it opened this one, goes too.
      if (optionsRoot) optionsRoot->SetActive(false);
      if (LanguageMenu* language = _languageMenu.Get())
        language->Show(true, view == VIEW::LANGUAGE ? LanguageMenu::VIEW::DEFAULT : LanguageMenu::VIEW::NO_BACK_BUTTON);
      break;
    case VIEW::OPTIONS:
      roots(false, false, false, false);
      ShowRoot(_logo, true);
      ShowRoot(_poles, false);
      if (optionsRoot) optionsRoot->SetActive(true);
      if (OptionsMenu* options = _optionsMenu.Get()) options->Refresh();
      break;
  }
}
