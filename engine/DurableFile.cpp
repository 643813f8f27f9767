#include "engine/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>

#include "engine/RegularFile.h"

namespace engine {
namespace {
constexpr const char* kTempInfix = ".tmp.";
constexpr auto kStaleTempAge = std::chrono::minutes(10);
constexpr int kSetAsideCopies = 5;  // "<file>.bad" and "<file>.bad2" to "<file>.bad5"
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
// A name no other writer uses at the same time: this process, and a count within it.
std::string UniqueTempPath(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  return file.string() + kTempInfix + std::to_string(::getpid()) + "." + std::to_string(counter++);
}
// Temporary files of this file left behind by a writer that died before its rename. Only old
// ones go: a younger one may belong to another instance that is writing right now.
void RemoveStaleTemps(const std::filesystem::path& file) {
  std::error_code ec;
  const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  const std::string prefix = file.filename().string() + kTempInfix;
  const std::string backupPrefix = BackupPathOf(file).filename().string() + kTempInfix;
  const auto now = std::filesystem::file_time_type::clock::now();
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0 && name.rfind(backupPrefix, 0) != 0) continue;
    std::error_code timeError;
    const auto written = std::filesystem::last_write_time(it->path(), timeError);
    if (!timeError && now - written > kStaleTempAge) std::filesystem::remove(it->path(), timeError);
  }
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
  RemoveStaleTemps(file);
  const std::string temp = UniqueTempPath(file);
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
    const std::string backupTemp = UniqueTempPath(BackupPathOf(file));
    if (::link(file.c_str(), backupTemp.c_str()) == 0 && ::rename(backupTemp.c_str(), BackupPathOf(file).c_str()) != 0)
      ::unlink(backupTemp.c_str());
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::string error;
  return ReadRegularFile(file, error);
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
  // The first free slot; with none free, the oldest copy makes room, so the newest ones stay.
  std::error_code ec;
  std::filesystem::path target, oldest;
  std::filesystem::file_time_type oldestTime = std::filesystem::file_time_type::max();
  for (int n = 1; n <= kSetAsideCopies && target.empty(); ++n) {
    std::filesystem::path slot = file.string() + (n == 1 ? ".bad" : ".bad" + std::to_string(n));
    if (!std::filesystem::exists(std::filesystem::symlink_status(slot, ec))) {
      target = slot;
      break;
    }
    const auto time = std::filesystem::last_write_time(slot, ec);
    if (ec || time < oldestTime) {
      oldest = slot;
      oldestTime = ec ? std::filesystem::file_time_type::min() : time;
    }
  }
  if (target.empty()) {
    std::filesystem::remove(oldest, ec);
    target = oldest;
  }
  std::filesystem::rename(file, target, ec);
  return ec ? std::filesystem::path() : target;
}

}  // namespace engine
