#include "engine/sdlaudio/MixerAudio.h"

namespace engine {

std::unique_ptr<AudioBackend> CreateMixerAudio() { return nullptr; }

}  // namespace engine
