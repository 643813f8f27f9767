/*
 * Watches for the back key while idle; the first press moves the state on and requests the quit
 * just once.
 */
#include "menus/Quitter.h"

#include "engine/Input.h"
#include "engine/QuitRequest.h"
#include "ui/ControlInput.h"

namespace Orvane::UI {

void Quitter::Describe(engine::FieldBuilder<Quitter>& f) { f.State("_state", &Quitter::_state); }

void Quitter::OnFrame() {
  if (_state != STATE::IDLE || !ControlInput::BackPressed()) return;
  _state = STATE::QUITTING;
  engine::RequestQuit();
}

}  // namespace Orvane::UI
