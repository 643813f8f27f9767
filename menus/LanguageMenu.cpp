/*
 * Turns presses in the language choice into events. OnButtonUp only sets flags and the language;
 * MenuShowingUpdate later consumes the flags and raises one event per update. The view in _view
 * decides whether going back is possible.
 */
#include "menus/LanguageMenu.h"

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "language/Texts.h"
#include "ui/ControlInput.h"

namespace Orvane::UI::Menu {

using Orvane::Language::Texts;

void LanguageMenu::Describe(engine::FieldBuilder<LanguageMenu>& f) {
  f.Field("_view", &LanguageMenu::_view)
      .State("_back", &LanguageMenu::_back)
      .State("_languageSelected", &LanguageMenu::_languageSelected)
      .State("_backButton", &LanguageMenu::_backButton);
}

void LanguageMenu::Show(bool show, VIEW view) {
  _view = view;
  ShowBackButton();
  Show(show);
}

void LanguageMenu::ShowBackButton() {
  if (engine::SceneObject* back = _backButton.Get()) back->SetActive(_view == VIEW::DEFAULT);
}

bool LanguageMenu::MenuInitializingUpdate() {
  for (const auto& button : Buttons())
    if (const Orvane::UI::Touch* touch = button.Get(); touch && touch->ID == static_cast<int>(BUTTONS::BACK))
      _backButton = &touch->Object();
  // Show may have set the view before the button was found, so its visibility is applied again
  // here. Without a back button, nothing happens.
  ShowBackButton();
  return true;
}

void LanguageMenu::OnButtonUp(int id) {
  MenuBase::OnButtonUp(id);
  if (id == static_cast<int>(BUTTONS::BACK)) {
    _back = true;
    return;
  }
  // The range check guards the cast below: ENGLISH, ID 1, becomes language 0 and PORTUGUESE, ID 9,
  // becomes 8.
  if (id < static_cast<int>(BUTTONS::ENGLISH) || id > static_cast<int>(BUTTONS::PORTUGUESE)) return;
  Texts::SetCurrentLanguage(static_cast<Texts::LANGUAGE>(id - 1));
  engine::Settings::SaveSoon();
  _languageSelected = true;
}

void LanguageMenu::MenuShowingUpdate() {
  if (_view == VIEW::DEFAULT && (_back || ControlInput::BackPressed())) {
    _back = false;
    OnBack.Raise();
    return;
  }
  if (_languageSelected) {
    _languageSelected = false;
    OnLanguageSelected.Raise();
  }
}

}  // namespace Orvane::UI::Menu
