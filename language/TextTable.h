#pragma once
// The names of the text ids, by id, as templates, dumps and the translation files spell them.
// The texts, sizes and fonts themselves are in the translation files (Resources/Texts/*.po).
#include <array>

#include "language/Texts.h"

namespace Orvane::Language {

extern const std::array<const char*, Texts::kAllTextCount> kTextNames;

}  // namespace Orvane::Language
