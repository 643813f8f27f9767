/*
 * Enters the cell components in the shared type registry, each under its class name without the
 * namespace; lookups by name can find them only after this has run.
 */
#include "cellengine/CellEngineTypes.h"

#include "cellengine/CellBase.h"
#include "cellengine/CellCollider.h"
#include "cellengine/CellKeyControl.h"
#include "cellengine/CellShape.h"
#include "cellengine/CellSkin.h"
#include "engine/Reflection.h"

void RegisterCellEngineTypes() {
  using namespace Orvane::CellEngine;
  auto& r = engine::TypeRegistry::Instance();
  r.Register<CellBase>("CellBase");
  r.Register<CellShape>("CellShape");
  r.Register<CellCollider>("CellCollider");
  r.Register<CellSkin>("CellSkin");
  r.Register<CellKeyControl>("CellKeyControl");
}
