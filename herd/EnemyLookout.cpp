/*
 * Hands each overlap to the CellAI on the parent object, searching again only while none is held.
 */
#include "herd/EnemyLookout.h"

#include "engine/SceneObject.h"
#include "herd/CellAI.h"

void EnemyLookout::OnOverlapStay2D(engine::Collider2D& other) {
  CellAI* ai = _ai.Get();
  if (!ai) {
    engine::SceneObject* enemy = Object().Parent();
    ai = enemy ? enemy->GetComponent<CellAI>() : nullptr;
    _ai = ai;
  }
  if (ai) ai->See(other);
}
