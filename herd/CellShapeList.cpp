/*
 * Holds the constant tables behind the catalogue and the functions that read them. A draw picks a
 * list by function, ListOf picks the row by set, and Draw picks an entry from it. ShapePrefab then
 * turns a shape into a template path. The tables are indexed by enum value, so their order must
 * follow SHAPE and SHAPE_SET.
 */
#include "herd/CellShapeList.h"

#include "engine/Random.h"

using SHAPE = CellShapeList::SHAPE;

const std::string CellShapeList::_prefabPath = "Prefabs/BaseCells/";

// Entry n names the template of the SHAPE with value n; PIRATE_3_GUN is 24 and maps to Pirate3. A
// new shape needs its entry at the same position and a larger kShapeCount, since a missing entry
// would be a null pointer.
const std::array<const char*, CellShapeList::kShapeCount> CellShapeList::_shapePrefab = {
    "Circle",    "Hexagon",   "Pyramid",      "Square",    "Star",      "Splitter",   "Virus01",      "Virus02",
    "Virus03",   "Virus04",   "Virus05",      "Virus06",   "Virus07",   "Fish1",      "Fish2",        "Fish3",
    "Fish4",     "Fish5",     "Fish6",        "Zombie1_1", "Money",     "SkinCircle", "Pirate1Sword", "Pirate2Sword",
    "Pirate3",   "Pirate4",   "Pirate5Sword", "Pirate6",   "Zombie1",   "Zombie2",    "Zombie3",      "Zombie4",
    "Zombie1_2", "Zombie1_3", "Zombie1_4",    "Zombie1_5", "Zombie1_6", "Pirate1",    "Pirate2",      "Pirate5",
    "Zombie1_7", "Zombie1_8", "Zombie1_9",    "Chicken",   "Pig",       "Fire"};

// By set: GEO, VIRUS, FISH, ZOMBIE, PIRATE.
const CellShapeList::ShapeLists CellShapeList::_eatShapes = {{
    {SHAPE::CIRCLE, SHAPE::HEXAGON, SHAPE::PYRAMID, SHAPE::SQUARE, SHAPE::STAR},
    {SHAPE::VIRUS_1, SHAPE::VIRUS_2, SHAPE::VIRUS_3, SHAPE::VIRUS_4, SHAPE::VIRUS_5, SHAPE::VIRUS_6, SHAPE::VIRUS_7},
    {SHAPE::FISH_1, SHAPE::FISH_2, SHAPE::FISH_3, SHAPE::FISH_4, SHAPE::FISH_5},
    {SHAPE::ZOMBIE_1_1, SHAPE::ZOMBIE_1, SHAPE::ZOMBIE_2, SHAPE::ZOMBIE_3, SHAPE::ZOMBIE_4},
    {SHAPE::PIRATE_1_SWORD, SHAPE::PIRATE_2_SWORD, SHAPE::PIRATE_3_GUN, SHAPE::PIRATE_5_SWORD, SHAPE::PIRATE_6_GUN},
}};
// FISH alone has its own special shape; the other sets share SPLITTER.
const CellShapeList::ShapeLists CellShapeList::_splitShapes = {{
    {SHAPE::SPLITTER},
    {SHAPE::SPLITTER},
    {SHAPE::FISH_6},
    {SHAPE::SPLITTER},
    {SHAPE::SPLITTER},
}};
const CellShapeList::ShapeLists CellShapeList::_moneyShapes = {{
    {SHAPE::MONEY},
    {SHAPE::MONEY},
    {SHAPE::MONEY},
    {SHAPE::MONEY},
    {SHAPE::MONEY},
}};

std::string CellShapeList::ShapePrefab(SHAPE shape) {
  const int index = static_cast<int>(shape);
  // The range check covers integers cast to SHAPE, which may lie outside the table.
  if (index < 0 || index >= kShapeCount) return "";
  return _prefabPath + _shapePrefab[static_cast<std::size_t>(index)];
}

const std::vector<SHAPE>& CellShapeList::ListOf(const ShapeLists& lists, SHAPE_SET set) {
  // Static, so the reference returned for an unknown set stays valid after the call.
  static const std::vector<SHAPE> none;
  const int index = static_cast<int>(set);
  return index >= 0 && index < kSetCount ? lists[static_cast<std::size_t>(index)] : none;
}

const std::vector<SHAPE>& CellShapeList::EatShapes(SHAPE_SET set) { return ListOf(_eatShapes, set); }
const std::vector<SHAPE>& CellShapeList::SplitShapes(SHAPE_SET set) { return ListOf(_splitShapes, set); }
const std::vector<SHAPE>& CellShapeList::MoneyShapes(SHAPE_SET set) { return ListOf(_moneyShapes, set); }

// An unknown set has an empty list and draws the first shape.
SHAPE CellShapeList::Draw(const std::vector<SHAPE>& list) {
  if (list.empty()) return SHAPE::CIRCLE;
  return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

SHAPE CellShapeList::GetRandomShape(SHAPE_SET set, FUNCTION function) {
  switch (function) {
    case FUNCTION::EAT:
    case FUNCTION::NONE:
    case FUNCTION::HERD:
      return Draw(EatShapes(set));
    case FUNCTION::PAY:
      return Draw(MoneyShapes(set));
    // These three leave the switch and draw from the special list below, as would a value outside
    // the enum.
    case FUNCTION::SPLIT:
    case FUNCTION::HIT:
    case FUNCTION::BONUS:
      break;
  }
  return Draw(SplitShapes(set));
}

std::string CellShapeList::RandomPrefab(SHAPE_SET set, FUNCTION function) {
  // Unlike GetRandomShape, this has no money list and does not count HERD as ordinary: HERD with
  // FISH gives the FISH_6 template here, but one of FISH_1 to FISH_5 there.
  const bool ordinary = function == FUNCTION::EAT || function == FUNCTION::NONE;
  return ShapePrefab(Draw(ordinary ? EatShapes(set) : SplitShapes(set)));
}
