/*
 * Reads the language from the environment first and asks SDL only when that gives nothing;
 * Preferred puts the LANGUAGE entries ahead of that result.
 */
#include "engine/SystemLocale.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

std::string SystemLocale::Get() {
  // The POSIX order: LC_ALL wins over LC_MESSAGES, which wins over LANG.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  std::string locale;
  // SDL hands over the list as one allocation, which the caller frees.
  if (SDL_Locale* list = SDL_GetPreferredLocales()) {
    if (list[0].language) {
      locale = list[0].language;
      if (list[0].country) locale += std::string("_") + list[0].country;
    }
    SDL_free(list);
  }
  return locale;
}

std::vector<std::string> SystemLocale::Preferred() {
  std::vector<std::string> out;
  const std::string locale = Get();
  const char* list = std::getenv("LANGUAGE");
  if (list && locale != "C" && locale != "POSIX") {
    std::string entry;
    for (const char* c = list;; ++c) {
      // The end of the text counts as a separator too, so the last entry is kept: "de::en" gives
      // de and en.
      if (*c == ':' || *c == '\0') {
        if (!entry.empty()) out.push_back(entry);
        entry.clear();
        if (*c == '\0') break;
      } else {
        entry += *c;
      }
    }
  }
  if (!locale.empty()) out.push_back(locale);
  return out;
}

}  // namespace engine
