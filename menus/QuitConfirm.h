#pragma once
// The question asked before the game ends from the main view: an overlay, above every screen
// and holding the input, with the question and the keys that answer it. Escape or B ends the
// game; Enter, Space, A or a tap closes the question and the menu carries on.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Reflection.h"

namespace Orvane::UI::Menu {

class QuitConfirm : public engine::Component {
 public:
  enum class STATE { ASKING = 0, QUITTING = 1, STAYING = 2 };

  static void Describe(engine::FieldBuilder<QuitConfirm>& f);
  // Opens the question in the current world; none without a world.
  static QuitConfirm* Open();
  // Whether a question is open in the current world.
  static bool Shown();

  void OnFrame() override;

 private:
  STATE _state = STATE::ASKING;
};

}  // namespace Orvane::UI::Menu

BT_ENUM_NAMES(Orvane::UI::Menu::QuitConfirm::STATE, "ASKING", "QUITTING", "STAYING");
