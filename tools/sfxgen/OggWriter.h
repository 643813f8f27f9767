#pragma once
// Writes sounds as Ogg Vorbis (mono at kSampleRate), the compressed form the music ships in.
#include <filesystem>

#include "tools/sfxgen/Sound.h"

namespace sfxgen {

// quality: the encoder's variable-bitrate quality, 0 (small) to 1 (best); 0.4 is about
// 100 kbit/s for music. Creates missing folders; false (with a message on stderr) when the file
// cannot be encoded or written. The file decodes to exactly sound.size() samples, so a loop
// stays one loop long.
bool WriteOgg(const std::filesystem::path& path, const Sound& sound, float quality = 0.4f);

}  // namespace sfxgen
