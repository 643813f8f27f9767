#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// A file descriptor closed when it goes out of scope.
struct FdCloser {
  int fd;
  ~FdCloser() { ::close(fd); }
};

// Opens file with flags (O_NONBLOCK among them, so no pipe can hold the game) and keeps it only
// when it is a regular file, whose facts go into info; -1 with the reason in error otherwise.
int OpenRegular(const std::filesystem::path& file, int flags, struct stat& info, std::string& error) {
  const int fd = ::open(file.c_str(), flags, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return -1;
  }
  if (::fstat(fd, &info) != 0) {
    error = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    error = "not a regular file";
  } else {
    return fd;
  }
  ::close(fd);
  return -1;
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::string& error,
                                           std::size_t maxBytes) {
  // Non-blocking, so opening a pipe with no writer returns at once; the type check follows.
  struct stat info {};
  const int fd = OpenRegular(file, O_RDONLY | O_NONBLOCK | O_CLOEXEC, info, error);
  if (fd < 0) return std::nullopt;
  FdCloser closer{fd};
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    error = "larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  std::string text;
  text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    // A file that grows while it is read is held to the same cap.
    if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
      error = "larger than " + std::to_string(maxBytes) + " bytes";
      return std::nullopt;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

bool AppendToRegularFile(const std::filesystem::path& file, std::string_view text, std::string& error) {
  // Non-blocking: a pipe with no reader fails at once, one with a reader is caught by the type
  // check, and neither can hold the game.
  struct stat info {};
  const int fd = OpenRegular(file, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, info, error);
  if (fd < 0) return false;
  FdCloser closer{fd};
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace engine
