#pragma once
// Gamepads through SDL's game controller API: every controller plugged in (at start or later)
// is opened, and its buttons and sticks become the game's pad input. All connected pads act as
// one. When the last pad is unplugged, its held buttons are released and its sticks centred,
// so nothing stays pressed.
#include <map>
#include <vector>

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include "engine/Input.h"

namespace engine {

class SdlGamepads {
 public:
  SdlGamepads();
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // True when the event was a controller event (handled here).
  bool Handle(const SDL_Event& event, std::vector<InputEvent>& input);
  std::size_t Connected() const { return _pads.size(); }

  static PadButton ButtonFromSdl(Uint8 button);
  static PadAxis AxisFromSdl(Uint8 axis);
  // SDL's axis reading (-32768 to 32767, y down) as -1 to 1 with +y up.
  static float AxisValue(PadAxis axis, Sint16 raw);

 private:
  void Open(int deviceIndex);
  void Close(SDL_JoystickID id, std::vector<InputEvent>& input);
  bool _started = false;
  std::map<SDL_JoystickID, SDL_GameController*> _pads;
  std::vector<PadButton> _held;  // buttons down on any pad, released when the last pad goes
};

}  // namespace engine
