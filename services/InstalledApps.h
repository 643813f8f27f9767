#pragma once
// Whether another app of the maker is installed. The desktop has no store to ask: an app counts
// as installed when its id is in the comma-separated list of the settings store key
// "[tm].installedApps" (the installer or the player's other games add theirs).
#include <string>

namespace Tamberlyn {

class InstalledApps {
 public:
  static constexpr const char* LIST_KEY = "[tm].installedApps";
  static bool IsAppInstalled(const std::string& packageName);
};

}  // namespace Tamberlyn
