/*
 * Fills one static table of SDL_mixer function pointers on the first Mixer() call; later calls get
 * the same result, a failed load included.
 */
#include "engine/sdlaudio/MixerLibrary.h"

#include "engine/LateLibrary.h"

namespace engine {
namespace {

const MixerLibrary* Load() {
  static MixerLibrary mixer;
  LateLibrary::FunctionTable table(kMixerLibraryFile, "Audio", "sounds are not played");
  table.Need("Mix_OpenAudio", mixer.OpenAudio);
  table.Need("Mix_CloseAudio", mixer.CloseAudio);
  table.Need("Mix_AllocateChannels", mixer.AllocateChannels);
  table.Need("Mix_HaltChannel", mixer.HaltChannel);
  table.Need("Mix_LoadWAV_RW", mixer.LoadWAV_RW);
  table.Need("Mix_FreeChunk", mixer.FreeChunk);
  table.Need("Mix_PlayChannelTimed", mixer.PlayChannelTimed);
  table.Need("Mix_Playing", mixer.Playing);
  table.Need("Mix_Volume", mixer.Volume);
  // Wanted rather than needed: when it is absent the pointer stays null and
  // MixerBackend::ApplyVolume sets the volume on the channels instead.
  table.Want("Mix_MasterVolume", mixer.MasterVolume);
  return table.Complete() ? &mixer : nullptr;
}

}  // namespace

const MixerLibrary* Mixer() {
  static const MixerLibrary* const mixer = Load();
  return mixer;
}

}  // namespace engine
