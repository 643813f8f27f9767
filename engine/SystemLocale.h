#pragma once
// The device's language setting as a locale string ("de_DE.UTF-8", "pt-BR"): the environment's
// LC_ALL, LC_MESSAGES or LANG, else the first of SDL's preferred locales, else empty. A run
// may override the language (the --lang option); the override is kept apart so the game can
// let it win over a stored choice.
#include <string>

namespace engine {

class SystemLocale {
 public:
  static std::string Get();
  static const std::string& Override() { return _override; }
  static void SetOverride(std::string code) { _override = std::move(code); }

 private:
  static inline std::string _override;
};

}  // namespace engine
