/*
 * Reads values from a span it does not own, so the bytes must outlive the reader. Reads go through
 * Take4(), which advances _offset only on success. After the first failure they give 0, so a
 * caller can read several fields and check Failed() once.
 */
#include "game/BinaryReader.h"

#include <bit>

#include "engine/Log.h"

BinaryReader::BinaryReader(std::span<const std::uint8_t> bytes, std::string source)
    : _bytes(bytes), _source(std::move(source)) {}

bool BinaryReader::Take4(std::string_view what, const char* type, std::uint32_t& out) {
  // Set before the early returns, because the callers ignore the result and convert raw
  // regardless.
  out = 0;
  if (Failed()) return false;
  if (Left() < 4) {
    Fail(_offset, "expected the " + std::string(what) + " (" + type + "), but only " + std::to_string(Left()) +
                      " bytes are left");
    return false;
  }
  // Goes from the last byte to the first: 01 02 00 00 gives 513.
  for (int i = 3; i >= 0; --i) out = (out << 8) | _bytes[_offset + static_cast<std::size_t>(i)];
  _offset += 4;
  return true;
}

std::int32_t BinaryReader::ReadInt32(std::string_view what) {
  std::uint32_t raw;
  Take4(what, "int32", raw);
  return std::bit_cast<std::int32_t>(raw);
}

float BinaryReader::ReadFloat32(std::string_view what) {
  std::uint32_t raw;
  Take4(what, "float32", raw);
  return std::bit_cast<float>(raw);
}

int BinaryReader::ReadCount(std::string_view what, std::size_t recordBytes, std::int32_t* asStored) {
  // Kept so that the error points at the count itself, not past it.
  const std::size_t at = _offset;
  const std::int32_t count = ReadInt32(what);
  if (asStored) *asStored = count;
  if (Failed()) return 0;
  // A count of 0 or less means no records follow.
  if (count <= 0) return 0;
  // Dividing avoids an overflowing product; recordBytes must not be 0. With 20 bytes left and
  // 8-byte records, 2 passes and 3 fails.
  if (static_cast<std::size_t>(count) > Left() / recordBytes) {
    Fail(at, "the " + std::string(what) + " is " + std::to_string(count) + ", but the " + std::to_string(Left()) +
                 " bytes left hold at most " + std::to_string(Left() / recordBytes) + " records of " +
                 std::to_string(recordBytes) + " bytes or more");
    return 0;
  }
  return count;
}

void BinaryReader::ExpectEnd(std::string_view after) {
  if (Failed() || Left() == 0) return;
  // The records read are whole; stray bytes after them are reported and left unread.
  engine::Log(_source + ", offset " + std::to_string(_offset) + ": " + std::to_string(Left()) +
              " more bytes follow " + std::string(after) + "; they are ignored");
}

void BinaryReader::Fail(std::size_t offset, const std::string& problem) {
  if (Failed()) return;
  _error = _source + ", offset " + std::to_string(offset) + ": " + problem;
}
