#pragma once
// How touches reach a cell and which of them count. The shape's trigger volume reports weapons,
// claws, projectiles, enemy detectors and fire; the body's 2D triggers report world zones.
// Each touch only records flags and the attacker; the cell resolves them in its next update.
namespace engine {
class SceneObject;
}
class Cell;

class CellContacts {
 public:
  // A touch of the shape's volume, first matching layer only.
  static void Classify(Cell& cell, engine::SceneObject& other);
  // Remembers the cell above other as the attacker, unless other was recorded last.
  static void RecordAttacker(Cell& cell, engine::SceneObject& other);
  // A 2D collider overlapping the cell's body.
  static void BodyTrigger(Cell& cell, const engine::SceneObject& other);
};
