// Any bytes as one of the three content files (levels, hazard sets, difficulty table), checked
// by the content validator together with the shipped other two. Reading or checking may refuse
// but never crash or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/BinaryReader.h"
#include "game/DifficultyFile.h"
#include "game/HazardSetFile.h"
#include "game/LevelFile.h"
#include "tools/editors/ContentValidator.h"

namespace {
std::vector<std::uint8_t> Shipped(const char* kind) {
  std::ifstream in(std::string(BT_FUZZ_SEEDS) + "/" + kind + "/shipped.bytes", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
template <class File>
auto Read(std::span<const std::uint8_t> bytes) {
  BinaryReader reader(bytes, "fuzz.bytes");
  return File::Read(reader);
}
struct Catalogue {
  std::vector<Level> levels;
  std::vector<HazardSet> sets;
  std::vector<float> durations;
};
const Catalogue& ShippedCatalogue() {
  static const Catalogue c = [] {
    Catalogue out;
    out.levels = Read<LevelFile>(Shipped("levels")).value_or(std::vector<Level>{});
    out.sets = Read<HazardSetFile>(Shipped("hazardsets")).value_or(std::vector<HazardSet>{});
    out.durations = Read<DifficultyFile>(Shipped("difficulty")).value_or(std::vector<float>{});
    return out;
  }();
  return c;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::SetLogSink([](std::string_view) {}), true);
  (void)quiet;
  const std::span<const std::uint8_t> bytes(data, size);
  const Catalogue& shipped = ShippedCatalogue();
  if (auto levels = Read<LevelFile>(bytes)) ContentValidator::Check(*levels, shipped.sets, shipped.durations);
  if (auto sets = Read<HazardSetFile>(bytes)) ContentValidator::Check(shipped.levels, *sets, shipped.durations);
  if (auto durations = Read<DifficultyFile>(bytes)) ContentValidator::Check(shipped.levels, shipped.sets, *durations);
  return 0;
}
