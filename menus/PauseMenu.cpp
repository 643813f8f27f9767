/*
 * Connects the pause screen's buttons to its events and services, and shows or hides the screen
 * through its root object. The hooks made in OnCreate are held in _hooks until the menu is
 * destroyed.
 */
#include "menus/PauseMenu.h"

#include "engine/SceneObject.h"
#include "services/Leaderboards.h"

namespace Orvane::UI::Menu {

void PauseMenu::Describe(engine::FieldBuilder<PauseMenu>& f) {
  f.Field("_menu", &PauseMenu::_menu)
      .Field("_resumeButton", &PauseMenu::_resumeButton)
      .Field("_restartButton", &PauseMenu::_restartButton)
      .Field("_mainMenuButton", &PauseMenu::_mainMenuButton)
      .Field("_highScoreButton", &PauseMenu::_highScoreButton)
      .Field("_soundToggleButton", &PauseMenu::_soundToggleButton)
      .Field("_languageButton", &PauseMenu::_languageButton)
      .Field("_soundToggle", &PauseMenu::_soundToggle)
      .State("_state", &PauseMenu::_state);
}

void PauseMenu::OnCreate() {
  engine::Ref<PauseMenu> self(this);
  _hooks.OnUp(_resumeButton, Raiser(self, &PauseMenu::OnResume));
  _hooks.OnUp(_restartButton, Raiser(self, &PauseMenu::OnRestart));
  _hooks.OnUp(_mainMenuButton, Raiser(self, &PauseMenu::OnMainMenu));
  _hooks.OnUp(_languageButton, Raiser(self, &PauseMenu::OnLanguage));
  _hooks.OnUp(_highScoreButton, [](int) { Leaderboards::ShowLeaderboards(true); });
  // The menu and its sound switch are both looked up at the moment of the press, so if either is
  // missing the press does nothing.
  _hooks.OnDown(_soundToggleButton, [self](int) {
    if (PauseMenu* menu = self.Get())
      if (Orvane::Core::SoundToggle* toggle = menu->_soundToggle.Get()) toggle->Toggle();
  });
}

void PauseMenu::ShowCanvas(bool show) {
  if (engine::SceneObject* root = _menu.Get()) root->SetActive(show);
}

// Reads back the root's own active flag, the one ShowCanvas sets; without a root the menu counts
// as hidden.
bool PauseMenu::Shown() const {
  const engine::SceneObject* root = _menu.Get();
  return root && root->ActiveSelf();
}

}  // namespace Orvane::UI::Menu
