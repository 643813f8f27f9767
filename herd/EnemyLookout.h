#pragma once
// A wide trigger on its own body below an enemy: herd zombies and unblocking zones it overlaps
// reach the enemy's behaviour as if its own trigger had seen them. Kept apart from the enemy's
// body so that zones meant for the cell itself (removal, water) are felt only at the cell.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

class CellAI;

class EnemyLookout : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<EnemyLookout>&) {}
  void OnOverlapStay2D(engine::Collider2D& other) override;

 private:
  // The enemy's behaviour, found once: a wide lookout overlaps many colliders every step.
  engine::Ref<CellAI> _ai;
};
