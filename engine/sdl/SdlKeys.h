#pragma once
// Keys by their position on the keyboard (SDL scancodes), so Up, Down and Escape are found on
// any layout. The device's back button counts as Escape.
#include <SDL_scancode.h>

#include "engine/Input.h"

namespace engine {
Key KeyFromScancode(SDL_Scancode scancode);
}  // namespace engine
