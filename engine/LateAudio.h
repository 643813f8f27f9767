#pragma once
// An audio backend that opens the real one only once it can be had without waiting: the
// sound mixer's library is loaded in the background while the window's first frame is made.
// Until then it keeps what the game asked for (channels, volumes, what plays); when the real
// backend opens, every channel is opened there too and the sounds still playing start there:
// looping ones, and those that would not have ended yet. Channel numbers stay the ones this
// backend gave. When the real backend cannot be opened, the game plays silent.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/AudioClip.h"

namespace engine {

class LateAudio : public AudioBackend {
 public:
  // ready: whether open can be called now without waiting; asked once a frame until it is.
  LateAudio(std::function<bool()> ready, std::function<std::unique_ptr<AudioBackend>()> open);

  int OpenChannel() override;
  void CloseChannel(int channel) override;
  void Play(int channel, const AudioClip& clip, bool loop) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) const override;
  void SetVolume(float volume) override;
  float Volume() const override { return _volume; }
  void SetChannelVolume(int channel, float volume) override;
  void SetChannelRole(int channel, AudioRole role) override;
  void FadeOut(int channel, float seconds) override;
  void Update() override;

  bool Opened() const { return _tried; }  // the real backend was asked for (it may be none)

 private:
  struct Channel {
    bool open = false;
    int real = -1;  // the real backend's channel
    float volume = 1;
    AudioRole role = AudioRole::EFFECT;
    std::optional<AudioClip> clip;  // asked for before the real backend opened
    bool loop = false;
    float endsAt = -1;  // unscaled time
  };
  Channel* Find(int channel);
  const Channel* Find(int channel) const;
  void OpenReal();

  std::function<bool()> _ready;
  std::function<std::unique_ptr<AudioBackend>()> _open;
  std::unique_ptr<AudioBackend> _real;
  bool _tried = false;
  std::vector<Channel> _channels;
  float _volume = 1;
};

}  // namespace engine
