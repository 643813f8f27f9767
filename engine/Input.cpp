#include "engine/Input.h"

namespace engine {
namespace {
constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
struct InputState {
  bool pointerDown = false, pointerUp = false, pointerHeld = false;
  Vec2 pointer{0.5f, 0.5f};
  std::array<bool, kKeys> held{}, pressed{}, released{};
};
InputState& State() {
  static InputState state;
  return state;
}
const char* const kKeyNames[kKeys] = {
    "Unknown", "Up", "Down", "Left", "Right", "Escape", "Space", "Return", "Backspace", "Tab", "F1", "F2",
    "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "LeftAlt", "RightAlt", "LeftShift",
    "RightShift", "LeftCtrl", "RightCtrl", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7",
    "8", "9"};
std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
}  // namespace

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
bool Input::KeyHeld(Key key) { return Index(key) < kKeys && State().held[Index(key)]; }
bool Input::KeyPressed(Key key) { return Index(key) < kKeys && State().pressed[Index(key)]; }
bool Input::KeyReleased(Key key) { return Index(key) < kKeys && State().released[Index(key)]; }

void Input::BeginFrame() {
  InputState& s = State();
  s.pointerDown = s.pointerUp = false;
  s.pressed.fill(false);
  s.released.fill(false);
}

void Input::Apply(const InputEvent& e) {
  InputState& s = State();
  switch (e.kind) {
    case InputEvent::Kind::PointerDown:
      s.pointer = e.position;
      if (!s.pointerHeld) s.pointerDown = true;
      s.pointerHeld = true;
      break;
    case InputEvent::Kind::PointerUp:
      s.pointer = e.position;
      if (s.pointerHeld) s.pointerUp = true;
      s.pointerHeld = false;
      break;
    case InputEvent::Kind::PointerMove:
      s.pointer = e.position;
      break;
    case InputEvent::Kind::KeyDown:
      if (Index(e.key) >= kKeys || e.key == Key::Unknown) break;
      if (!s.held[Index(e.key)]) s.pressed[Index(e.key)] = true;
      s.held[Index(e.key)] = true;
      break;
    case InputEvent::Kind::KeyUp:
      if (Index(e.key) >= kKeys || e.key == Key::Unknown) break;
      if (s.held[Index(e.key)]) s.released[Index(e.key)] = true;
      s.held[Index(e.key)] = false;
      break;
  }
}

void Input::Reset() { State() = InputState{}; }

}  // namespace engine
