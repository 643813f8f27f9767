/*
 * Ties a component's life to one mixer channel: OnCreate opens it and sets its level and role, and
 * OnDestroyed gives it back. Between the two, _channel is valid and playback calls go through to
 * Audio(); outside them it is -1 and they do nothing. Changes of the sound mix arrive through a
 * subscription that lasts just as long.
 */
#include "engine/AudioSource.h"

#include "engine/AudioBackend.h"
#include "engine/AudioClip.h"
#include "engine/AudioRole.h"
#include "engine/SoundMix.h"

namespace engine {

void AudioSource::Describe(FieldBuilder<AudioSource>& f) {
  f.Field("clip", &AudioSource::_clip)
      .Field("playOnStart", &AudioSource::_playOnStart)  // starts playing on its first frame
      .Field("loop", &AudioSource::_loop)
      .Field("music", &AudioSource::_music)  // follows the music volume instead of the effects one
      .Field("ducksMusic", &AudioSource::_ducksMusic);  // its sounds turn the music down while they play
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  _clip = ResourceRef<AudioClip>();
  // Clip() prefers the direct clip, so passing null here leaves the source with no clip at all.
  _directClip = std::move(clip);
}

const AudioClip* AudioSource::Clip() const { return _directClip ? _directClip.get() : _clip.Get(); }

void AudioSource::OnCreate() {
  _channel = Audio().OpenChannel();
  ApplyVolume();
  ApplyRole();
  // The callback captures this, so OnDestroyed must unsubscribe before the component goes away.
  _mixToken = SoundMix::Changed().Subscribe([this] { ApplyVolume(); });
}

void AudioSource::ApplyVolume() {
  if (_channel >= 0) Audio().SetChannelVolume(_channel, SoundMix::VolumeFor(_music));
}

void AudioSource::ApplyRole() {
  if (_channel < 0) return;
  // Music takes precedence: a source with both flags set gets the MUSIC role.
  Audio().SetChannelRole(_channel, _music ? AudioRole::MUSIC : _ducksMusic ? AudioRole::DUCKING_EFFECT : AudioRole::EFFECT);
}

void AudioSource::SetDucksMusic(bool ducks) {
  if (ducks == _ducksMusic) return;
  _ducksMusic = ducks;
  ApplyRole();
}

void AudioSource::OnEnabled() {
  // Only a source that OnDisabled faded out starts again; music that was silent when switched off
  // stays silent.
  if (!_fadedOut) return;
  _fadedOut = false;
  Play();
}

void AudioSource::OnDisabled() {
  if (!_music || !IsPlaying()) return;
  _fadedOut = true;
  FadeOut(kMusicFadeSeconds);
}

void AudioSource::OnFirstFrame() {
  if (_playOnStart) Play();
}

void AudioSource::OnDestroyed() {
  if (_mixToken) SoundMix::Changed().Unsubscribe(_mixToken);
  _mixToken = 0;
  Audio().CloseChannel(_channel);  // a sound that plays once rings out; a loop ends
  _channel = -1;
}

void AudioSource::Play() {
  if (const AudioClip* clip = Clip(); clip && _channel >= 0) Audio().Play(_channel, *clip, _loop);
}

void AudioSource::Stop() {
  if (_channel >= 0) Audio().Stop(_channel);
}

void AudioSource::FadeOut(float seconds) {
  if (_channel >= 0) Audio().FadeOut(_channel, seconds);
}

bool AudioSource::IsPlaying() const { return _channel >= 0 && Audio().IsPlaying(_channel); }

}  // namespace engine
