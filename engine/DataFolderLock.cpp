#include "engine/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::~DataFolderLock() {
  if (_fd >= 0) ::close(_fd);
}

bool DataFolderLock::Take(const std::filesystem::path& folder, std::string& why) {
  if (_fd >= 0) return true;
  const std::filesystem::path file = folder / kFileName;
  // Never followed: a link in its place could make the game create or lock some other file.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = "\"" + file.string() + "\" cannot be made: " + std::strerror(errno);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    why = errno == EWOULDBLOCK ? "another instance of the game is using it"
                               : "\"" + file.string() + "\" cannot be locked: " + std::strerror(errno);
    ::close(fd);
    return false;
  }
  _fd = fd;
  return true;
}

}  // namespace engine
