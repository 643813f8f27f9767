/*
 * Presents the in-game screens as one interface: button presses and sub-menu events come in, and
 * are raised again as the IGameMenus events that the game listens to. OnCreate hands out the
 * camera, wires the events and then starts the language menu. The Show methods switch screens by
 * activating their objects, and each touches only the screens it names, so the rest keep their
 * state. Keyboard and gamepad shortcuts raise the same events as the buttons.
 */
#include "menus/MenuManager.h"

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "ui/AlignToCamera.h"

namespace Orvane::UI::Menu {

using engine::Input;
using engine::Key;

void MenuManager::Describe(engine::FieldBuilder<MenuManager>& f) {
  f.Field("_gameMenu", &MenuManager::_gameMenu)
      .Field("_pauseMenu", &MenuManager::_pauseMenu)
      .Field("_gameOverMenu", &MenuManager::_gameOverMenu)
      .Field("_languageMenu", &MenuManager::_languageMenu)
      .Field("_loading", &MenuManager::_loading)
      .Field("_introMenu", &MenuManager::_introMenu)
      .Field("_endLevelMenu", &MenuManager::_endLevelMenu)
      .Field("_tap", &MenuManager::_tap)
      .Field("_hud", &MenuManager::_hud)
      .Field("AlignCamera", &MenuManager::AlignCamera)
      .Field("_nextLevelButton", &MenuManager::_nextLevelButton)
      .Field("_endMainMenuButton", &MenuManager::_endMainMenuButton)
      .Field("_newSkinButton", &MenuManager::_newSkinButton)
      .Field("_rewardButton", &MenuManager::_rewardButton)
      .Field("_skipButton", &MenuManager::_skipButton)
      .Field("_powerUpButtons", &MenuManager::_powerUpButtons);
}

void MenuManager::SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

void MenuManager::OnCreate() {
  // The camera is handed out before Go, so the language menu already has it when its
  // initialisation begins.
  HandCamera();
  Wire();
  if (LanguageMenu* language = _languageMenu.Get()) language->Go();
}

// Releases the button hooks. Handlers subscribed directly to the sub-menus hold a Ref to the
// manager and do nothing once it is gone.
void MenuManager::OnDestroyed() { _hooks.Clear(); }

// Every screen-aligned object of the screens without a camera of its own gets AlignCamera.
void MenuManager::HandCamera() {
  if (!AlignCamera.Get()) return;
  std::vector<engine::SceneObject*> roots;
  for (const engine::Ref<engine::SceneObject>* o : {&_loading, &_introMenu, &_endLevelMenu, &_tap, &_hud})
    if (o->Get()) roots.push_back(o->Get());
  if (_gameMenu.Get()) roots.push_back(&_gameMenu.Get()->Object());
  if (_pauseMenu.Get()) roots.push_back(&_pauseMenu.Get()->Object());
  if (_gameOverMenu.Get()) roots.push_back(&_gameOverMenu.Get()->Object());
  if (LanguageMenu* language = _languageMenu.Get()) {
    roots.push_back(&language->Object());
    // A camera set on the language menu itself takes precedence.
    if (!language->AlignCamera.Get()) language->AlignCamera = AlignCamera;
  }
  for (engine::SceneObject* root : roots) {
    std::vector<AlignToCamera*> aligned = root->GetComponentsInChildren<AlignToCamera>(true);
    // The root's own component is added to those found below it. Should one be listed twice, the
    // second pass finds its camera set and skips it.
    if (AlignToCamera* own = root->GetComponent<AlignToCamera>()) aligned.push_back(own);
    for (AlignToCamera* align : aligned) {
      // A camera assigned beforehand is kept, so single objects can use a different one.
      if (align->AlignCamera.Get()) continue;
      align->AlignCamera = AlignCamera;
      align->Align();
    }
  }
}

void MenuManager::Wire() {
  engine::Ref<MenuManager> self(this);
  // Builds a handler that raises the given event on this manager. The event is named by a member
  // pointer and looked up through the Ref at call time, so nothing is raised after the manager is
  // gone.
  auto forward = [self](engine::Event<> IGameMenus::*event) {
    return [self, event] {
      if (MenuManager* m = self.Get(); m && (m->*event).HasSubscribers()) (m->*event).Raise();
    };
  };
  auto mainMenu = [self] {
    // The sub-menus' main menu events carry no id, so 0 is passed on; the end-of-level button
    // below passes its own.
    if (MenuManager* m = self.Get(); m && m->OnMainMenu.HasSubscribers()) m->OnMainMenu.Raise(0);
  };
  if (IngameMenu* menu = _gameMenu.Get()) menu->OnPause.Subscribe(forward(&IGameMenus::OnPause));
  if (PauseMenu* menu = _pauseMenu.Get()) {
    menu->OnResume.Subscribe(forward(&IGameMenus::OnResume));
    menu->OnRestart.Subscribe(forward(&IGameMenus::OnRestart));
    menu->OnMainMenu.Subscribe(mainMenu);
    menu->OnLanguage.Subscribe(forward(&IGameMenus::OnLanguage));
  }
  if (GameOverMenu* menu = _gameOverMenu.Get()) {
    menu->OnRestart.Subscribe(forward(&IGameMenus::OnRestart));
    menu->OnMainMenu.Subscribe(mainMenu);
  }
  if (LanguageMenu* menu = _languageMenu.Get()) {
    // Leaving the language menu without a choice is reported as OnLanguageSelected too, so the
    // game gets the same signal however the menu closes.
    menu->OnBack.Subscribe(forward(&IGameMenus::OnLanguageSelected));
    menu->OnLanguageSelected.Subscribe(forward(&IGameMenus::OnLanguageSelected));
  }
  // The counterpart of forward for events that carry a button id, which is passed through
  // unchanged.
  auto pass = [self](engine::Event<int> IGameMenus::*event) {
    return [self, event](int id) {
      if (MenuManager* m = self.Get(); m && (m->*event).HasSubscribers()) (m->*event).Raise(id);
    };
  };
  _hooks.OnUp(_nextLevelButton, pass(&IGameMenus::OnNextLevel));
  _hooks.OnUp(_endMainMenuButton, [self](int id) {
    if (MenuManager* m = self.Get(); m && m->OnMainMenu.HasSubscribers()) m->OnMainMenu.Raise(id);
  });
  _hooks.OnUp(_newSkinButton, pass(&IGameMenus::OnNewSkin));
  _hooks.OnUp(_rewardButton, pass(&IGameMenus::OnReward));
  _hooks.OnUp(_skipButton, pass(&IGameMenus::OnSkip));
  for (const auto& slot : _powerUpButtons) _hooks.OnUp(slot, pass(&IGameMenus::OnPowerUpSlot));
}

// Shortcuts: Space skips a level animation; while playing, P or the gamepad's Start pauses
// and 1 to 3 use the power-up slots.
void MenuManager::OnFrame() {
  const engine::SceneObject* intro = _introMenu.Get();
  // Tested before the in-game bar, so skipping works while the bar is hidden.
  if (intro && intro->ActiveSelf() && Input::KeyPressed(Key::Space) && OnSkip.HasSubscribers()) OnSkip.Raise(0);
  const IngameMenu* bar = _gameMenu.Get();
  const engine::SceneObject* tap = _tap.Get();
  // The remaining shortcuts need a visible bar. A tap object that exists but is inactive also
  // blocks them, while a scene without one does not.
  if (!bar || !bar->Shown() || (tap && !tap->ActiveSelf())) return;
  if ((Input::KeyPressed(Key::P) || Input::PadPressed(engine::PadButton::Start)) && OnPause.HasSubscribers())
    OnPause.Raise();
  const Key slots[] = {Key::Num1, Key::Num2, Key::Num3};
  // Keys 1, 2 and 3 raise slots 0, 1 and 2.
  for (int i = 0; i < 3; ++i)
    if (Input::KeyPressed(slots[i]) && OnPowerUpSlot.HasSubscribers()) OnPowerUpSlot.Raise(i);
}

void MenuManager::ShowTapCamera(bool show) { SetActive(_tap, show); }

void MenuManager::ShowIntroMenu(bool show) { SetActive(_introMenu, show); }

void MenuManager::ShowEndLevelMenu(bool show) {
  // The bar is hidden for either value of show, so closing this menu does not bring it back;
  // ShowIngameMenu does.
  if (IngameMenu* bar = _gameMenu.Get()) bar->Show(false);
  SetActive(_endLevelMenu, show);
}

void MenuManager::ShowAnimationMenu() {
  if (IngameMenu* bar = _gameMenu.Get()) bar->Show(false);
}

// Returns to play: the pause, loading and game-over screens go, and the bar and HUD come back. The
// mode is not used.
void MenuManager::ShowIngameMenu(GAME_MODE /*mode*/) {
  if (IngameMenu* bar = _gameMenu.Get()) bar->Show(true);
  if (PauseMenu* pause = _pauseMenu.Get()) pause->ShowCanvas(false);
  SetActive(_loading, false);
  if (GameOverMenu* over = _gameOverMenu.Get()) over->Show(false);
  SetActive(_hud, true);
}

void MenuManager::ShowPauseMenu() {
  if (IngameMenu* bar = _gameMenu.Get()) bar->Show(false);
  if (PauseMenu* pause = _pauseMenu.Get()) pause->ShowCanvas(true);
  SetActive(_loading, false);
  if (GameOverMenu* over = _gameOverMenu.Get()) over->Show(false);
  // Makes this the way back from ShowLanguageMenu, which hides the pause canvas.
  if (LanguageMenu* language = _languageMenu.Get()) language->Show(false);
}

void MenuManager::ShowLoading(bool show) {
  // Showing the loading screen clears the others, but hiding it restores none of them. The caller
  // has to show the next screen itself, for example with ShowIngameMenu, which also turns the HUD
  // back on.
  if (show) {
    if (IngameMenu* bar = _gameMenu.Get()) bar->Show(false);
    if (PauseMenu* pause = _pauseMenu.Get()) pause->ShowCanvas(false);
    if (GameOverMenu* over = _gameOverMenu.Get()) over->Show(false);
    SetActive(_hud, false);
  }
  SetActive(_loading, show);
}

void MenuManager::ShowGameOverMenu(GAME_MODE mode, bool won, int score, const std::string& time, bool showButtons) {
  // With the tap object inactive, OnFrame also ignores the pause and power-up shortcuts.
  SetActive(_tap, false);
  if (IngameMenu* bar = _gameMenu.Get()) bar->Show(false);
  if (PauseMenu* pause = _pauseMenu.Get()) pause->ShowCanvas(false);
  SetActive(_loading, false);
  if (GameOverMenu* over = _gameOverMenu.Get()) {
    // The result is filled in before the menu is shown, so it does not open with old values.
    over->SetUI(mode, won, score, time, showButtons);
    over->Show(true);
  }
}

void MenuManager::ShowLanguageMenu() {
  // The pause canvas makes way for the language menu; the bar and HUD are left as they are.
  if (PauseMenu* pause = _pauseMenu.Get()) pause->ShowCanvas(false);
  if (LanguageMenu* language = _languageMenu.Get()) language->Show(true, LanguageMenu::VIEW::DEFAULT);
}

}  // namespace Orvane::UI::Menu
