#pragma once
// The game's controls on the keyboard and a gamepad, read the same way everywhere:
//   steer up / down in play: Up / Down keys, the d-pad, or the left stick past half way;
//   back: Escape or B;  pause: Start;  press the focused button: Enter, Space or A;
//   move the focus: arrow keys, the d-pad or a flick of the left stick; Tab / Shift+Tab in order.
#include "engine/Input.h"

namespace Orvane::UI {

class ControlInput {
 public:
  enum class DIRECTION { NONE = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };

  static bool SteerUpHeld();
  static bool SteerDownHeld();
  static bool BackPressed();
  static bool PausePressed();
  static bool ConfirmPressed();
  // The key or button that pressed the focused button went up this frame.
  static bool ConfirmReleased();
  static bool ConfirmHeld();
  // The focus move asked for this frame, if any.
  static DIRECTION NavigatePressed();
  // +1 next, -1 previous in reading order, 0 none (Tab, Shift+Tab).
  static int CyclePressed();
};

}  // namespace Orvane::UI
