#pragma once
// Where sounds go: a mixer with numbered channels (one per audio source) and a global
// volume. The recording backend plays nothing and keeps a log of what played, for tests: the
// last kKeptPlays plays, so a long run without an audio device does not grow without end.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/AudioRole.h"

namespace engine {

class AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual int OpenChannel() = 0;  // a new channel number for an audio source
  virtual void CloseChannel(int channel) = 0;
  virtual void Play(int channel, const AudioClip& clip, bool loop) = 0;  // cuts what played there
  virtual void Stop(int channel) = 0;
  virtual bool IsPlaying(int channel) const = 0;
  virtual void SetVolume(float volume) = 0;  // global, 0 to 1
  virtual float Volume() const = 0;
  // One channel's own level under the global volume, 0 to 1 (music and effects levels).
  virtual void SetChannelVolume(int /*channel*/, float /*volume*/) {}
  // How the channel's next sounds are mixed (an effect until told).
  virtual void SetChannelRole(int /*channel*/, AudioRole /*role*/) {}
  // Ends the channel's sound with a fade of about `seconds`; backends without fades stop it.
  virtual void FadeOut(int channel, float /*seconds*/) { Stop(channel); }
  virtual void Update() {}  // once a frame
};

class RecordingAudio : public AudioBackend {
 public:
  struct Played {
    long frame;
    int channel;
    std::string clip;
    float volume;  // global x the channel's own
    AudioRole role;
  };
  int OpenChannel() override;
  void CloseChannel(int channel) override;
  void Play(int channel, const AudioClip& clip, bool loop) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) const override;  // for the clip's length in unscaled time
  void SetVolume(float volume) override { _volume = volume; }
  float Volume() const override { return _volume; }
  void SetChannelVolume(int channel, float volume) override;
  float ChannelVolume(int channel) const;
  void SetChannelRole(int channel, AudioRole role) override;
  // The most recent plays, oldest first; PlayCount() counts every play since the start.
  static constexpr std::size_t kKeptPlays = 4096;
  const std::deque<Played>& History() const { return _history; }
  std::size_t PlayCount() const { return _playCount; }

 private:
  struct Channel {
    bool open = false;
    bool loop = false;
    float endsAt = -1;
    float volume = 1;
    AudioRole role = AudioRole::EFFECT;
  };
  std::vector<Channel> _channels;
  std::deque<Played> _history;
  std::size_t _playCount = 0;
  float _volume = 1;
};

// The backend of the running application (a recording one until the application installs another).
AudioBackend& Audio();
void SetAudioBackend(AudioBackend* backend);  // not owned; null restores the recording one

}  // namespace engine
