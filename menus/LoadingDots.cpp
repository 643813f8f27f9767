/*
 * Steps a label through one to three dots, timed by the unscaled clock.
 */
#include "menus/LoadingDots.h"

#include <string>

#include "engine/Time.h"

void LoadingDots::Describe(engine::FieldBuilder<LoadingDots>& f) {
  f.Field("_dots", &LoadingDots::_dots)
      .Field("_cycleTime", &LoadingDots::_cycleTime)  // seconds of real time per step
      .Range(0.01, 60)
      .State("_currentDot", &LoadingDots::_currentDot)
      .State("_timeForNextDot", &LoadingDots::_timeForNextDot);
}

void LoadingDots::OnEnabled() { OnFrame(); }

void LoadingDots::OnFrame() {
  const float now = engine::Time::UnscaledTime();
  if (now < _timeForNextDot) return;
  // Runs 0, 1, 2, 3, 1: the 0 occurs only before the first step.
  _currentDot = _currentDot % 3 + 1;
  if (engine::TextLabel* dots = _dots.Get()) dots->SetText(std::string(static_cast<std::size_t>(_currentDot), '.'));
  // Counted from now rather than from the missed deadline, so a long frame costs one step, not a
  // burst.
  _timeForNextDot = now + _cycleTime;
}
