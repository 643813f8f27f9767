/*
 * Drives a menu from LIMBO through INITIALIZING to HIDDEN, then back and forth between HIDDEN and
 * SHOWING. Callers only set flags; OnFrame reads them and makes at most one state change per
 * frame. The button subscriptions made on leaving INITIALIZING are kept in _wired until
 * OnDestroyed takes them back.
 */
#include "menus/MenuBase.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/AlignToCamera.h"

namespace Orvane::UI::Menu {

void MenuBase::Describe(engine::FieldBuilder<MenuBase>& f) {
  f.Field("_ui", &MenuBase::_ui)
      .Field("_buttons", &MenuBase::_buttons)
      .Field("AlignCamera", &MenuBase::AlignCamera)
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
  engine::LogDebug("SHOW!");
  Show(true);
}

void MenuBase::ResetEvents() { _hide = _go = _show = false; }

void MenuBase::SetUiActive(bool active) {
  if (engine::SceneObject* ui = _ui.Get()) ui->SetActive(active);
}

void MenuBase::ShowButtons(bool show) {
  for (const auto& button : _buttons)
    if (Orvane::UI::Touch* touch = button.Get()) touch->Object().SetActive(show);
}

void MenuBase::WireButtons() {
  // The handlers hold a Ref and look the menu up on each press, so a press that comes after the
  // menu is gone does nothing.
  engine::Ref<MenuBase> self(this);
  for (const auto& button : _buttons) {
    Orvane::UI::Touch* touch = button.Get();
    if (!touch) continue;
    Wiring wiring{button};
    wiring.up = touch->OnUp.Subscribe([self](int id) {
      if (MenuBase* menu = self.Get()) menu->OnButtonUp(id);
    });
    wiring.down = touch->OnDown.Subscribe([self](int id) {
      if (MenuBase* menu = self.Get()) menu->OnButtonDown(id);
    });
    _wired.push_back(wiring);
    if (AlignCamera.Get())
      if (auto* align = touch->Object().GetComponent<Orvane::UI::AlignToCamera>()) {
        // The camera must be set before OnCameraChanged, which is the notice that it changed.
        align->AlignCamera = AlignCamera;
        align->OnCameraChanged();
      }
  }
}

// The buttons may outlive the menu (another scene object): leave them without our handlers.
void MenuBase::OnDestroyed() {
  for (const Wiring& wiring : _wired)
    if (Orvane::UI::Touch* touch = wiring.button.Get()) {
      touch->OnUp.Unsubscribe(wiring.up);
      touch->OnDown.Unsubscribe(wiring.down);
    }
  _wired.clear();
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
      WireButtons();
      OnReady.Raise();
      // _show is not cleared on this path, so a Show(true) made during initialisation is honoured
      // by HIDDEN in the next frame.
      SetUiActive(false);
      _state = STATE::HIDDEN;
      break;
    case STATE::SHOWING:
      if (!_hide) {
        MenuShowingUpdate();
        break;
      }
      // Cleared before the MenuShow hook runs, so a request made inside the hook is kept for the
      // next frame.
      ResetEvents();
      MenuShow(false);
      SetUiActive(false);
      _state = STATE::HIDDEN;
      break;
    case STATE::HIDDEN:
      if (!_show) break;
      // Also drops a _hide left over from the hidden time, which would otherwise close the menu
      // one frame after it opened.
      ResetEvents();
      MenuShow(true);
      SetUiActive(true);
      _state = STATE::SHOWING;
      break;
  }
}

}  // namespace Orvane::UI::Menu
