#pragma once
// The device's language setting as a locale string ("de_DE.UTF-8", "pt-BR"): the environment's
// LC_ALL, LC_MESSAGES or LANG, else the first of SDL's preferred locales, else empty. Before it
// come the languages of the GNU priority list LANGUAGE ("de:en"), as gettext reads them: unless
// the locale is "C" or "POSIX". A run may override the language (the --lang option); the
// override is kept apart so the game can let it win over a stored choice.
#include <string>
#include <vector>

namespace engine {

class SystemLocale {
 public:
  static std::string Get();
  // The LANGUAGE list's entries in order, then Get(); empty entries left out.
  static std::vector<std::string> Preferred();
  static const std::string& Override() { return _override; }
  static void SetOverride(std::string code) { _override = std::move(code); }

 private:
  static inline std::string _override;
};

}  // namespace engine
