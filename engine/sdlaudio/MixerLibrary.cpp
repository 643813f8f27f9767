/*
 * Looks up SDL_mixer's functions at run time and shares one table of them among all callers.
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
  table.Need("Mix_QuerySpec", mixer.QuerySpec);
  table.Need("Mix_HookMusic", mixer.HookMusic);
  table.Need("Mix_LoadWAV_RW", mixer.LoadWAV_RW);
  table.Need("Mix_FreeChunk", mixer.FreeChunk);
  return table.Complete() ? &mixer : nullptr;
}

}  // namespace

const MixerLibrary* Mixer() {
  // Load runs on the first call only; its answer is kept, null included, so a failure is not
  // retried.
  static const MixerLibrary* const mixer = Load();
  return mixer;
}

}  // namespace engine
