#pragma once
// One slot of the herd: its links in the pyramid, the offset from the zombie it follows, and
// the zombie it holds (none for a hole). Slots are owned by their herd and never removed.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "herd/Herd.h"
#include "herd/HerdNodeBlock.h"
#include "herd/HerdNodePyramid.h"
#include "herd/HerdNodeSingleFile.h"

class Cell;

class HerdNode {
 public:
  HerdNodePyramid Pyramid;
  HerdNodeSingleFile SingleFile;
  HerdNodeBlock Block;
  engine::Vec3 Offset;       // from the followed zombie; x is absolute for a slot that follows none
  engine::Ref<Cell> Zombie;  // none: a hole

  // Slots to the left and to the right of this one in its row.
  int GetLeftSize() const;
  int GetRightSize() const;
  // The row number: 1 for the root.
  int GetDepth() const;
  // The last slot of this slot's row.
  HerdNode* GetRightMostNode();

  // The zombie object this slot follows in the formation (none for the root, a hole above, or
  // BLOCK), and the slot's Offset for it. offset: x behind the parent, y between rows.
  engine::SceneObject* GetParentTrackTransform(Herd::FORMATION formation, engine::Vec3 offset, float maxWidth);
  // The nearest zombie before this slot in reading order (row by row, left to right).
  Cell* GetFirstLeftZombie() const;
  // An active zombie trades places with a hole or an inactive zombie in the row above; true
  // when it did.
  bool SwapParent();

 private:
  static bool IsVacant(const HerdNode* node);
  static engine::SceneObject* ObjectOf(Cell* zombie);
};
