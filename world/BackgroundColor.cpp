/*
 * Fades the colour through a fixed round of phases: red up, blue down, green up, red down, blue
 * up, green down, then the next target. A channel with nothing to change in a phase passes it in
 * one frame, so a target can be reached whichever way its channels lie. The result is clamped and
 * written to the renderer each frame.
 */
#include "world/BackgroundColor.h"

#include <algorithm>

#include "engine/Time.h"

void BackgroundColor::Describe(engine::FieldBuilder<BackgroundColor>& f) {
  f.Field("_renderer", &BackgroundColor::_renderer)
      .State("_state", &BackgroundColor::_state)
      .State("_red", &BackgroundColor::_red)
      .State("_green", &BackgroundColor::_green)
      .State("_blue", &BackgroundColor::_blue)
      .Field("_step", &BackgroundColor::_step)  // channel change per second
      .State("_currentIndex", &BackgroundColor::_currentIndex);
}

void BackgroundColor::OnCreate() { TakeTargetColor(0); }

void BackgroundColor::TakeTargetColor(int index) {
  _red = _reds[index];
  _green = _greens[index];
  _blue = _blues[index];
}

// The last step may carry the channel past the target by up to d; the phase then ends on the
// following frame. At 0.0025 per second, red takes about 55 seconds from 0 to 0.13671875.
void BackgroundColor::Raise(float& channel, float target, float d, STATE next) {
  if (channel < target)
    channel += d;
  else
    _state = next;
}

void BackgroundColor::Lower(float& channel, float target, float d, STATE next) {
  if (channel > target)
    channel -= d;
  else
    _state = next;
}

void BackgroundColor::OnFrame() {
  const float d = _step * engine::Time::FrameTime();
  // _currentIndex is a described field that can be set from outside, so it is bounded before it
  // indexes the three-entry tables.
  const int i = std::clamp(_currentIndex, 0, kColors - 1);
  switch (_state) {
    case STATE::LIMBO:
      _currentIndex = 0;
      TakeTargetColor(0);
      _state = STATE::INCREASING_RED;
      break;
    case STATE::INCREASING_RED:
      Raise(_red, _reds[i], d, STATE::DECREASING_BLUE);
      break;
    case STATE::DECREASING_BLUE:
      Lower(_blue, _blues[i], d, STATE::INCREASING_GREEN);
      break;
    case STATE::INCREASING_GREEN:
      Raise(_green, _greens[i], d, STATE::DECREASING_RED);
      break;
    case STATE::DECREASING_RED:
      Lower(_red, _reds[i], d, STATE::INCREASING_BLUE);
      break;
    case STATE::INCREASING_BLUE:
      Raise(_blue, _blues[i], d, STATE::DECREASING_GREEN);
      break;
    case STATE::DECREASING_GREEN:
      Lower(_green, _greens[i], d, STATE::NEXT_COLOR);
      break;
    case STATE::NEXT_COLOR:
      // Runs 0, 1, 2 and back to 0.
      _currentIndex = (i + 1) % kColors;
      _state = STATE::INCREASING_RED;
      break;
  }
  _red = std::clamp(_red, 0.0f, 1.0f);
  _green = std::clamp(_green, 0.0f, 1.0f);
  _blue = std::clamp(_blue, 0.0f, 1.0f);
  if (engine::SpriteRenderer* renderer = _renderer.Get()) renderer->SetColor(Current());
}
