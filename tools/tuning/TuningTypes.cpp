/*
 * Enters three components in the type registry under string names; tuning::GameSettings is entered
 * without its namespace.
 */
#include "tools/tuning/TuningTypes.h"

#include "engine/Reflection.h"
#include "tools/tuning/ControlTweak.h"
#include "tools/tuning/GameSettings.h"
#include "tools/tuning/ShowTweak.h"

void RegisterTuningTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<tuning::GameSettings>("GameSettings");
  r.Register<ControlTweak>("ControlTweak");
  r.Register<ShowTweak>("ShowTweak");
}
