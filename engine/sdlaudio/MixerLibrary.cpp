#include "engine/sdlaudio/MixerLibrary.h"

#include <string>

#include "engine/LateLibrary.h"
#include "engine/Log.h"

namespace engine {
namespace {

const MixerLibrary* Load() {
  std::string error;
  void* library = LateLibrary::Open(kMixerLibraryFile, &error);
  if (!library) {
    Log("Audio: cannot open " + std::string(kMixerLibraryFile) + " (" + error + "); sounds are not played");
    return nullptr;
  }
  static MixerLibrary mixer;
  bool found = true;
  const auto need = [&](const char* name, auto*& function) {
    if (LateLibrary::Find(library, name, function)) return;
    Log(std::string("Audio: ") + kMixerLibraryFile + " has no " + name + "; sounds are not played");
    found = false;
  };
  need("Mix_OpenAudio", mixer.OpenAudio);
  need("Mix_CloseAudio", mixer.CloseAudio);
  need("Mix_AllocateChannels", mixer.AllocateChannels);
  need("Mix_HaltChannel", mixer.HaltChannel);
  need("Mix_LoadWAV_RW", mixer.LoadWAV_RW);
  need("Mix_FreeChunk", mixer.FreeChunk);
  need("Mix_PlayChannelTimed", mixer.PlayChannelTimed);
  need("Mix_Playing", mixer.Playing);
  need("Mix_Volume", mixer.Volume);
  LateLibrary::Find(library, "Mix_MasterVolume", mixer.MasterVolume);
  return found ? &mixer : nullptr;
}

}  // namespace

const MixerLibrary* Mixer() {
  static const MixerLibrary* const mixer = Load();
  return mixer;
}

}  // namespace engine
