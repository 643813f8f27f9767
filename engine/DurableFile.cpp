#include "engine/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

std::filesystem::path BackupPathOf(const std::filesystem::path& file) { return file.string() + ".bak"; }

bool WriteFileDurably(const std::filesystem::path& file, std::string_view contents, bool keepBackup) {
  std::error_code ec;
  const auto folder = file.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  const std::string temp = file.string() + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written) {
    ::unlink(temp.c_str());
    return false;
  }
  if (keepBackup && std::filesystem::exists(file, ec)) {
    // A hard link keeps the old copy as the backup while the file itself stays in place.
    const std::string backupTemp = BackupPathOf(file).string() + ".tmp";
    ::unlink(backupTemp.c_str());
    if (::link(file.c_str(), backupTemp.c_str()) == 0) ::rename(backupTemp.c_str(), BackupPathOf(file).c_str());
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return out.str();
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path target = file.string() + (n == 1 ? ".bad" : ".bad" + std::to_string(n));
    if (std::filesystem::exists(target, ec)) continue;
    std::filesystem::rename(file, target, ec);
    return ec ? std::filesystem::path() : target;
  }
  return {};
}

}  // namespace engine
