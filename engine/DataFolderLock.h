#pragma once
// One running game per data folder: the first instance holds a lock on "instance.lock" in the
// folder for as long as it runs; another finds it held and plays without saving rather than
// overwriting the first one's scores and progress. The system drops the lock when the process
// ends, however it ends.
#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "instance.lock";

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // True when this process now holds the folder; false when another does, or the lock file
  // cannot be made (why says which).
  bool Take(const std::filesystem::path& folder, std::string& why);

 private:
  int _fd = -1;
};

}  // namespace engine
