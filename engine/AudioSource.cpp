/*
 * Ties a component to one backend channel from OnCreate to OnDestroyed. Before and after that
 * _channel is -1, and Play, Stop, IsPlaying and ApplyVolume test for it before they reach the
 * backend. The channel's level comes from SoundMix, once on creation and again whenever the mix
 * announces a change.
 */
#include "engine/AudioSource.h"

#include "engine/AudioBackend.h"
#include "engine/AudioClip.h"
#include "engine/SoundMix.h"

namespace engine {

void AudioSource::Describe(FieldBuilder<AudioSource>& f) {
  f.Field("clip", &AudioSource::_clip)
      .Field("playOnStart", &AudioSource::_playOnStart)  // starts playing on its first frame
      .Field("loop", &AudioSource::_loop)
      .Field("music", &AudioSource::_music);  // follows the music volume instead of the effects one
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Drops the clip set by path, so a null argument leaves the source with no clip at all.
  _clip = ResourceRef<AudioClip>();
  _directClip = std::move(clip);
}

const AudioClip* AudioSource::Clip() const { return _directClip ? _directClip.get() : _clip.Get(); }

void AudioSource::OnCreate() {
  _channel = Audio().OpenChannel();
  ApplyVolume();
  // The handler captures this, so OnDestroyed must unsubscribe with the token, or a later change
  // would call into a dead object.
  _mixToken = SoundMix::Changed().Subscribe([this] { ApplyVolume(); });
}

void AudioSource::ApplyVolume() {
  if (_channel >= 0) Audio().SetChannelVolume(_channel, SoundMix::VolumeFor(_music));
}

void AudioSource::OnFirstFrame() {
  if (_playOnStart) Play();
}

void AudioSource::OnDestroyed() {
  if (_mixToken) SoundMix::Changed().Unsubscribe(_mixToken);
  _mixToken = 0;
  Audio().Stop(_channel);
  Audio().CloseChannel(_channel);
  _channel = -1;
}

void AudioSource::Play() {
  if (const AudioClip* clip = Clip(); clip && _channel >= 0) Audio().Play(_channel, *clip, _loop);
}

void AudioSource::Stop() {
  if (_channel >= 0) Audio().Stop(_channel);
}

bool AudioSource::IsPlaying() const { return _channel >= 0 && Audio().IsPlaying(_channel); }

}  // namespace engine
