#pragma once
// The play scene's screen switch: it owns the in-game bar, the pause, game-over and language
// menus and the loading, intro, level-complete and tap-area objects, shows the right ones for
// each phase the game controller asks for, and forwards the screens' button events to it. The
// level-complete screen's buttons, the skip button and the power-up slot buttons are forwarded
// too. The heads-up display shows with the in-game bar and stays up until the loading screen.
// AlignCamera is handed to every screen-aligned object of the screens when the scene starts, so
// the templates need not know the camera.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"
#include "game/IGameMenus.h"
#include "menus/ButtonHooks.h"
#include "menus/GameOverMenu.h"
#include "menus/IngameMenu.h"
#include "menus/LanguageMenu.h"
#include "menus/PauseMenu.h"
#include "ui/Touch.h"

namespace Orvane::UI::Menu {

class MenuManager : public IGameMenus {
 public:
  static void Describe(engine::FieldBuilder<MenuManager>& f);

  void ShowTapCamera(bool show) override;
  void ShowIntroMenu(bool show) override;
  void ShowEndLevelMenu(bool show) override;
  void ShowAnimationMenu() override;
  void ShowIngameMenu(GAME_MODE mode) override;
  void ShowPauseMenu() override;
  void ShowLoading(bool show) override;
  void ShowGameOverMenu(GAME_MODE mode, bool won, int score, const std::string& time, bool showButtons) override;
  void ShowLanguageMenu() override;

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Wire();
  void HandCamera();
  static void SetActive(const engine::Ref<engine::SceneObject>& object, bool active);

  engine::Ref<IngameMenu> _gameMenu;
  engine::Ref<PauseMenu> _pauseMenu;
  engine::Ref<GameOverMenu> _gameOverMenu;
  engine::Ref<LanguageMenu> _languageMenu;
  engine::Ref<engine::SceneObject> _loading;
  engine::Ref<engine::SceneObject> _introMenu;
  engine::Ref<engine::SceneObject> _endLevelMenu;
  engine::Ref<engine::SceneObject> _tap;
  engine::Ref<engine::SceneObject> _hud;
  engine::Ref<engine::Camera> AlignCamera;
  // Buttons of the level-complete screen, the animation's skip button and the power-up slots.
  engine::Ref<Orvane::UI::Touch> _nextLevelButton, _endMainMenuButton, _newSkinButton, _rewardButton, _skipButton;
  std::vector<engine::Ref<Orvane::UI::Touch>> _powerUpButtons;

  ButtonHooks _hooks;
};

}  // namespace Orvane::UI::Menu
