#pragma once
// Facts about the machine the game runs on, as online services ask for them.
#include <string>

namespace engine {

std::string DeviceModel();         // e.g. "x86_64 desktop"
std::string OperatingSystemName();  // e.g. "Linux 6.1.0"
// The English name of the system's language ("English", "German", ...) from the locale
// variables; "English" when none is set or the language is unknown.
std::string SystemLanguageEnglishName();

}  // namespace engine
