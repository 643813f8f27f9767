/*
 * Fills the class-wide table that maps an enemy's shape to a zombie's and answers lookups in it,
 * with CIRCLE standing for no entry.
 */
#include "herd/ReincarnationList.h"

using SHAPE = CellShapeList::SHAPE;

ReincarnationList::ReincarnationList() {
  // Resets both sets first, so constructing another list discards whatever was written to the
  // table since.
  for (Set& set : ReincarnatedShape) set.fill(SHAPE::CIRCLE);
  Set& herded = ReincarnatedShape[0];
  herded[static_cast<int>(SHAPE::PIRATE_1_SWORD)] = SHAPE::ZOMBIE_1_2;
  herded[static_cast<int>(SHAPE::PIRATE_2_SWORD)] = SHAPE::ZOMBIE_1_3;
  herded[static_cast<int>(SHAPE::PIRATE_3_GUN)] = SHAPE::ZOMBIE_1_4;
  herded[static_cast<int>(SHAPE::PIRATE_4)] = SHAPE::ZOMBIE_1_1;
  herded[static_cast<int>(SHAPE::PIRATE_5_SWORD)] = SHAPE::ZOMBIE_1_9;
  herded[static_cast<int>(SHAPE::PIRATE_6_GUN)] = SHAPE::ZOMBIE_1_6;
  herded[static_cast<int>(SHAPE::PIRATE_1)] = SHAPE::ZOMBIE_1_7;
  herded[static_cast<int>(SHAPE::PIRATE_2)] = SHAPE::ZOMBIE_1_8;
  herded[static_cast<int>(SHAPE::PIRATE_5)] = SHAPE::ZOMBIE_1_5;
}

SHAPE ReincarnationList::Reincarnate(int set, SHAPE shape) {
  const int index = static_cast<int>(shape);
  // The bounds come before the subscripts because std::array's operator[] does not check them.
  if (set < 0 || set >= SETS || index < 0 || index >= TOTAL_SHAPES) return SHAPE::ZOMBIE_1_1;
  const SHAPE look = ReincarnatedShape[set][index];
  return look == SHAPE::CIRCLE ? SHAPE::ZOMBIE_1_1 : look;
}
