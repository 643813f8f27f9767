#include "engine/SystemLocale.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

std::string SystemLocale::Get() {
  // The POSIX order: LC_ALL wins over LC_MESSAGES, which wins over LANG.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  std::string locale;
  if (SDL_Locale* list = SDL_GetPreferredLocales()) {
    if (list[0].language) {
      locale = list[0].language;
      if (list[0].country) locale += std::string("_") + list[0].country;
    }
    SDL_free(list);
  }
  return locale;
}

}  // namespace engine
