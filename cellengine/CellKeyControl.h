#pragma once
// Designers' control for trying a cell body in a tuning scene: holding Up pushes the cell up,
// holding Down pushes it down; releasing a key posts the matching stop request.
#include "cellengine/CellBase.h"
#include "engine/Component.h"
#include "engine/Reflection.h"

namespace Orvane::CellEngine {

class CellKeyControl : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<CellKeyControl>& f);
  void OnFrame() override;

 private:
  engine::Ref<CellBase> _cell;
};

}  // namespace Orvane::CellEngine
