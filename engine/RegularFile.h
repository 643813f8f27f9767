#pragma once
// Reading files that come from outside the game (settings, scripts, replays, content): only a
// regular file is opened, never a pipe or a device that could block or never end, and only up
// to a size cap, so a hostile path costs one log line rather than a hang or all memory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// 64 MiB: far above any content, settings or input file the game writes.
inline constexpr std::size_t kMaxReadFileBytes = std::size_t{64} << 20;

// The whole file, or none with the reason in error ("not a regular file", "larger than ...").
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::string& error,
                                           std::size_t maxBytes = kMaxReadFileBytes);

// Appends text to a regular file, creating it when absent; a pipe, a device or a link in its
// place is refused (false, with the reason in error) without ever blocking.
bool AppendToRegularFile(const std::filesystem::path& file, std::string_view text, std::string& error);

}  // namespace engine
