#pragma once
// The sound on/off button: shows its on or off look from the stored switch when it starts, and
// flips the switch (and the look) when Toggle is requested.
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Reflection.h"
#include "engine/render/Drawable.h"

namespace Orvane::Core {

class SoundToggle : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, ON = 1, OFF = 2 };

  static void Describe(engine::FieldBuilder<SoundToggle>& f);

  void Toggle() { _toggle = true; }
  STATE State() const { return _state; }

  void OnFrame() override;

 private:
  void ShowLook(bool on);

  std::vector<engine::Ref<engine::Drawable>> _on;   // shown while sound is on
  std::vector<engine::Ref<engine::Drawable>> _off;  // shown while sound is off
  bool _toggle = false;
  STATE _state = STATE::LIMBO;
};

}  // namespace Orvane::Core

BT_ENUM_NAMES(Orvane::Core::SoundToggle::STATE, "LIMBO", "ON", "OFF");
