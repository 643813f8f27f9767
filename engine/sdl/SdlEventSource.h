#pragma once
// Turns SDL events into the game's input: the left mouse button and the first finger on the
// screen are the primary pointer (in viewport coordinates of the logical screen), keys by
// scancode, gamepads (SdlGamepads), quit, focus loss and gain, and window resizes (the screen
// takes the window's new size). F11 and Alt+Enter toggle full screen; their keys go no further.
#include <memory>
#include <optional>
#include <set>

#include <SDL_events.h>

#include "engine/Platform.h"
#include "engine/sdl/SdlGamepads.h"

namespace engine {

class SdlWindow;

class SdlEventSource : public EventSource {
 public:
  explicit SdlEventSource(std::shared_ptr<SdlWindow> window) : _window(std::move(window)) {}
  void Poll(std::vector<InputEvent>& input, PlatformSignals& signals) override;
  // One event; Poll calls it for everything SDL has queued.
  void Handle(const SDL_Event& event, std::vector<InputEvent>& input, PlatformSignals& signals);

 private:
  void HandleKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& input);
  void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type, std::vector<InputEvent>& input);
  std::shared_ptr<SdlWindow> _window;
  SdlGamepads _gamepads;
  std::optional<SDL_FingerID> _finger;  // the finger acting as the pointer
  bool _mouseHeld = false;
  std::set<SDL_Scancode> _shortcutKeys;  // held down for the full-screen shortcut
};

}  // namespace engine
