#pragma once
// The keyboard's mute key: pressing M presses the sound button it is wired to, so desktop
// players (and scripted runs) can flip the sound switch without a pointer.
#include "core/SoundToggle.h"
#include "engine/Component.h"
#include "engine/Reflection.h"

namespace Orvane::Core {

class SoundToggleKey : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<SoundToggleKey>& f);
  void OnFrame() override;

 private:
  engine::Ref<SoundToggle> _toggle;
};

}  // namespace Orvane::Core
