/*
 * Binds the clip at creation and moves it on each frame while _playing is set, copying the clip
 * time into a described field.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/Time.h"

namespace engine {

void ClipPlayer::Describe(FieldBuilder<ClipPlayer>& f) {
  f.Field("clip", &ClipPlayer::_clip)
      .Field("playOnStart", &ClipPlayer::_playOnStart)
      .Field("speed", &ClipPlayer::_speed)  // playback rate, 1 = as keyed
      .Field("_playing", &ClipPlayer::_playing)
      .Field("_time", &ClipPlayer::_time);
}

void ClipPlayer::OnCreate() {
  // Binding already poses the tree at time 0, even when playOnStart is off.
  _bound = _playback.Bind(Object(), _clip.Shared());
  if (_playOnStart) Play();
}

void ClipPlayer::Play() {
  if (!_bound) return;
  _playback.Restart();
  _playing = true;
  _time = 0;
}

void ClipPlayer::OnFrame() {
  if (!_playing) return;
  _playing = _playback.Advance(Time::FrameTime() * _speed);
  _time = _playback.Time();
}

}  // namespace engine
