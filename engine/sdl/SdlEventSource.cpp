#include "engine/sdl/SdlEventSource.h"

#include "engine/render/Screen.h"
#include "engine/sdl/SdlKeys.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/WindowOptions.h"

namespace engine {
namespace {
// The renderer has already mapped mouse positions to logical pixels (y down); the viewport runs
// from the bottom-left. Positions over the letterbox bars fall outside 0..1.
Vec2 ViewportFromLogical(float x, float y) {
  // On a logical screen of 960 x 540, the point (240, 135) becomes (0.25, 0.75).
  return {x / static_cast<float>(Screen::Width()), 1.0f - y / static_cast<float>(Screen::Height())};
}
}  // namespace

void SdlEventSource::Poll(std::vector<InputEvent>& input, PlatformSignals& signals) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, input, signals);
  // Comparing with the window's present state keeps a request for the mode it is already in from
  // toggling it away.
  if (const auto fullscreen = WindowOptions::TakeRequest(); fullscreen && _window && *fullscreen != _window->Fullscreen())
    _window->ToggleFullscreen();
}

void SdlEventSource::Handle(const SDL_Event& e, std::vector<InputEvent>& input, PlatformSignals& signals) {
  using Kind = InputEvent::Kind;
  switch (e.type) {
    case SDL_QUIT:
      signals.quit = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) signals.focusLost = true;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) signals.focusGained = true;
      // SDL sends this for size changes made by the program as well as by the user, so a full
      // screen switch passes here too.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && _window) {
        _window->SyncScreenSize();
        _window->RememberSize();
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(e.key, input);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as mouse events; the finger events serve them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      _mouseHeld = e.type == SDL_MOUSEBUTTONDOWN;
      input.push_back({_mouseHeld ? Kind::PointerDown : Kind::PointerUp,
                       ViewportFromLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
      break;
    case SDL_MOUSEMOTION:
      // Moves without the left button held are dropped, so the game sees drags but no hovering.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseHeld) break;
      input.push_back({Kind::PointerMove, ViewportFromLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(e.tfinger, e.type, input);
      break;
    default:
      _gamepads.Handle(e, input);
      break;
  }
}

void SdlEventSource::HandleKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& input) {
  const bool down = key.type == SDL_KEYDOWN;
  if (down && key.repeat) return;
  const SDL_Scancode s = key.keysym.scancode;
  const bool enter = s == SDL_SCANCODE_RETURN || s == SDL_SCANCODE_KP_ENTER;
  // The full-screen shortcut is the window's: its key, down and up, reaches nothing else, so
  // Alt+Enter does not also press the button in the focus ring.
  if (down && (s == SDL_SCANCODE_F11 || (enter && (key.keysym.mod & KMOD_ALT)))) {
    if (_window) {
      _window->ToggleFullscreen();
      WindowOptions::NoteFullscreen(_window->Fullscreen());
    }
    _shortcutKeys.insert(s);
    return;
  }
  if (!down && _shortcutKeys.erase(s)) return;
  const Key k = KeyFromScancode(s);
  if (k != Key::Unknown) input.push_back({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, k});
}

void SdlEventSource::HandleFinger(const SDL_TouchFingerEvent& f, Uint32 type, std::vector<InputEvent>& input) {
  // Finger positions come normalised over the logical screen, y down.
  const Vec2 position{f.x, 1.0f - f.y};
  if (type == SDL_FINGERDOWN) {
    // While one finger is the pointer, further fingers are ignored until it lifts; they do not
    // take over afterwards without a new touch.
    if (_finger) return;
    _finger = f.fingerId;
    input.push_back({InputEvent::Kind::PointerDown, position});
    return;
  }
  if (!_finger || *_finger != f.fingerId) return;
  if (type == SDL_FINGERUP) {
    _finger.reset();
    input.push_back({InputEvent::Kind::PointerUp, position});
  } else {
    input.push_back({InputEvent::Kind::PointerMove, position});
  }
}

}  // namespace engine
