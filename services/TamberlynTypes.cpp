/*
 * Registers four component types under their class names; CrossPromoService also names
 * TmApiClientBase as its base, which is registered on the line before it.
 */
#include "services/TamberlynTypes.h"

#include "engine/Reflection.h"
#include "services/CrossPromoService.h"
#include "services/CrossPromoUi.h"
#include "services/Tamberlyn.h"

namespace Tamberlyn {

void RegisterTamberlynTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<Tamberlyn>("Tamberlyn");
  r.Register<TmApiClientBase>("TmApiClientBase");
  r.Register<CrossPromoService, TmApiClientBase>("CrossPromoService");
  r.Register<CrossPromoUi>("CrossPromoUi");
}

}  // namespace Tamberlyn
