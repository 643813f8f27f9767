#pragma once
// Ends the application when the back key (Escape on a keyboard) goes down; once asked, it
// does nothing more.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Reflection.h"

namespace Orvane::UI {

class Quitter : public engine::Component {
 public:
  enum class STATE { IDLE = 0, QUITTING = 1 };

  static void Describe(engine::FieldBuilder<Quitter>& f);
  STATE State() const { return _state; }
  void OnFrame() override;

 private:
  STATE _state = STATE::IDLE;
};

}  // namespace Orvane::UI

BT_ENUM_NAMES(Orvane::UI::Quitter::STATE, "IDLE", "QUITTING");
