/*
 * Looks for an exact match among the comma-separated entries of one settings value.
 */
#include "services/InstalledApps.h"

#include <sstream>

#include "engine/SettingsStore.h"

namespace Tamberlyn {

bool InstalledApps::IsAppInstalled(const std::string& packageName) {
  // Without this, an empty entry, as in "a,,b", would match.
  if (packageName.empty()) return false;
  std::stringstream list(engine::Settings::GetString(LIST_KEY));
  std::string id;
  while (std::getline(list, id, ','))
    if (id == packageName) return true;
  return false;
}

}  // namespace Tamberlyn
