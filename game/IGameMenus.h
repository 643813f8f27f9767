#pragma once
// The play scene's screen switch as the game controller sees it: show or hide each screen,
// and the requests the screens' buttons raise. The menu manager implements it.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/GameMode.h"

class IGameMenus : public engine::Component {
 public:
  virtual void ShowLoading(bool show) = 0;
  virtual void ShowIntroMenu(bool show) = 0;
  virtual void ShowAnimationMenu() = 0;
  virtual void ShowIngameMenu(GAME_MODE mode) = 0;
  virtual void ShowTapCamera(bool show) = 0;
  virtual void ShowPauseMenu() = 0;
  virtual void ShowEndLevelMenu(bool show) = 0;
  virtual void ShowLanguageMenu() = 0;
  virtual void ShowGameOverMenu(GAME_MODE mode, bool won, int score, const std::string& time, bool showButtons) = 0;

  engine::Event<> OnPause;
  engine::Event<> OnResume;
  engine::Event<> OnRestart;
  engine::Event<int> OnMainMenu;
  engine::Event<> OnLanguage;
  engine::Event<> OnLanguageSelected;
  // The level-complete screen's buttons (button id as argument).
  engine::Event<int> OnNextLevel;
  engine::Event<int> OnNewSkin;
  engine::Event<int> OnReward;
  engine::Event<int> OnSkip;
  // A power-up slot button was released (its slot as argument).
  engine::Event<int> OnPowerUpSlot;
};
