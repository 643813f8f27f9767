/*
 * Turns a press of M into a Toggle request, which the wired SoundToggle carries out in its own
 * OnFrame.
 */
#include "core/SoundToggleKey.h"

#include "engine/Input.h"

namespace Orvane::Core {

void SoundToggleKey::Describe(engine::FieldBuilder<SoundToggleKey>& f) { f.Field("_toggle", &SoundToggleKey::_toggle); }

void SoundToggleKey::OnFrame() {
  if (engine::Input::KeyPressed(engine::Key::M))
    if (SoundToggle* toggle = _toggle.Get()) toggle->Toggle();
}

}  // namespace Orvane::Core
