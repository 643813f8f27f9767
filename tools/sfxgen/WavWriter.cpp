/*
 * Turns float samples into a complete WAV image in memory, then sends it to disk in one write.
 * EncodeWav appends the header and the samples through small helpers that emit the low byte first,
 * so the result does not depend on the host's byte order. WriteWav makes the folder, encodes and
 * writes, in that order.
 */
#include "tools/sfxgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <string_view>
#include <system_error>

namespace sfxgen {
namespace {

// 44100 is 0xAC44 and goes out as 44 AC 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Sound& sound) {
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kBits = 16;
  constexpr std::uint16_t kBlockAlign = kChannels * kBits / 8;
  const auto dataBytes = static_cast<std::uint32_t>(sound.size() * kBlockAlign);

  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts the bytes after this field: the 44-byte header less 8 for the tag and the size itself,
  // plus the samples.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);  // size of the PCM format block
  Put16(out, 1);   // PCM
  Put16(out, kChannels);
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * kBlockAlign);
  Put16(out, kBlockAlign);
  Put16(out, kBits);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float v : sound) {
    // lround has no defined result for NaN or infinity, so such a sample becomes silence.
    if (!std::isfinite(v)) v = 0.0f;
    // 1.0 becomes 32767 and -1.0 becomes -32767; 1.5 would be 49151 and is held at 32767.
    const long s = std::clamp(std::lround(v * 32767.0f), -32768L, 32767L);
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
  }
  return out;
}

bool WriteWav(const std::filesystem::path& path, const Sound& sound) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // create_directories also returns false for a folder that already exists, so ec is what tells a
  // failure.
  if (ec) {
    std::cerr << "bt_sfxgen: cannot create " << path.parent_path().string() << ": " << ec.message() << "\n";
    return false;
  }
  const std::vector<std::uint8_t> bytes = EncodeWav(sound);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A stream that failed to open ignores the write and stays failed, so this test catches that
  // case too.
  if (!file) {
    std::cerr << "bt_sfxgen: cannot write " << path.string() << "\n";
    return false;
  }
  return true;
}

}  // namespace sfxgen
