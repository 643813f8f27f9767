#pragma once
// The result screen: main menu and restart raise their events on release, the high-score button
// shows the board of best scores (signing in first if needed). SetUI shows or hides the three
// buttons together and decides by mode and result whether the game-over text shows.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "game/GameMode.h"
#include "menus/ButtonHooks.h"
#include "ui/Touch.h"

namespace Orvane::UI::Menu {

class GameOverMenu : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<GameOverMenu>& f);

  void Show(bool show);
  bool Shown() const;
  // The score and time are not shown here.
  void SetUI(GAME_MODE mode, bool won, int score, const std::string& time, bool showButtons);

  engine::Event<> OnMainMenu;
  engine::Event<> OnRestart;

  void OnCreate() override;
  void OnDestroyed() override { _hooks.Clear(); }

 private:
  engine::Ref<engine::SceneObject> _menu;
  engine::Ref<engine::SceneObject> _gameOverText;
  engine::Ref<Touch> _mainMenuButton, _restartButton, _highscoreButton;
  ButtonHooks _hooks;
};

}  // namespace Orvane::UI::Menu
