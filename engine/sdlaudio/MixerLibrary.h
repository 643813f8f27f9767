#pragma once
// SDL_mixer's functions, from the library opened at run time (see LateLibrary).
#include <SDL_mixer.h>

namespace engine {

inline constexpr const char* kMixerLibraryFile = "libSDL2_mixer-2.0.so.0";

struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_MasterVolume) MasterVolume = nullptr;  // null before SDL_mixer 2.6
};

// The mixer's functions; null, with the reason logged once, when the library or one of the
// functions it must have is missing.
const MixerLibrary* Mixer();

}  // namespace engine
