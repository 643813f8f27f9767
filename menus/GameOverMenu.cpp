/*
 * Connects the result screen's buttons to its events and switches its parts on and off. The hooks
 * made in OnCreate last until OnDestroyed clears them, and each object is looked up through its
 * reference at the time of use, so an absent one is skipped.
 */
#include "menus/GameOverMenu.h"

#include "engine/SceneObject.h"
#include "services/Leaderboards.h"

namespace Orvane::UI::Menu {

void GameOverMenu::Describe(engine::FieldBuilder<GameOverMenu>& f) {
  f.Field("_menu", &GameOverMenu::_menu)
      .Field("_gameOverText", &GameOverMenu::_gameOverText)
      .Field("_mainMenuButton", &GameOverMenu::_mainMenuButton)
      .Field("_restartButton", &GameOverMenu::_restartButton)
      .Field("_highscoreButton", &GameOverMenu::_highscoreButton);
}

void GameOverMenu::OnCreate() {
  engine::Ref<GameOverMenu> self(this);
  _hooks.OnUp(_mainMenuButton, Raiser(self, &GameOverMenu::OnMainMenu));
  _hooks.OnUp(_restartButton, Raiser(self, &GameOverMenu::OnRestart));
  // Handled here directly, whereas the other two buttons only raise events for a listener to act
  // on.
  _hooks.OnUp(_highscoreButton, [](int) { Leaderboards::ShowLeaderboards(true); });
}

void GameOverMenu::Show(bool show) {
  if (engine::SceneObject* root = _menu.Get()) root->SetActive(show);
}

// A screen without a root object counts as not shown.
bool GameOverMenu::Shown() const {
  const engine::SceneObject* root = _menu.Get();
  return root && root->ActiveSelf();
}

void GameOverMenu::SetUI(GAME_MODE mode, bool won, int /*score*/, const std::string& /*time*/, bool showButtons) {
  for (const engine::Ref<Touch>* button : {&_mainMenuButton, &_restartButton, &_highscoreButton})
    if (Touch* touch = button->Get()) touch->Object().SetActive(showButtons);
  engine::SceneObject* text = _gameOverText.Get();
  if (!text) return;
  // The text is only switched on here: after any EAT or SURVIVAL game, and after a lost GIGANTICUS
  // one. The remaining cases leave its state as it was.
  switch (mode) {
    case GAME_MODE::EAT:
    case GAME_MODE::SURVIVAL: text->SetActive(true); break;
    case GAME_MODE::GIGANTICUS: if (!won) text->SetActive(true); break;
    case GAME_MODE::GOLD_RUSH: break;
  }
}

}  // namespace Orvane::UI::Menu
