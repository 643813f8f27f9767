// Any bytes as the settings store's file: the store opens with what it can use, set aside or
// defaults otherwise, and what it writes back opens again to the same values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace {
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bt-fuzz-settings-" + std::to_string(::getpid()));
  return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::SetLogSink([](std::string_view) {}), true);
  (void)quiet;
  std::filesystem::remove_all(Folder());
  std::filesystem::create_directories(Folder());
  const auto file = Folder() / "settings.json";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::string first;
  {
    engine::SettingsStore store(file);
    store.SetInt("FUZZ_TOUCHED", 1);  // always something to write
    first = store.Serialize();
    if (!store.Flush()) __builtin_trap();
  }
  engine::SettingsStore again(file);
  if (again.Serialize() != first) __builtin_trap();
  return 0;
}
