#include "herd/HerdTypes.h"

#include "engine/Reflection.h"
#include "herd/CellColor.h"

void RegisterHerdTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<CellColor>("CellColor");
}
