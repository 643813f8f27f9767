// Any bytes as the level file "levels".
#include "fuzz/ContentFuzzCheck.h"
#include "game/LevelManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckContentFile(ContentFile::KIND::LEVELS, data, size,
                   [](std::span<const std::uint8_t> bytes) { return LevelManager::Load(bytes, "fuzz.bytes"); });
  return 0;
}
