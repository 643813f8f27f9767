/*
 * Clamps the y of the herd object's direct children, leaving x and z alone, and does nothing while
 * no herd is set.
 */
#include "world/PlayAreaBorders.h"

#include "engine/SceneObject.h"
#include "herd/Cell.h"

void PlayAreaBorders::Describe(engine::FieldBuilder<PlayAreaBorders>& f) {
  f.Field("_herd", &PlayAreaBorders::_herd)
      .Field("_topY", &PlayAreaBorders::_topY)         // world y
      .Field("_bottomY", &PlayAreaBorders::_bottomY);  // world y
}

void PlayAreaBorders::OnPhysicsStep() {
  const engine::SceneObject* herd = _herd.Get();
  if (!herd) return;
  for (engine::SceneObject* child : herd->Children()) {
    engine::Vec3 p = child->Position();
    // A child between the borders, or exactly on one, is skipped without a write.
    if (p.y > _topY)
      p.y = _topY;
    else if (p.y < _bottomY)
      p.y = _bottomY;
    else
      continue;
    if (child->GetComponent<Cell>()) child->SetPosition(p);  // only zombies are held in
  }
}
