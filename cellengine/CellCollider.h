#pragma once
// Sits next to the trigger volume of a shape template and turns its overlap messages into two
// events carrying the other volume's scene object.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SceneObject.h"

namespace Orvane::CellEngine {

class CellCollider : public engine::Component {
 public:
  engine::Event<engine::SceneObject*> OnCellEnter;  // another volume starts overlapping
  engine::Event<engine::SceneObject*> OnCellStay;   // every physics step while it keeps overlapping

  void OnVolumeBegin(engine::TriggerVolume& other) override;
  void OnVolumeStay(engine::TriggerVolume& other) override;
};

}  // namespace Orvane::CellEngine
