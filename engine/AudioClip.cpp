#include "engine/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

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
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (!std::memcmp(chunk, "data", 4)) {
      return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : -1;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return -1;
}

std::uint64_t U64(const unsigned char* p) { return U32(p) | static_cast<std::uint64_t>(U32(p + 4)) << 32; }

// Length of an Ogg Vorbis file: the last page's granule position (samples decoded by then) over
// the sample rate of the identification header on the first page; negative when it is not one.
float OggLength(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char first[58];
  // A first page of one segment holding the 30-byte identification header: "\x01vorbis", version, channels, rate.
  if (!in.read(reinterpret_cast<char*>(first), sizeof first) || std::memcmp(first, "OggS", 4) || first[26] != 1 ||
      std::memcmp(first + 28, "\x01vorbis", 7))
    return -1;
  const std::uint32_t rate = U32(first + 40);
  if (rate == 0) return -1;
  // The last page starts within the file's last 64 KB (a page holds at most 65307 bytes).
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  const std::streamoff from = std::max<std::streamoff>(0, size - 65536);
  std::vector<unsigned char> tail(static_cast<std::size_t>(size - from));
  in.seekg(from);
  if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()))) return -1;
  for (std::size_t i = tail.size() < 27 ? 0 : tail.size() - 26; i-- > 0;) {
    if (std::memcmp(tail.data() + i, "OggS", 4)) continue;
    const std::uint64_t granule = U64(tail.data() + i + 6);
    return granule == ~std::uint64_t{0} ? -1 : static_cast<float>(static_cast<double>(granule) / rate);
  }
  return -1;
}
}  // namespace

bool AudioClip::Exists(const std::string& path) {
  return Resources::Exists(path, kCompressedExtension) || Resources::Exists(path, kExtension);
}

std::shared_ptr<const AudioClip> AudioClip::LoadResource(const std::string& path) {
  const bool compressed = Resources::Find(path, kCompressedExtension).has_value();
  auto file = Resources::Find(path, compressed ? kCompressedExtension : kExtension);
  if (!file) {
    Resources::ReportMissing(path, kExtension);
    return nullptr;
  }
  const float length = compressed ? OggLength(file->string()) : WavLength(file->string());
  if (length < 0) {
    Log("Audio: \"" + file->string() + "\" is not a readable " + (compressed ? "Ogg Vorbis" : "WAV") + " file");
    return nullptr;
  }
  return std::make_shared<const AudioClip>(path, file->string(), length);
}

}  // namespace engine
