/*
 * Answers questions about one slot by walking its pyramid links, and trades zombies between slots.
 * The links are only read here; what changes is the slot's Offset and which zombie it holds.
 * Moving a zombie leaves the targets and offsets as they were, so the herd has to set them again
 * afterwards.
 */
#include "herd/HerdNode.h"

#include <utility>

#include "engine/SceneObject.h"
#include "herd/Cell.h"

int HerdNode::GetLeftSize() const {
  int count = 0;
  for (const HerdNode* n = Pyramid.Left; n; n = n->Pyramid.Left) ++count;
  return count;
}

int HerdNode::GetRightSize() const {
  int count = 0;
  for (const HerdNode* n = Pyramid.Right; n; n = n->Pyramid.Right) ++count;
  return count;
}

// Both parents lie in the row above, so either gives the same count; the root has neither and ends
// the climb.
int HerdNode::GetDepth() const {
  if (Pyramid.RightParent) return 1 + Pyramid.RightParent->GetDepth();
  if (Pyramid.LeftParent) return 1 + Pyramid.LeftParent->GetDepth();
  return 1;
}

HerdNode* HerdNode::GetRightMostNode() {
  HerdNode* n = this;
  while (n->Pyramid.Right) n = n->Pyramid.Right;
  return n;
}

engine::SceneObject* HerdNode::ObjectOf(Cell* zombie) { return zombie ? &zombie->Object() : nullptr; }

// Offset is written even when no zombie is returned: a hole above still sets the spacing, and the
// root gets offset.x while its y is left alone.
engine::SceneObject* HerdNode::GetParentTrackTransform(Herd::FORMATION formation, engine::Vec3 offset, float maxWidth) {
  using FORMATION = Herd::FORMATION;
  switch (formation) {
    case FORMATION::PYRAMID:
    case FORMATION::SINGLE_FILE_MERGED: {
      const bool merged = formation == FORMATION::SINGLE_FILE_MERGED;
      engine::SceneObject* target = nullptr;
      if (Pyramid.RightParent) {
        target = ObjectOf(Pyramid.RightParent->Zombie.Get());
        Offset.y = merged ? 0 : offset.y;
      } else if (Pyramid.LeftParent) {
        target = ObjectOf(Pyramid.LeftParent->Zombie.Get());
        Offset.y = merged ? 0 : -offset.y;
      }
      Offset.x = offset.x;
      // From the fourth row on, odd rows step down instead of up: the tail zigzags.
      const int depth = GetDepth();
      // For row 5 with a right parent and offset.y 0.7: 0.7 - 1.4 = -0.7.
      if (!merged && depth % 2 == 1 && depth >= maxWidth) Offset.y += -2 * offset.y;
      return target;
    }
    case FORMATION::SINGLE_FILE:
      Offset.x = offset.x;
      Offset.y = 0;
      return ObjectOf(GetFirstLeftZombie());
    // Offset keeps the values of the formation used before.
    case FORMATION::BLOCK:
      return nullptr;
  }
  return nullptr;
}

// Walks backwards through the row, then jumps to the end of the row above, skipping holes. The
// walk ends with none at a slot that has neither a left neighbour nor a right parent, as the root.
Cell* HerdNode::GetFirstLeftZombie() const {
  const HerdNode* n = this;
  while (true) {
    if (n->Pyramid.Left) {
      n = n->Pyramid.Left;
    } else {
      if (!n->Pyramid.RightParent) return nullptr;
      n = n->Pyramid.RightParent->GetRightMostNode();
    }
    if (Cell* zombie = n->Zombie.Get()) return zombie;
  }
}

bool HerdNode::IsVacant(const HerdNode* node) {
  const Cell* zombie = node->Zombie.Get();
  return !zombie || !zombie->IsActive();
}

// The order of the tests decides which gap is filled first: left parent, its right neighbour,
// right parent, its right neighbour.
bool HerdNode::SwapParent() {
  const Cell* zombie = Zombie.Get();
  if (!zombie || !zombie->IsActive()) return false;
  HerdNode* candidate = nullptr;
  const HerdNode* leftParent = Pyramid.LeftParent;
  const HerdNode* rightParent = Pyramid.RightParent;
  if (leftParent && IsVacant(leftParent))
    candidate = Pyramid.LeftParent;
  else if (leftParent && leftParent->Pyramid.Right && IsVacant(leftParent->Pyramid.Right))
    candidate = leftParent->Pyramid.Right;
  else if (rightParent && IsVacant(rightParent))
    candidate = Pyramid.RightParent;
  else if (rightParent && rightParent->Pyramid.Right && IsVacant(rightParent->Pyramid.Right))
    candidate = rightParent->Pyramid.Right;
  if (!candidate) return false;
  // A swap, not a move: an inactive zombie from above lands in this slot instead of being lost.
  std::swap(Zombie, candidate->Zombie);
  return true;
}
