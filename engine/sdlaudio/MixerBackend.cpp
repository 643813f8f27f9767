#include "engine/sdlaudio/MixerBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/AudioClip.h"
#include "engine/Log.h"

namespace engine {
namespace {
constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
constexpr int kChunkSize = 1024;  // samples per mixing buffer: about 23 ms
constexpr int kChannelStep = 16;  // the mixer grows by this many channels when all are taken
}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open() {
  const MixerLibrary* mix = Mixer();
  if (!mix) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log(std::string("Audio: no audio device (") + SDL_GetError() + "); sounds are not played");
    return nullptr;
  }
  if (mix->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kChunkSize) != 0) {
    // The audio system stays up: quitting it waits for SDL's device-watching thread to wake
    // from its sleep, which held up the first frame by a tenth of a second.
    Log(std::string("Audio: cannot open the audio device (") + Mix_GetError() + "); sounds are not played");
    return nullptr;
  }
  std::unique_ptr<MixerBackend> backend(new MixerBackend(*mix));
  backend->_open.assign(static_cast<std::size_t>(std::max(0, mix->AllocateChannels(-1))), false);
  backend->ApplyVolume();
  return backend;
}

MixerBackend::~MixerBackend() {
  _mix.HaltChannel(-1);
  _chunks.clear();  // chunks are freed only once no channel plays them
  _mix.CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerBackend::Valid(int channel) const {
  return channel >= 0 && channel < static_cast<int>(_open.size()) && _open[static_cast<std::size_t>(channel)];
}

int MixerBackend::OpenChannel() {
  auto free = std::find(_open.begin(), _open.end(), false);
  if (free == _open.end()) {
    const int count = _mix.AllocateChannels(static_cast<int>(_open.size()) + kChannelStep);
    _open.resize(static_cast<std::size_t>(count), false);
    ApplyVolume();  // new channels start at full volume
    free = std::find(_open.begin(), _open.end(), false);
    if (free == _open.end()) return -1;
  }
  *free = true;
  return static_cast<int>(free - _open.begin());
}

void MixerBackend::CloseChannel(int channel) {
  if (!Valid(channel)) return;
  _mix.HaltChannel(channel);
  _open[static_cast<std::size_t>(channel)] = false;
}

Mix_Chunk* MixerBackend::Chunk(const std::string& file) {
  auto it = _chunks.find(file);
  if (it == _chunks.end()) {
    Mix_Chunk* chunk = _mix.LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!chunk) Log("Audio: cannot decode \"" + file + "\" (" + Mix_GetError() + "); it plays nothing");
    it = _chunks.emplace(file, std::unique_ptr<Mix_Chunk, FreeChunk>(chunk, FreeChunk{_mix.FreeChunk})).first;
  }
  return it->second.get();
}

void MixerBackend::Play(int channel, const AudioClip& clip, bool loop) {
  if (!Valid(channel)) return;
  _mix.HaltChannel(channel);
  Mix_Chunk* chunk = Chunk(clip.File());
  if (!chunk) return;
  if (_mix.PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1) < 0)
    LogOnce("Audio: cannot play \"" + clip.File() + "\" (" + Mix_GetError() + ")");
}

void MixerBackend::Stop(int channel) {
  if (Valid(channel)) _mix.HaltChannel(channel);
}

bool MixerBackend::IsPlaying(int channel) const { return Valid(channel) && _mix.Playing(channel) != 0; }

void MixerBackend::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void MixerBackend::SetChannelVolume(int channel, float volume) {
  if (Valid(channel)) _mix.Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void MixerBackend::ApplyVolume() {
  const int level = static_cast<int>(std::lround(_volume * MIX_MAX_VOLUME));
  // The master volume scales every channel, the ones added later too; older mixers have none.
  if (_mix.MasterVolume)
    _mix.MasterVolume(level);
  else
    _mix.Volume(-1, level);
}

}  // namespace engine
