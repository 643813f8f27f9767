/*
 * Moves an object sideways along a fading sine wave. Request forwards to the instance registered
 * in OnCreate, Shake stores strength, start and length, and OnFrame turns these into an offset.
 */
#include "world/ScreenShake.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"

void ScreenShake::Describe(engine::FieldBuilder<ScreenShake>& f) {
  f.Field("_frequency", &ScreenShake::_frequency)  // swings per second
      .State("_amplitude", &ScreenShake::_amplitude)
      .State("_startedAt", &ScreenShake::_startedAt)
      .State("_duration", &ScreenShake::_duration)
      .State("_offset", &ScreenShake::_offset);
}

void ScreenShake::Request(float amplitude, float seconds) {
  if (ScreenShake* shake = _instance.Get()) shake->Shake(amplitude, seconds);
}

void ScreenShake::Shake(float amplitude, float seconds) {
  const float now = engine::Time::SceneTime();
  const float left = _duration > 0 ? 1 - (now - _startedAt) / _duration : 0;
  // The running shake counts with its faded strength: 2 units over 1 second count as 1 after 0.5
  // seconds, so a request of 1 is dropped and 1.5 restarts the shake.
  if (left > 0 && _amplitude * left >= amplitude) return;
  _amplitude = amplitude;
  _startedAt = now;
  _duration = seconds;
}

void ScreenShake::OnCreate() { _instance = this; }

void ScreenShake::OnFrame() {
  float next = 0;
  if (_duration > 0) {
    const float t = engine::Time::SceneTime() - _startedAt;
    if (t >= _duration) {
      _duration = 0;
    } else {
      const float fade = 1 - t / _duration;
      next = _amplitude * fade * fade * std::sin(2 * 3.14159265f * _frequency * t);
    }
  }
  if (next == _offset) return;
  // Moving by the difference keeps movement from elsewhere, and a final next of 0 takes the whole
  // shift back.
  Object().Translate({next - _offset, 0, 0}, engine::Space::World);
  _offset = next;
}

void ScreenShake::OnDestroyed() {
  // An instance that has been replaced must not clear its successor's registration.
  if (_instance.Get() == this) _instance = nullptr;
}
