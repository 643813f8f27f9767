#pragma once
// Writes the little-endian records of the game's binary files into a byte buffer.
#include <cstdint>
#include <string>
#include <vector>

class BinaryWriter {
 public:
  void WriteInt32(std::int32_t value);
  void WriteFloat32(float value);
  // The count of an array, as the readers expect it before the records.
  void WriteCount(std::size_t count) { WriteInt32(static_cast<std::int32_t>(count)); }

  const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
  std::string Text() const { return std::string(_bytes.begin(), _bytes.end()); }

 private:
  void Put4(std::uint32_t raw);
  std::vector<std::uint8_t> _bytes;
};
