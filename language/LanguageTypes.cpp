/*
 * Ties each language component class to a string name in the shared type registry, so the name
 * does not depend on C++ type information.
 */
#include "language/LanguageTypes.h"

#include "engine/Reflection.h"
#include "language/LanguageCycler.h"
#include "language/MultiLanguageText.h"
#include "language/Texts.h"

namespace Orvane::Language {

void RegisterLanguageTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<Texts>("Texts");
  r.Register<MultiLanguageText>("MultiLanguageText");
  r.Register<LanguageCycler>("LanguageCycler");
}

}  // namespace Orvane::Language
