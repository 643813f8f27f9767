#pragma once
// What the player does this frame: the primary pointer (left mouse button or first touch),
// keys read by position on the keyboard, so Up, Down and Escape work with any layout, and the
// gamepad (every connected controller acts as one). Positions are viewport coordinates:
// (0, 0) bottom-left, (1, 1) top-right. Stick axes run from -1 to 1 with +y up.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class Key {
  Unknown, Up, Down, Left, Right, Escape, Space, Return, Backspace, Tab, F1, F2, F3, F4, F5, F6,
  F7, F8, F9, F10, F11, F12, LeftAlt, RightAlt, LeftShift, RightShift, LeftCtrl, RightCtrl,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, Period, Minus, Count
};
std::string KeyName(Key key);
Key KeyFromName(const std::string& name);  // Key::Unknown when not a key name

enum class PadButton {
  Unknown, A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight, Count
};
enum class PadAxis { Unknown, LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
std::string PadButtonName(PadButton button);
PadButton PadButtonFromName(const std::string& name);  // PadButton::Unknown when not a name
std::string PadAxisName(PadAxis axis);
PadAxis PadAxisFromName(const std::string& name);  // PadAxis::Unknown when not a name

// One input happening, from a window, a script or a replay.
struct InputEvent {
  enum class Kind { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, PadDown, PadUp, PadMove };
  Kind kind = Kind::PointerMove;
  Vec2 position;  // viewport, for pointer events
  Key key = Key::Unknown;
  PadButton button = PadButton::Unknown;  // for PadDown and PadUp
  PadAxis axis = PadAxis::Unknown;        // for PadMove
  float value = 0;                        // the axis position, -1 to 1
  bool operator==(const InputEvent&) const = default;
};

class Input {
 public:
  static bool PointerDown();  // pressed this frame
  static bool PointerUp();    // released this frame
  static bool PointerHeld();
  static Vec2 PointerPosition();
  static bool KeyHeld(Key key);
  static bool KeyPressed(Key key);   // went down this frame
  static bool KeyReleased(Key key);  // went up this frame
  static bool PadHeld(PadButton button);
  static bool PadPressed(PadButton button);   // went down this frame
  static bool PadReleased(PadButton button);  // went up this frame
  static float PadAxisValue(PadAxis axis);
  // The axis passed kStickPush in the direction of sign (+1 or -1) this frame: a stick flick.
  static bool PadAxisPushed(PadAxis axis, int sign);
  static constexpr float kStickPush = 0.5f;
  // A stick pushed past kStickPush counts as pushed until it comes back inside kStickRelease,
  // so a stick resting near the threshold does not flick again and again.
  static constexpr float kStickRelease = 0.35f;

  // A full-screen overlay takes the input while it is shown: the queries above then answer as
  // if nothing happened, and a key, button or pointer press that began while it was taken stays
  // unseen until it ends. Handing it back takes effect at the next frame, so the key that closes
  // an overlay does nothing beneath it. The overlay itself reads through Unfiltered.
  static void Capture(const void* owner);
  static void Release(const void* owner);
  static bool Captured();
  struct Unfiltered {
    static bool PointerDown();
    static Vec2 PointerPosition();
    static bool KeyPressed(Key key);
    static bool PadPressed(PadButton button);
  };

  // Driven by the main loop: clears the per-frame flags, then applies this frame's events.
  static void BeginFrame();
  static void Apply(const InputEvent& event);
  static void Reset();
};

}  // namespace engine
