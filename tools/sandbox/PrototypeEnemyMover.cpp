/*
 * Moves its object with the shared scroll speed while its cell is inert or active, and destroys it
 * past _endX.
 */
#include "tools/sandbox/PrototypeEnemyMover.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "world/EnvironmentSettings.h"

void PrototypeEnemyMover::Describe(engine::FieldBuilder<PrototypeEnemyMover>& f) {
  f.Field("_cell", &PrototypeEnemyMover::_cell).Field("_endX", &PrototypeEnemyMover::_endX);
}

void PrototypeEnemyMover::OnFrame() {
  engine::SceneObject& object = Object();
  const Cell* cell = _cell.Get();
  const bool alive = cell && (cell->State() == Cell::STATE::INERT || cell->State() == Cell::STATE::ACTIVE);
  if (alive) object.Translate({EnvironmentSettings::Speed * engine::Time::FrameTime(), 0, 0}, engine::Space::World);
  // Tested whether or not the cell lives, so a dying one is also removed.
  if (object.Position().x > _endX) engine::Destroy(&object);
}
