#pragma once
#include <memory>

#include "engine/AudioBackend.h"

namespace engine {
// The SDL_mixer audio backend; none when no audio device can be opened.
std::unique_ptr<AudioBackend> CreateMixerAudio();
}  // namespace engine
