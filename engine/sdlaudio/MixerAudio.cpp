/*
 * Hands out the SDL_mixer backend through the AudioBackend interface, keeping its class from
 * callers.
 */
#include "engine/sdlaudio/MixerAudio.h"

#include "engine/sdlaudio/MixerBackend.h"

namespace engine {

std::unique_ptr<AudioBackend> CreateMixerAudio() { return MixerBackend::Open(); }

}  // namespace engine
