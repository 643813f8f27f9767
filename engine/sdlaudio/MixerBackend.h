#pragma once
// Audio on SDL_mixer: the mixer opens the device and decodes the clips (WAV or Ogg Vorbis,
// decoded on first play and kept by file); the mixing itself is the game's own (MixBus), fed
// to the device through the mixer's music hook, with headroom, ducking of the music under
// important effects and a limiter, so that sounds meeting never clip. Channel numbers are this
// backend's (one per audio source). A clip whose file cannot be decoded is reported once and
// plays nothing. The mixer library is opened at run time: without it the game plays silent.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_mixer.h>

#include "engine/AudioBackend.h"
#include "engine/MixBus.h"
#include "engine/sdlaudio/MixerLibrary.h"

namespace engine {

class MixerBackend : public AudioBackend {
 public:
  // Opens the audio device; none, with the reason logged, when it or the mixer cannot be opened.
  static std::unique_ptr<MixerBackend> Open();
  ~MixerBackend() override;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  int OpenChannel() override;
  void CloseChannel(int channel) override;
  void Play(int channel, const AudioClip& clip, bool loop) override;
  void Stop(int channel) override;
  void FadeOut(int channel, float seconds) override;
  bool IsPlaying(int channel) const override;
  void SetVolume(float volume) override;
  void SetChannelVolume(int channel, float volume) override;
  void SetChannelRole(int channel, AudioRole role) override;
  float Volume() const override { return _volume; }

 private:
  MixerBackend(const MixerLibrary& mix, int rate, int channels) : _mix(mix), _bus(rate, channels), _channels(channels) {}
  static void Feed(void* backend, Uint8* stream, int bytes);
  bool Valid(int channel) const;
  Mix_Chunk* Chunk(const std::string& file);

  struct FreeChunk {
    void (*free)(Mix_Chunk*);
    void operator()(Mix_Chunk* chunk) const { free(chunk); }
  };
  struct Channel {
    bool open = false;
    float volume = 1;
    AudioRole role = AudioRole::EFFECT;
  };
  const MixerLibrary& _mix;
  MixBus _bus;
  int _channels;                   // samples a frame of the device's output
  std::vector<Channel> _open;      // by channel number
  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> _chunks;  // null: unreadable
  float _volume = 1;
};

}  // namespace engine
