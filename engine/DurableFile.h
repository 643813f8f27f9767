#pragma once
// Files that survive a crash or power loss at any moment: written to a temporary file in the
// same folder, flushed to disk, then renamed over the old one, the folder flushed too. The
// previous good copy is kept as "<file>.bak". Each write has its own temporary name
// ("<file>.tmp.<process>.<n>"), so two instances on one folder never write into each other's;
// temporary files a dead writer left are removed once they are old.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

bool WriteFileDurably(const std::filesystem::path& file, std::string_view contents, bool keepBackup = true);
// A regular file up to the read cap (see RegularFile.h); none for anything else.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);
std::filesystem::path BackupPathOf(const std::filesystem::path& file);
// Moves a file that failed to load out of the way ("<file>.bad", "<file>.bad2" to "<file>.bad5"),
// so it is kept for inspection and never loaded again; when every slot is taken the oldest copy
// is replaced. Returns the new path, empty on failure.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace engine
