#pragma once
// SDL_mixer's functions, from the library opened at run time (see LateLibrary).
#include <SDL_mixer.h>

namespace engine {

inline constexpr const char* kMixerLibraryFile = "libSDL2_mixer-2.0.so.0";

struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_HookMusic) HookMusic = nullptr;  // feeds the device from the game's own mix
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;  // decodes WAV and Ogg Vorbis alike
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
};

// The mixer's functions; null, with the reason logged once, when the library or one of the
// functions it must have is missing.
const MixerLibrary* Mixer();

}  // namespace engine
