/*
 * Turns a resource path into a clip whose length is known without decoding a sample. LoadResource
 * finds the file, and WavLength walks its chunk headers and divides the size of the sample data by
 * the byte rate. A negative length marks failure; a missing or unreadable file is reported and
 * gives null, so a returned clip has a length of zero or more.
 */
#include "engine/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {
std::uint32_t U32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24; }
// Length of a RIFF/WAVE file from its fmt and data chunks; negative when it is not one.
float WavLength(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) || std::memcmp(header + 8, "WAVE", 4))
    return -1;
  std::uint32_t byteRate = 0;
  unsigned char chunk[8];
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    const std::uint32_t size = U32(chunk + 4);
    if (!std::memcmp(chunk, "fmt ", 4)) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1;
      byteRate = U32(fmt + 8);
      // Chunks are padded to an even size, so an odd one is followed by a byte its size leaves
      // out. A size of 18 skips 2 more bytes here.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (!std::memcmp(chunk, "data", 4)) {
      // 352800 bytes at 176400 bytes per second give 2 seconds. The rate is still 0 if the data
      // chunk comes before the format chunk, and that counts as failure.
      return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : -1;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return -1;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClip::LoadResource(const std::string& path) {
  auto file = Resources::Find(path, kExtension);
  if (!file) {
    Resources::ReportMissing(path, kExtension);
    return nullptr;
  }
  const float length = WavLength(file->string());
  if (length < 0) {
    Log("Audio: \"" + file->string() + "\" is not a readable WAV file");
    return nullptr;
  }
  return std::make_shared<const AudioClip>(path, file->string(), length);
}

}  // namespace engine
