#include "menus/MenuBase.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Orvane::UI::Menu {

void MenuBase::Describe(engine::FieldBuilder<MenuBase>& f) {
  f.Field("_ui", &MenuBase::_ui)
      .State("_state", &MenuBase::_state)
      .State("_go", &MenuBase::_go)
      .State("_show", &MenuBase::_show)
      .State("_hide", &MenuBase::_hide);
}

void MenuBase::Show(bool show) {
  if (show)
    _show = true;
  else
    _hide = true;
}

void MenuBase::Zhow() {
  engine::Log("SHOW!");
  Show(true);
}

void MenuBase::ResetEvents() { _hide = _go = _show = false; }

void MenuBase::SetUiActive(bool active) {
  if (engine::SceneObject* ui = _ui.Get()) ui->SetActive(active);
}

void MenuBase::OnFrame() {
  switch (_state) {
    case STATE::LIMBO:
      if (!_go) break;
      _go = false;
      _state = STATE::INITIALIZING;
      break;
    case STATE::INITIALIZING:
      if (!MenuInitializingUpdate()) break;
      OnReady.Raise();
      SetUiActive(false);
      _state = STATE::HIDDEN;
      break;
    case STATE::SHOWING:
      if (!_hide) {
        MenuShowingUpdate();
        break;
      }
      ResetEvents();
      MenuShow(false);
      SetUiActive(false);
      _state = STATE::HIDDEN;
      break;
    case STATE::HIDDEN:
      if (!_show) break;
      ResetEvents();
      MenuShow(true);
      SetUiActive(true);
      _state = STATE::SHOWING;
      break;
  }
}

}  // namespace Orvane::UI::Menu
