/*
 * Runs an intro as a timed sequence of states, with _timeToContinue holding the scene time at
 * which the current wait ends. OnFrame raises OnStart, then stays in STARTING until StartAnimation
 * is called.
 */
#include "game/StandInIntro.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

void StandInIntro::Describe(engine::FieldBuilder<StandInIntro>& f) {
  f.Field("_delay", &StandInIntro::_delay)    // seconds
      .Field("_length", &StandInIntro::_length)  // seconds
      .Field("_timeToContinue", &StandInIntro::_timeToContinue)
      .Field("_state", &StandInIntro::_state);
}

void StandInIntro::SetActive(bool active) { Object().SetActive(active); }

void StandInIntro::OnEnabled() {
  // Being enabled again later does not restart the intro.
  if (_state != STATE::LIMBO) return;
  _timeToContinue = engine::Time::SceneTime() + _delay;
  _state = STATE::WAITING;
}

void StandInIntro::StartAnimation() {
  _timeToContinue = engine::Time::SceneTime() + _length;
  _state = STATE::PLAYING;
}

void StandInIntro::OnFrame() {
  const float now = engine::Time::SceneTime();
  if (_state == STATE::WAITING && now >= _timeToContinue) {
    // Set before the event, so a listener that calls StartAnimation at once is not overwritten.
    _state = STATE::STARTING;  // reported once; the controller starts it
    OnStart.Raise(this);
  } else if (_state == STATE::PLAYING && now >= _timeToContinue) {
    _state = STATE::DONE;
    OnDone.Raise(this);
  }
}

void StandInIntro::Done() {
  // No second OnDone, and none after Skip or StopAnimation, which end the intro silently.
  if (_state == STATE::DONE) return;
  _state = STATE::DONE;
  OnDone.Raise(this);
}
