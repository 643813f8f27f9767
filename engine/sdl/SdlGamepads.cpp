/*
 * Feeds controller hardware into the same InputEvent queue that mouse, touch and keys fill.
 * SdlEventSource passes every event it does not treat itself to Handle, which opens or closes
 * devices, or translates a button or axis change and appends it to the queue. The open pads, by
 * instance id, and the list of held buttons carry state from one event to the next. Close uses
 * both to decide when the game must be told that everything was let go.
 */
#include "engine/sdl/SdlGamepads.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace engine {

SdlGamepads::SdlGamepads() {
  // Without the subsystem there are no pads, and the keyboard and pointer still work.
  _started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!_started) Log(std::string("Gamepad: not available: ") + SDL_GetError());
}

// Pads are closed while the subsystem still runs. SDL counts subsystem starts, so only a start
// that succeeded is paired with a quit.
SdlGamepads::~SdlGamepads() {
  for (auto& [id, pad] : _pads) SDL_GameControllerClose(pad);
  if (_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

PadButton SdlGamepads::ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return PadButton::Unknown;
  }
}

PadAxis SdlGamepads::AxisFromSdl(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RightTrigger;
    default: return PadAxis::Unknown;
  }
}

float SdlGamepads::AxisValue(PadAxis axis, Sint16 raw) {
  // Sint16 reaches one further below zero than above: -32768 / 32767 is just under -1, so it is
  // clamped. A stick pushed fully up reads -32768, becomes -1 here and 1 after the sign flip;
  // triggers keep their sign.
  const float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
  return axis == PadAxis::LeftY || axis == PadAxis::RightY ? -v : v;
}

bool SdlGamepads::Handle(const SDL_Event& e, std::vector<InputEvent>& input) {
  using Kind = InputEvent::Kind;
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Open(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(e.cdevice.which, input);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const PadButton b = ButtonFromSdl(e.cbutton.button);
      if (b == PadButton::Unknown) return true;
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      // Erasing before adding keeps each button in the list at most once, even when two pads press
      // the same one, so Close sends one release for it.
      std::erase(_held, b);
      if (down) _held.push_back(b);
      input.push_back({down ? Kind::PadDown : Kind::PadUp, {}, Key::Unknown, b});
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const PadAxis a = AxisFromSdl(e.caxis.axis);
      if (a == PadAxis::Unknown) return true;
      InputEvent move;
      move.kind = Kind::PadMove;
      move.axis = a;
      move.value = AxisValue(a, e.caxis.value);
      input.push_back(move);
      return true;
    }
    default:
      return false;
  }
}

void SdlGamepads::Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    Log(std::string("Gamepad: cannot open: ") + SDL_GetError());
    return;
  }
  // An added event carries a device index, but a removed event carries the instance id, so pads
  // are stored by the id for Close to find them.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // SDL counts opens of the same controller, so the close here gives back only the extra one and
  // the stored pointer stays valid.
  if (_pads.count(id)) {
    SDL_GameControllerClose(pad);  // already open: SDL reports pads present at start twice
    return;
  }
  _pads[id] = pad;
  const char* name = SDL_GameControllerName(pad);
  LogDebug(std::string("Gamepad: connected ") + (name ? name : "(unnamed)"));
}

void SdlGamepads::Close(SDL_JoystickID id, std::vector<InputEvent>& input) {
  auto it = _pads.find(id);
  // Removal of a pad that was never opened ends here, without releasing buttons.
  if (it == _pads.end()) return;
  SDL_GameControllerClose(it->second);
  _pads.erase(it);
  LogDebug("Gamepad: disconnected");
  // The pad is erased first, so an empty map means it was the last one.
  if (!_pads.empty()) return;
  for (PadButton b : _held) input.push_back({InputEvent::Kind::PadUp, {}, Key::Unknown, b});
  _held.clear();
  for (int a = 1; a < static_cast<int>(PadAxis::Count); ++a) {
    InputEvent centre;
    centre.kind = InputEvent::Kind::PadMove;
    centre.axis = static_cast<PadAxis>(a);
    input.push_back(centre);
  }
}

}  // namespace engine
