#pragma once
// Reads the little-endian records of the game's binary files (level, hazard-set and difficulty
// files) and trusts none of them. A read past the end or a count larger than the bytes left
// could hold mark the reader failed, with the file, the offset and what was expected; later
// reads give 0 and the first fault is kept. A count of 0 or less reads as no records, and
// bytes left over after the last record are logged and ignored.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class BinaryReader {
 public:
  BinaryReader(std::span<const std::uint8_t> bytes, std::string source);

  std::int32_t ReadInt32(std::string_view what);
  float ReadFloat32(std::string_view what);
  // The count of an array whose records take at least recordBytes each: 0 for a stored count
  // of 0 or less, and 0 once failed. asStored, when given, receives the stored value.
  int ReadCount(std::string_view what, std::size_t recordBytes, std::int32_t* asStored = nullptr);
  // Logs one line when bytes are left after the last record; the reader stays good.
  void ExpectEnd(std::string_view after);

  bool Failed() const { return !_error.empty(); }
  // "levels.bytes, offset 12: ..." for the first fault; empty while none.
  const std::string& Error() const { return _error; }
  std::size_t Left() const { return _bytes.size() - _offset; }

 private:
  bool Take4(std::string_view what, const char* type, std::uint32_t& out);
  void Fail(std::size_t offset, const std::string& problem);

  std::span<const std::uint8_t> _bytes;
  std::string _source;
  std::size_t _offset = 0;
  std::string _error;
};
