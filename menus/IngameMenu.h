#pragma once
// The bar shown during play: the pause button, whose release raises OnPause.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "menus/ButtonHooks.h"
#include "ui/Touch.h"

namespace Orvane::UI::Menu {

class IngameMenu : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<IngameMenu>& f);

  void Show(bool show);
  bool Shown() const;

  engine::Event<> OnPause;

  void OnCreate() override;
  void OnDestroyed() override { _hooks.Clear(); }

 private:
  engine::Ref<engine::SceneObject> _ingameMenu;
  engine::Ref<Touch> _pauseButton;
  ButtonHooks _hooks;
};

}  // namespace Orvane::UI::Menu
