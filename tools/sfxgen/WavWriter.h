#pragma once
// Writes sounds as 16-bit PCM mono RIFF/WAVE files at kSampleRate.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/sfxgen/Sound.h"

namespace sfxgen {

// The whole file as bytes: the 44-byte header, then little-endian samples, rounded and
// clamped to the 16-bit range.
std::vector<std::uint8_t> EncodeWav(const Sound& sound);

// Creates missing folders; false (with a message on stderr) when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Sound& sound);

}  // namespace sfxgen
