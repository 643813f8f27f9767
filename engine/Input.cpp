/*
 * Keeps one process-wide picture of the pointer, keys and gamepad and answers the game's queries
 * from it. Each frame BeginFrame drops the one-frame flags, then Apply folds in the events, so
 * later queries see that frame's changes. A list of captors hides presses and stick values from
 * the ordinary queries, while the Unfiltered ones read the same state past it. A press begun under
 * capture is marked swallowed, and the mark passes to its release, so neither half shows up alone
 * once the capture ends.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {
namespace {
constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
constexpr std::size_t kButtons = static_cast<std::size_t>(PadButton::Count);
constexpr std::size_t kAxes = static_cast<std::size_t>(PadAxis::Count);
struct InputState {
  bool pointerDown = false, pointerUp = false, pointerHeld = false;
  Vec2 pointer{0.5f, 0.5f};
  std::array<bool, kKeys> held{}, pressed{}, released{};
  std::array<bool, kButtons> padHeld{}, padPressed{}, padReleased{};
  std::array<float, kAxes> axis{};
  std::array<bool, kAxes> axisPushedUp{}, axisPushedDown{};
  std::array<bool, kAxes> axisLatchedUp{}, axisLatchedDown{};  // pushed, not yet back inside
  // Presses that began while an overlay held the input, unseen until they end.
  bool pointerSwallowed = false, pointerUpSwallowed = false;
  std::array<bool, kKeys> swallowed{}, releaseSwallowed{};
  std::array<bool, kButtons> padSwallowed{}, padReleaseSwallowed{};
  std::vector<const void*> captors;
  bool releasedThisFrame = false;  // the last captor let go during this frame
};
InputState& State() {
  static InputState state;
  return state;
}
// Indexed by the enum's value, so the order must match Key exactly. The fixed size rejects extra
// names, but too few would leave null pointers at the end, which the string conversions below
// cannot take. Digits go by "0" to "9", not Num0 to Num9.
const char* const kKeyNames[kKeys] = {
    "Unknown", "Up", "Down", "Left", "Right", "Escape", "Space", "Return", "Backspace", "Tab", "F1", "F2",
    "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "LeftAlt", "RightAlt", "LeftShift",
    "RightShift", "LeftCtrl", "RightCtrl", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7",
    "8", "9", "Period", "Minus"};
const char* const kPadButtonNames[kButtons] = {
    "Unknown", "A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder",
    "RightShoulder", "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};
const char* const kPadAxisNames[kAxes] = {"unknown", "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
std::size_t Index(PadButton button) { return static_cast<std::size_t>(button); }
std::size_t Index(PadAxis axis) { return static_cast<std::size_t>(axis); }
}  // namespace

std::string PadButtonName(PadButton button) {
  return Index(button) < kButtons ? kPadButtonNames[Index(button)] : "Unknown";
}
PadButton PadButtonFromName(const std::string& name) {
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

namespace {
// True also for the rest of the frame in which the last captor left. If Escape closes an overlay
// in frame 10, its pressed flag is still set then, and without releasedThisFrame code running
// later in that frame would react to it too.
bool Blocked() {
  const InputState& s = State();
  return !s.captors.empty() || s.releasedThisFrame;
}
}  // namespace

bool Input::PointerDown() { return !Blocked() && State().pointerDown; }
bool Input::PointerUp() { return !Blocked() && State().pointerUp && !State().pointerUpSwallowed; }
bool Input::PointerHeld() { return !Blocked() && State().pointerHeld && !State().pointerSwallowed; }
Vec2 Input::PointerPosition() { return State().pointer; }
bool Input::KeyHeld(Key key) {
  return Index(key) < kKeys && !Blocked() && State().held[Index(key)] && !State().swallowed[Index(key)];
}
// Needs no swallowed check as KeyHeld does: a press made under capture is flagged only for its own
// frame, and Blocked covers that whole frame even if the captor lets go in it.
bool Input::KeyPressed(Key key) { return Index(key) < kKeys && !Blocked() && State().pressed[Index(key)]; }
bool Input::KeyReleased(Key key) {
  return Index(key) < kKeys && !Blocked() && State().released[Index(key)] && !State().releaseSwallowed[Index(key)];
}
bool Input::PadHeld(PadButton b) {
  return Index(b) < kButtons && !Blocked() && State().padHeld[Index(b)] && !State().padSwallowed[Index(b)];
}
bool Input::PadPressed(PadButton b) { return Index(b) < kButtons && !Blocked() && State().padPressed[Index(b)]; }
bool Input::PadReleased(PadButton b) {
  return Index(b) < kButtons && !Blocked() && State().padReleased[Index(b)] && !State().padReleaseSwallowed[Index(b)];
}
// A stick has no swallowed mark: one held through a capture reads its real value again from the
// next frame on, while blocked frames read 0.
float Input::PadAxisValue(PadAxis a) { return Index(a) < kAxes && !Blocked() ? State().axis[Index(a)] : 0; }
bool Input::PadAxisPushed(PadAxis a, int sign) {
  if (Index(a) >= kAxes || sign == 0 || Blocked()) return false;
  return sign > 0 ? State().axisPushedUp[Index(a)] : State().axisPushedDown[Index(a)];
}

// Owners are only compared by address, never dereferenced. Capturing twice adds one entry, so a
// single Release undoes it; null is ignored.
void Input::Capture(const void* owner) {
  auto& captors = State().captors;
  if (owner && std::find(captors.begin(), captors.end(), owner) == captors.end()) captors.push_back(owner);
}

void Input::Release(const void* owner) {
  InputState& s = State();
  const auto before = s.captors.size();
  std::erase(s.captors, owner);
  // Only a change from some captors to none counts, so a Release by an owner that never captured
  // does not block the frame.
  if (before > 0 && s.captors.empty()) s.releasedThisFrame = true;
}

bool Input::Captured() { return !State().captors.empty(); }

bool Input::Unfiltered::PointerDown() { return State().pointerDown; }
Vec2 Input::Unfiltered::PointerPosition() { return State().pointer; }
bool Input::Unfiltered::KeyPressed(Key key) { return Index(key) < kKeys && State().pressed[Index(key)]; }
bool Input::Unfiltered::PadPressed(PadButton b) { return Index(b) < kButtons && State().padPressed[Index(b)]; }

// Held, swallowed and latched entries, the pointer position, axis values and captors carry over to
// the next frame. It must run before the frame's first Apply, or it would erase the new presses.
void Input::BeginFrame() {
  InputState& s = State();
  s.pointerDown = s.pointerUp = false;
  s.pressed.fill(false);
  s.released.fill(false);
  s.padPressed.fill(false);
  s.padReleased.fill(false);
  s.axisPushedUp.fill(false);
  s.axisPushedDown.fill(false);
  s.pointerUpSwallowed = false;
  s.releaseSwallowed.fill(false);
  s.padReleaseSwallowed.fill(false);
  s.releasedThisFrame = false;
}

void Input::Apply(const InputEvent& e) {
  InputState& s = State();
  const bool captured = !s.captors.empty();
  switch (e.kind) {
    case InputEvent::Kind::PointerDown:
      s.pointer = e.position;
      if (!s.pointerHeld) {
        s.pointerDown = true;
        s.pointerSwallowed = captured;
      }
      s.pointerHeld = true;
      break;
    case InputEvent::Kind::PointerUp:
      s.pointer = e.position;
      if (s.pointerHeld) {
        s.pointerUp = true;
        // Copied before the mark is cleared below: the release is then hidden even when it comes
        // after the capture has ended, since the game never saw the press.
        s.pointerUpSwallowed = s.pointerSwallowed;
      }
      s.pointerHeld = s.pointerSwallowed = false;
      break;
    case InputEvent::Kind::PointerMove:
      s.pointer = e.position;
      break;
    case InputEvent::Kind::KeyDown:
      if (Index(e.key) >= kKeys || e.key == Key::Unknown) break;
      // Further downs while the key is held must neither count as presses nor change the mark, or
      // a key held since before an overlay would become swallowed under it.
      if (!s.held[Index(e.key)]) {
        s.pressed[Index(e.key)] = true;
        s.swallowed[Index(e.key)] = captured;
      }
      s.held[Index(e.key)] = true;
      break;
    case InputEvent::Kind::KeyUp:
      if (Index(e.key) >= kKeys || e.key == Key::Unknown) break;
      if (s.held[Index(e.key)]) {
        s.released[Index(e.key)] = true;
        s.releaseSwallowed[Index(e.key)] = s.swallowed[Index(e.key)];
      }
      s.held[Index(e.key)] = s.swallowed[Index(e.key)] = false;
      break;
    case InputEvent::Kind::PadDown:
      if (Index(e.button) >= kButtons || e.button == PadButton::Unknown) break;
      if (!s.padHeld[Index(e.button)]) {
        s.padPressed[Index(e.button)] = true;
        s.padSwallowed[Index(e.button)] = captured;
      }
      s.padHeld[Index(e.button)] = true;
      break;
    case InputEvent::Kind::PadUp:
      if (Index(e.button) >= kButtons || e.button == PadButton::Unknown) break;
      if (s.padHeld[Index(e.button)]) {
        s.padReleased[Index(e.button)] = true;
        s.padReleaseSwallowed[Index(e.button)] = s.padSwallowed[Index(e.button)];
      }
      s.padHeld[Index(e.button)] = s.padSwallowed[Index(e.button)] = false;
      break;
    case InputEvent::Kind::PadMove: {
      if (Index(e.axis) >= kAxes || e.axis == PadAxis::Unknown) break;
      // NaN from a broken source reads as the stick at rest.
      const float value = e.value >= -1 && e.value <= 1 ? e.value : (e.value > 1 ? 1.0f : (e.value < -1 ? -1.0f : 0.0f));
      const std::size_t i = Index(e.axis);
      // With 0.5 to push and 0.35 to release, the values 0.6, 0.4, 0.55, 0.3, 0.5 flick only at
      // 0.6 and at the last 0.5. Latches follow the stick under capture too, so a push made there
      // does not flick later.
      if (value >= Input::kStickPush && !s.axisLatchedUp[i]) s.axisPushedUp[i] = s.axisLatchedUp[i] = true;
      if (value < Input::kStickRelease) s.axisLatchedUp[i] = false;
      if (value <= -Input::kStickPush && !s.axisLatchedDown[i]) s.axisPushedDown[i] = s.axisLatchedDown[i] = true;
      if (value > -Input::kStickRelease) s.axisLatchedDown[i] = false;
      s.axis[i] = value;
      break;
    }
  }
}

// Forgets the captors too, and a key still physically down needs a new down event to count as
// held.
void Input::Reset() { State() = InputState{}; }

}  // namespace engine
