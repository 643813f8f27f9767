/*
 * Plays clips through SDL_mixer's device while the game's own MixBus does the mixing. Open gets
 * the mixer's functions, starts SDL's audio and hooks Feed to the device, whose audio thread then
 * pulls samples from _bus. Play decodes a clip through Chunk, which caches it, and points the bus
 * at the decoded samples. _open holds the volume and role of each channel, and calls on a number
 * that is not open there do nothing.
 */
#include "engine/sdlaudio/MixerBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "engine/AudioClip.h"
#include "engine/Log.h"

namespace engine {
namespace {
constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
constexpr int kChunkSize = 1024;  // frames per mixing buffer: about 23 ms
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
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // The mixer converts every clip to the device's format; the game's mixing reads 16-bit samples.
  if (mix->QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels < 1) {
    Log("Audio: the audio device plays no 16-bit samples; sounds are not played");
    mix->CloseAudio();
    return nullptr;
  }
  std::unique_ptr<MixerBackend> backend(new MixerBackend(*mix, rate, channels));
  // The hook keeps a raw pointer to the backend. Returning the unique_ptr does not move the
  // object, and the destructor takes the hook away first.
  mix->HookMusic(&MixerBackend::Feed, backend.get());
  return backend;
}

MixerBackend::~MixerBackend() {
  _mix.HookMusic(nullptr, nullptr);  // under the device's lock: no feed runs after this
  // Chunks are freed only after the hook is gone, since the bus reads their samples, and before
  // the mixer that made them closes.
  _chunks.clear();
  _mix.CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerBackend::Feed(void* backend, Uint8* stream, int bytes) {
  auto* self = static_cast<MixerBackend*>(backend);
  // A frame is one 16-bit sample per channel: in stereo, 4096 bytes are 4096 / (2 * 2) = 1024
  // frames.
  const std::size_t frames = static_cast<std::size_t>(std::max(0, bytes)) / (sizeof(std::int16_t) * static_cast<std::size_t>(self->_channels));
  self->_bus.Render(reinterpret_cast<std::int16_t*>(stream), frames);
}

bool MixerBackend::Valid(int channel) const {
  return channel >= 0 && channel < static_cast<int>(_open.size()) && _open[static_cast<std::size_t>(channel)].open;
}

int MixerBackend::OpenChannel() {
  // The lowest closed number is used again before the list grows: with 0 and 2 open, the next is
  // 1.
  auto free = std::find_if(_open.begin(), _open.end(), [](const Channel& c) { return !c.open; });
  if (free == _open.end()) free = _open.insert(_open.end(), Channel{});
  *free = Channel{};
  free->open = true;
  return static_cast<int>(free - _open.begin());
}

// A sound whose source goes (a scene ending under a stinger or a button's click) rings out.
void MixerBackend::CloseChannel(int channel) {
  if (!Valid(channel)) return;
  _bus.Release(channel);
  _open[static_cast<std::size_t>(channel)] = Channel{};
}

Mix_Chunk* MixerBackend::Chunk(const std::string& file) {
  auto it = _chunks.find(file);
  if (it == _chunks.end()) {
    Mix_Chunk* chunk = _mix.LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!chunk) Log("Audio: cannot decode \"" + file + "\" (" + Mix_GetError() + "); it plays nothing");
    // A failed load is stored as null too, so the file is neither tried nor logged again.
    it = _chunks.emplace(file, std::unique_ptr<Mix_Chunk, FreeChunk>(chunk, FreeChunk{_mix.FreeChunk})).first;
  }
  return it->second.get();
}

void MixerBackend::Play(int channel, const AudioClip& clip, bool loop) {
  if (!Valid(channel)) return;
  const Channel& c = _open[static_cast<std::size_t>(channel)];
  Mix_Chunk* chunk = Chunk(clip.File());
  if (!chunk) {
    // A clip that cannot be decoded still ends what the channel was playing.
    _bus.Stop(channel);
    return;
  }
  // alen counts bytes: 176400 in stereo are 44100 frames, one second at 44100 Hz.
  const std::size_t frames = chunk->alen / (sizeof(std::int16_t) * static_cast<std::size_t>(_channels));
  _bus.Start(channel, {reinterpret_cast<const std::int16_t*>(chunk->abuf), frames}, loop, c.volume, c.role);
}

void MixerBackend::Stop(int channel) {
  if (Valid(channel)) _bus.Stop(channel);
}

void MixerBackend::FadeOut(int channel, float seconds) {
  if (Valid(channel)) _bus.Stop(channel, seconds);
}

bool MixerBackend::IsPlaying(int channel) const { return Valid(channel) && _bus.Playing(channel); }

void MixerBackend::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  _bus.SetVolume(_volume);
}

void MixerBackend::SetChannelVolume(int channel, float volume) {
  if (!Valid(channel)) return;
  _open[static_cast<std::size_t>(channel)].volume = std::clamp(volume, 0.0f, 1.0f);
  _bus.SetGain(channel, volume);
}

void MixerBackend::SetChannelRole(int channel, AudioRole role) {
  // Only stored here; the bus gets the role with the channel's next Play.
  if (Valid(channel)) _open[static_cast<std::size_t>(channel)].role = role;
}

}  // namespace engine
