// Any bytes as the difficulty file "difficulty".
#include "fuzz/ContentFuzzCheck.h"
#include "game/BinaryReader.h"
#include "game/Difficulty.h"

// Difficulty::Load() takes a reader, not raw bytes, so the lambda wraps them; its verdict must
// match ContentFile's or the check traps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckContentFile(ContentFile::KIND::DIFFICULTY, data, size, [](std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes, "fuzz.bytes");
    return Difficulty::Load(reader);
  });
  return 0;
}
