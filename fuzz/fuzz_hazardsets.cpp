// Any bytes as the hazard-set file "hazardsets".
#include "fuzz/ContentFuzzCheck.h"
#include "game/Hazards.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckContentFile(ContentFile::KIND::HAZARDSETS, data, size,
                   [](std::span<const std::uint8_t> bytes) { return Hazards::Load(bytes, "fuzz.bytes"); });
  return 0;
}
