/*
 * Keeps one shared snapshot of pointer, keyboard and gamepad, which the Input queries read. Apply
 * folds events into it: held flags, axis values and the pointer position last until another event
 * changes them, while pressed, released and pushed flags mark a change and last until BeginFrame
 * clears them. A frame therefore calls BeginFrame first, then Apply for its events, and only then
 * lets game code ask. The name functions translate keys, buttons and axes to and from text through
 * tables indexed by the enumerations.
 */
#include "engine/Input.h"

namespace engine {
namespace {
constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
constexpr std::size_t kButtons = static_cast<std::size_t>(PadButton::Count);
constexpr std::size_t kAxes = static_cast<std::size_t>(PadAxis::Count);
struct InputState {
  bool pointerDown = false, pointerUp = false, pointerHeld = false;
  // The pointer starts in the middle of the screen, before any event has placed it.
  Vec2 pointer{0.5f, 0.5f};
  std::array<bool, kKeys> held{}, pressed{}, released{};
  std::array<bool, kButtons> padHeld{}, padPressed{}, padReleased{};
  std::array<float, kAxes> axis{};
  std::array<bool, kAxes> axisPushedUp{}, axisPushedDown{};
};
// Built on first use and shared by every Input function.
InputState& State() {
  static InputState state;
  return state;
}
// Indexed by the value of Key, so the order must follow the enumeration exactly. A new key needs
// its name at the same position; a name missing at the end would leave a null pointer in the
// table.
const char* const kKeyNames[kKeys] = {
    "Unknown", "Up", "Down", "Left", "Right", "Escape", "Space", "Return", "Backspace", "Tab", "F1", "F2",
    "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "LeftAlt", "RightAlt", "LeftShift",
    "RightShift", "LeftCtrl", "RightCtrl", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7",
    "8", "9", "Period", "Minus"};
const char* const kPadButtonNames[kButtons] = {
    "Unknown", "A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder",
    "RightShoulder", "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};
// These names are lower case, unlike the key and button tables, and lookups are case-sensitive:
// "leftx" is found, "LeftX" gives Unknown.
const char* const kPadAxisNames[kAxes] = {"unknown", "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
std::size_t Index(PadButton button) { return static_cast<std::size_t>(button); }
std::size_t Index(PadAxis axis) { return static_cast<std::size_t>(axis); }
}  // namespace

std::string PadButtonName(PadButton button) {
  // The range test also covers Count and values cast from outside the enumeration, which would
  // index past the table.
  return Index(button) < kButtons ? kPadButtonNames[Index(button)] : "Unknown";
}
PadButton PadButtonFromName(const std::string& name) {
  // Starts at 1 because entry 0 is Unknown, which is also the answer for a name not found.
  for (std::size_t i = 1; i < kButtons; ++i)
    if (name == kPadButtonNames[i]) return static_cast<PadButton>(i);
  return PadButton::Unknown;
}
std::string PadAxisName(PadAxis axis) { return Index(axis) < kAxes ? kPadAxisNames[Index(axis)] : "unknown"; }
PadAxis PadAxisFromName(const std::string& name) {
  for (std::size_t i = 1; i < kAxes; ++i)
    if (name == kPadAxisNames[i]) return static_cast<PadAxis>(i);
  return PadAxis::Unknown;
}

std::string KeyName(Key key) { return Index(key) < kKeys ? kKeyNames[Index(key)] : "Unknown"; }

Key KeyFromName(const std::string& name) {
  for (std::size_t i = 1; i < kKeys; ++i)
    if (name == kKeyNames[i]) return static_cast<Key>(i);
  return Key::Unknown;
}

bool Input::PointerDown() { return State().pointerDown; }
bool Input::PointerUp() { return State().pointerUp; }
bool Input::PointerHeld() { return State().pointerHeld; }
Vec2 Input::PointerPosition() { return State().pointer; }
// Out-of-range keys read as not held, and so does Key::Unknown, because Apply never stores
// anything for it.
bool Input::KeyHeld(Key key) { return Index(key) < kKeys && State().held[Index(key)]; }
bool Input::KeyPressed(Key key) { return Index(key) < kKeys && State().pressed[Index(key)]; }
bool Input::KeyReleased(Key key) { return Index(key) < kKeys && State().released[Index(key)]; }
bool Input::PadHeld(PadButton b) { return Index(b) < kButtons && State().padHeld[Index(b)]; }
bool Input::PadPressed(PadButton b) { return Index(b) < kButtons && State().padPressed[Index(b)]; }
bool Input::PadReleased(PadButton b) { return Index(b) < kButtons && State().padReleased[Index(b)]; }
float Input::PadAxisValue(PadAxis a) { return Index(a) < kAxes ? State().axis[Index(a)] : 0; }
// Only the sign counts, not its size: 1 and 5 both ask about a push in the positive direction, and
// 0 gives false.
bool Input::PadAxisPushed(PadAxis a, int sign) {
  if (Index(a) >= kAxes || sign == 0) return false;
  return sign > 0 ? State().axisPushedUp[Index(a)] : State().axisPushedDown[Index(a)];
}

// Must run before the frame's events are applied; run after them, it would wipe presses that
// nobody has read yet. Held flags, axis values and the pointer position are left alone.
void Input::BeginFrame() {
  InputState& s = State();
  s.pointerDown = s.pointerUp = false;
  s.pressed.fill(false);
  s.released.fill(false);
  s.padPressed.fill(false);
  s.padReleased.fill(false);
  s.axisPushedUp.fill(false);
  s.axisPushedDown.fill(false);
}

void Input::Apply(const InputEvent& e) {
  InputState& s = State();
  switch (e.kind) {
    case InputEvent::Kind::PointerDown:
      s.pointer = e.position;
      // A repeated down event while held does not count as a new press. A down and an up within
      // one frame leave both pointerDown and pointerUp set and pointerHeld false, so a quick tap
      // is not lost.
      if (!s.pointerHeld) s.pointerDown = true;
      s.pointerHeld = true;
      break;
    case InputEvent::Kind::PointerUp:
      s.pointer = e.position;
      // An up event without an earlier down still moves the pointer but reports no release.
      if (s.pointerHeld) s.pointerUp = true;
      s.pointerHeld = false;
      break;
    case InputEvent::Kind::PointerMove:
      s.pointer = e.position;
      break;
    case InputEvent::Kind::KeyDown:
      if (Index(e.key) >= kKeys || e.key == Key::Unknown) break;
      // Compares with the held flag before changing it, so the key-down events a keyboard repeats
      // while a key stays down give a single press.
      if (!s.held[Index(e.key)]) s.pressed[Index(e.key)] = true;
      s.held[Index(e.key)] = true;
      break;
    case InputEvent::Kind::KeyUp:
      if (Index(e.key) >= kKeys || e.key == Key::Unknown) break;
      if (s.held[Index(e.key)]) s.released[Index(e.key)] = true;
      s.held[Index(e.key)] = false;
      break;
    case InputEvent::Kind::PadDown:
      if (Index(e.button) >= kButtons || e.button == PadButton::Unknown) break;
      if (!s.padHeld[Index(e.button)]) s.padPressed[Index(e.button)] = true;
      s.padHeld[Index(e.button)] = true;
      break;
    case InputEvent::Kind::PadUp:
      if (Index(e.button) >= kButtons || e.button == PadButton::Unknown) break;
      if (s.padHeld[Index(e.button)]) s.padReleased[Index(e.button)] = true;
      s.padHeld[Index(e.button)] = false;
      break;
    case InputEvent::Kind::PadMove: {
      if (Index(e.axis) >= kAxes || e.axis == PadAxis::Unknown) break;
      // NaN from a broken source reads as the stick at rest.
      const float value = e.value >= -1 && e.value <= 1 ? e.value : (e.value > 1 ? 1.0f : (e.value < -1 ? -1.0f : 0.0f));
      // A reference to the stored value: both tests below need the previous position, so it is
      // overwritten last.
      float& was = s.axis[Index(e.axis)];
      // A push is the crossing of the threshold, not the position beyond it. A stick going from 0
      // to 1 sets the flag once, and staying at 1 does not set it again; it must first come back
      // below kStickPush. A jump from -1 to 1 in one event counts as a push up only.
      if (value >= Input::kStickPush && was < Input::kStickPush) s.axisPushedUp[Index(e.axis)] = true;
      if (value <= -Input::kStickPush && was > -Input::kStickPush) s.axisPushedDown[Index(e.axis)] = true;
      was = value;
      break;
    }
  }
}

// Held keys and buttons are dropped without a released flag, and the pointer returns to the
// middle.
void Input::Reset() { State() = InputState{}; }

}  // namespace engine
