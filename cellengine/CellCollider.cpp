/*
 * Forwards the overlap messages of a trigger volume as events, unfiltered, so subscribers must
 * tell which objects concern them.
 */
#include "cellengine/CellCollider.h"

#include "engine/volumes/TriggerVolume.h"

namespace Orvane::CellEngine {

void CellCollider::OnVolumeBegin(engine::TriggerVolume& other) { OnCellEnter.Raise(&other.Object()); }

void CellCollider::OnVolumeStay(engine::TriggerVolume& other) { OnCellStay.Raise(&other.Object()); }

}  // namespace Orvane::CellEngine
