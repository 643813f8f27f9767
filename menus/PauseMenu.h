#pragma once
// The pause screen: resume, restart, main menu and language raise their events on release; the
// high-score button shows the board of best scores (signing in first if needed); the sound
// button flips the sound switch as soon as it is pressed.
#include "core/SoundToggle.h"
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "menus/ButtonHooks.h"
#include "ui/Touch.h"

namespace Orvane::UI::Menu {

class PauseMenu : public engine::Component {
 public:
  enum class STATE { SHOWING_OPTIONS = 0, SHOWING_LANGUAGE = 1 };

  static void Describe(engine::FieldBuilder<PauseMenu>& f);

  void ShowCanvas(bool show);
  bool Shown() const;

  engine::Event<> OnResume;
  engine::Event<> OnRestart;
  engine::Event<> OnMainMenu;
  engine::Event<> OnLanguage;

  void OnCreate() override;
  void OnDestroyed() override { _hooks.Clear(); }

 private:
  engine::Ref<engine::SceneObject> _menu;
  engine::Ref<Touch> _resumeButton, _restartButton, _mainMenuButton, _highScoreButton, _soundToggleButton,
      _languageButton;
  engine::Ref<Orvane::Core::SoundToggle> _soundToggle;
  STATE _state = STATE::SHOWING_OPTIONS;
  ButtonHooks _hooks;
};

}  // namespace Orvane::UI::Menu

BT_ENUM_NAMES(Orvane::UI::Menu::PauseMenu::STATE, "SHOWING_OPTIONS", "SHOWING_LANGUAGE");
