#include "herd/EnemyLookout.h"

#include "engine/SceneObject.h"
#include "herd/CellAI.h"

void EnemyLookout::OnOverlapStay2D(engine::Collider2D& other) {
  engine::SceneObject* enemy = Object().Parent();
  if (CellAI* ai = enemy ? enemy->GetComponent<CellAI>() : nullptr) ai->See(other);
}
