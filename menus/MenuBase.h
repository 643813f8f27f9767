#pragma once
// The base of a menu: it initialises itself over several frames once asked to (Go), then is
// shown and hidden on request, and raises its buttons' presses as menu events. Requests are
// flags kept until a state reads them; every show and hide clears them all. A derived menu
// says when it is ready (MenuInitializingUpdate) and what it does while shown
// (MenuShowingUpdate). The buttons in _buttons are wired once, when initialisation ends: their
// presses and releases reach OnButtonDown / OnButtonUp, and a button that pins itself to a camera
// is given AlignCamera when one is set.
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"
#include "ui/Touch.h"

namespace Orvane::UI::Menu {

class MenuBase : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, INITIALIZING = 1, SHOWING = 2, HIDDEN = 3 };

  static void Describe(engine::FieldBuilder<MenuBase>& f);

  void Go() { _go = true; }
  bool IsReady() const { return _state == STATE::SHOWING || _state == STATE::HIDDEN; }
  void Show(bool show);
  void Zhow();  // Show(true) with a diagnostic log line
  STATE State() const { return _state; }
  // Makes every button's scene object active or inactive.
  void ShowButtons(bool show);
  const std::vector<engine::Ref<Orvane::UI::Touch>>& Buttons() const { return _buttons; }

  virtual void OnButtonUp(int id) { OnMenuButtonUp.Raise(id); }
  virtual void OnButtonDown(int id) { OnMenuButtonDown.Raise(id); }
  virtual void ResetEvents();
  virtual void MenuShow(bool /*show*/) {}
  // Called each frame while initialising; true once the menu is ready.
  virtual bool MenuInitializingUpdate() = 0;
  // Called each frame while shown and not asked to hide.
  virtual void MenuShowingUpdate() = 0;

  void OnFrame() override;
  void OnDestroyed() override;

  engine::Ref<engine::Camera> AlignCamera;  // optional: handed to each button's screen alignment

  engine::Event<> OnReady;
  engine::Event<int> OnMenuButtonUp;
  engine::Event<int> OnMenuButtonDown;

 protected:
  engine::Ref<engine::SceneObject> _ui;  // the visible root; active only while shown
  std::vector<engine::Ref<Orvane::UI::Touch>> _buttons;

 private:
  void SetUiActive(bool active);
  void WireButtons();

  struct Wiring {
    engine::Ref<Orvane::UI::Touch> button;
    engine::Event<int>::Token up = 0, down = 0;
  };
  std::vector<Wiring> _wired;

  STATE _state = STATE::LIMBO;
  bool _go = false;
  bool _show = false;
  bool _hide = false;
};

}  // namespace Orvane::UI::Menu

BT_ENUM_NAMES(Orvane::UI::Menu::MenuBase::STATE, "LIMBO", "INITIALIZING", "SHOWING", "HIDDEN");
