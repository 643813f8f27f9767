/*
 * Runs a small state machine once a frame. LIMBO reads the stored sound switch, shows the matching
 * look and moves to ON or OFF; from there a pending _toggle request flips the look, the switch and
 * the state together.
 */
#include "core/SoundToggle.h"

#include "core/SoundManager.h"

namespace Orvane::Core {

void SoundToggle::Describe(engine::FieldBuilder<SoundToggle>& f) {
  f.Field("_on", &SoundToggle::_on)  // renderers of the on look
      .Field("_off", &SoundToggle::_off)
      .Field("_toggle", &SoundToggle::_toggle)
      .State("_state", &SoundToggle::_state);
}

void SoundToggle::OnFrame() {
  switch (_state) {
    case STATE::LIMBO: {
      // _toggle is left alone here, so a request made before the first frame is carried out on the
      // next.
      const bool on = SoundManager::IsSoundOn();
      ShowLook(on);
      _state = on ? STATE::ON : STATE::OFF;
      break;
    }
    case STATE::ON:
      if (!_toggle) break;
      _toggle = false;
      ShowLook(false);
      SoundManager::SetSound(false);
      _state = STATE::OFF;
      break;
    case STATE::OFF:
      if (!_toggle) break;
      _toggle = false;
      ShowLook(true);
      SoundManager::SetSound(true);
      _state = STATE::ON;
      break;
  }
}

// Showing or hiding only switches the renderers' drawing.
void SoundToggle::ShowLook(bool on) {
  for (auto& r : _on)
    if (r) r->SetEnabled(on);
  for (auto& r : _off)
    if (r) r->SetEnabled(!on);
}

}  // namespace Orvane::Core
