#pragma once
// Audio on SDL_mixer: one mixer channel per audio source (the mixer grows its channel count on
// demand), clips decoded from their WAV file on first play and kept by file, a global volume.
// A clip whose file cannot be decoded is reported once and plays nothing. The mixer library is
// opened at run time: without it the game plays silent.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_mixer.h>

#include "engine/AudioBackend.h"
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
  bool IsPlaying(int channel) const override;
  void SetVolume(float volume) override;
  void SetChannelVolume(int channel, float volume) override;
  float Volume() const override { return _volume; }

 private:
  explicit MixerBackend(const MixerLibrary& mix) : _mix(mix) {}
  bool Valid(int channel) const;
  Mix_Chunk* Chunk(const std::string& file);
  void ApplyVolume();

  struct FreeChunk {
    void (*free)(Mix_Chunk*);
    void operator()(Mix_Chunk* chunk) const { free(chunk); }
  };
  const MixerLibrary& _mix;
  std::vector<bool> _open;  // by channel number
  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> _chunks;  // null: unreadable
  float _volume = 1;
};

}  // namespace engine
