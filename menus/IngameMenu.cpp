/*
 * Forwards the pause button's release to OnPause and toggles the bar's root object; the hook made
 * in OnCreate holds until OnDestroyed, and a missing root counts as not shown.
 */
#include "menus/IngameMenu.h"

#include "engine/SceneObject.h"

namespace Orvane::UI::Menu {

void IngameMenu::Describe(engine::FieldBuilder<IngameMenu>& f) {
  f.Field("_ingameMenu", &IngameMenu::_ingameMenu).Field("_pauseButton", &IngameMenu::_pauseButton);
}

void IngameMenu::OnCreate() {
  engine::Ref<IngameMenu> self(this);
  _hooks.OnUp(_pauseButton, Raiser(self, &IngameMenu::OnPause));
}

void IngameMenu::Show(bool show) {
  if (engine::SceneObject* root = _ingameMenu.Get()) root->SetActive(show);
}

bool IngameMenu::Shown() const {
  const engine::SceneObject* root = _ingameMenu.Get();
  return root && root->ActiveSelf();
}

}  // namespace Orvane::UI::Menu
