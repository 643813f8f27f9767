/*
 * Appends 32-bit values low byte first on any host, floats by their exact bits: 513 becomes 01 02
 * 00 00.
 */
#include "game/BinaryWriter.h"

#include <bit>

void BinaryWriter::WriteInt32(std::int32_t value) { Put4(std::bit_cast<std::uint32_t>(value)); }

void BinaryWriter::WriteFloat32(float value) { Put4(std::bit_cast<std::uint32_t>(value)); }

void BinaryWriter::Put4(std::uint32_t raw) {
  for (int i = 0; i < 4; ++i) _bytes.push_back(static_cast<std::uint8_t>(raw >> (8 * i)));
}
