#pragma once
// Files that survive a crash or power loss at any moment: written to a temporary file in the
// same folder, flushed to disk, then renamed over the old one, the folder flushed too. The
// previous good copy is kept as "<file>.bak".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

bool WriteFileDurably(const std::filesystem::path& file, std::string_view contents, bool keepBackup = true);
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);
std::filesystem::path BackupPathOf(const std::filesystem::path& file);
// Moves a file that failed to load out of the way ("<file>.bad", "<file>.bad2", ...), so it is
// kept for inspection and never loaded again. Returns the new path, empty on failure.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace engine
