/*
 * Describes the machine through uname and the locale variables. Each function falls back to a
 * fixed text when the system gives no answer, so callers have no error to handle.
 */
#include "engine/Device.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <map>

namespace engine {

std::string DeviceModel() {
  utsname u{};
  if (uname(&u) != 0) return "desktop";
  return std::string(u.machine) + " desktop";
}

std::string OperatingSystemName() {
  utsname u{};
  if (uname(&u) != 0) return "unknown";
  return std::string(u.sysname) + " " + u.release;
}

std::string SystemLanguageEnglishName() {
  static const std::map<std::string, std::string> names = {
      {"en", "English"}, {"ru", "Russian"}, {"es", "Spanish"}, {"fr", "French"}, {"de", "German"},
      {"nl", "Dutch"},   {"it", "Italian"}, {"zh", "Chinese"}, {"pt", "Portuguese"}, {"ja", "Japanese"},
      {"ko", "Korean"},  {"pl", "Polish"},  {"tr", "Turkish"}, {"sv", "Swedish"}, {"fi", "Finnish"},
      {"da", "Danish"},  {"nb", "Norwegian"}, {"cs", "Czech"}, {"uk", "Ukrainian"}, {"ar", "Arabic"}};
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. The first one with a value decides, even if its language
    // is not in the table: LC_ALL=C gives English although LANG may be de_DE.
    if (!value || !*value) continue;
    // Two letters are enough for the table: "pt_BR.UTF-8" becomes "pt", then Portuguese.
    const std::string code = std::string(value).substr(0, 2);
    auto it = names.find(code);
    return it == names.end() ? "English" : it->second;
  }
  return "English";
}

}  // namespace engine
