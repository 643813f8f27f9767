#pragma once
// The language choice: one button per language (ID = language + 1) and a back button (ID 0).
// A language button sets the language in effect (which refreshes every label) and, while
// shown, the menu raises OnLanguageSelected; the back button or the back key raises OnBack, in
// the DEFAULT view only: the NO_BACK_BUTTON view (the first start) hides the back button and
// ignores the back key, so a language has to be chosen.
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "menus/MenuBase.h"

namespace Orvane::UI::Menu {

class LanguageMenu : public MenuBase {
 public:
  enum class VIEW { DEFAULT = 0, NO_BACK_BUTTON = 1 };
  // clang-format off
  enum class BUTTONS { BACK = 0, ENGLISH = 1, RUSSIAN = 2, SPANISH = 3, FRENCH = 4, GERMAN = 5, DUTCH = 6,
                       ITALIAN = 7, CHINESE = 8, PORTUGUESE = 9 };
  // clang-format on

  static void Describe(engine::FieldBuilder<LanguageMenu>& f);

  using MenuBase::Show;
  void Show(bool show, VIEW view);
  VIEW View() const { return _view; }

  void OnButtonUp(int id) override;
  bool MenuInitializingUpdate() override;
  void MenuShowingUpdate() override;

  engine::Event<> OnBack;
  engine::Event<> OnLanguageSelected;

 private:
  void ShowBackButton();

  VIEW _view = VIEW::DEFAULT;
  bool _back = false;
  bool _languageSelected = false;
  engine::Ref<engine::SceneObject> _backButton;  // the button with ID 0, found at initialisation
};

}  // namespace Orvane::UI::Menu

BT_ENUM_NAMES(Orvane::UI::Menu::LanguageMenu::VIEW, "DEFAULT", "NO_BACK_BUTTON");
