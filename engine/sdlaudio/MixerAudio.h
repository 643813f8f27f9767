#pragma once
#include <memory>

#include "engine/AudioBackend.h"

namespace engine {
// The SDL_mixer audio backend, its device opened now; none when it or the mixer's library
// cannot be opened.
std::unique_ptr<AudioBackend> CreateMixerAudio();
}  // namespace engine
