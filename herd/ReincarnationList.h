#pragma once
// Which zombie shape a herded enemy turns into: a class-wide table of sets, each with one
// entry per shape. Constructing a list refills the table; only set 0 is read by the game.
#include <array>

#include "herd/CellShapeList.h"

class ReincarnationList {
 public:
  static constexpr int SETS = 2;
  static constexpr int TOTAL_SHAPES = 64;  // room beyond the shapes of the catalogue
  using Set = std::array<CellShapeList::SHAPE, TOTAL_SHAPES>;

  ReincarnationList();

  static inline std::array<Set, SETS> ReincarnatedShape{};  // CIRCLE everywhere until filled
  // The zombie look a herded shape rises as: the table's entry, except that where the table
  // has no look (CIRCLE: animals, plain cells, indices outside the table) the herd's plain
  // zombie look is used, since a bare circle has no animations and cannot fight.
  static CellShapeList::SHAPE Reincarnate(int set, CellShapeList::SHAPE shape);
};
