#pragma once
// The play scene's screens until the menu framework arrives: shows and hides one configured
// object per screen and raises the screens' requests from keys, each only while its screen is
// shown: P pause; on the pause screen Return resume, R restart, M main menu, L language; on
// the language screen Return back; on the level-complete screen N next level, M main menu,
// S new skin, V reward video; on the game-over screen (with its buttons) R restart, M main
// menu, B the board of best scores; during an animation Space skips; 1, 2, 3 use the power-up slots during play.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "game/IGameMenus.h"

class PlayScreens : public IGameMenus {
 public:
  static void Describe(engine::FieldBuilder<PlayScreens>& f);

  void ShowLoading(bool show) override { Show(_loading, show); }
  void ShowIntroMenu(bool show) override { Show(_intro, show); }
  void ShowAnimationMenu() override {}
  void ShowIngameMenu(GAME_MODE mode) override;
  void ShowTapCamera(bool show) override { _steering = show; }
  void ShowPauseMenu() override;
  void ShowEndLevelMenu(bool show) override;
  void ShowLanguageMenu() override;
  void ShowGameOverMenu(GAME_MODE mode, bool won, int score, const std::string& time, bool showButtons) override;

  void OnFrame() override;

 private:
  static void Show(const engine::Ref<engine::SceneObject>& screen, bool show);
  static bool Shown(const engine::Ref<engine::SceneObject>& screen);
  void HideOverlays();

  engine::Ref<engine::SceneObject> _loading;
  engine::Ref<engine::SceneObject> _intro;
  engine::Ref<engine::SceneObject> _ingame;
  engine::Ref<engine::SceneObject> _pause;
  engine::Ref<engine::SceneObject> _language;
  engine::Ref<engine::SceneObject> _endLevel;
  engine::Ref<engine::SceneObject> _gameOver;
  engine::Ref<engine::SceneObject> _gameOverButtons;
  bool _steering = false;
};
