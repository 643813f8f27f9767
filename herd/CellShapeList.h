#pragma once
// The catalogue of cell shapes: the template of each shape, and the shapes of each set drawn at
// random for ordinary, special and money cells. Read-only, shared by every cell.
#include <array>
#include <string>
#include <vector>

#include "engine/EnumNames.h"

class CellShapeList {
 public:
  // clang-format off
  enum class SHAPE {
    CIRCLE = 0, HEXAGON, PYRAMID, SQUARE, STAR, SPLITTER,
    VIRUS_1, VIRUS_2, VIRUS_3, VIRUS_4, VIRUS_5, VIRUS_6, VIRUS_7,
    FISH_1, FISH_2, FISH_3, FISH_4, FISH_5, FISH_6,
    ZOMBIE_1_1, MONEY, SKIN_CIRCLE,
    PIRATE_1_SWORD, PIRATE_2_SWORD, PIRATE_3_GUN, PIRATE_4, PIRATE_5_SWORD, PIRATE_6_GUN,
    ZOMBIE_1, ZOMBIE_2, ZOMBIE_3, ZOMBIE_4,
    ZOMBIE_1_2, ZOMBIE_1_3, ZOMBIE_1_4, ZOMBIE_1_5, ZOMBIE_1_6,
    PIRATE_1, PIRATE_2, PIRATE_5,
    ZOMBIE_1_7, ZOMBIE_1_8, ZOMBIE_1_9,
    CHICKEN, PIG, FIRE
  };
  // clang-format on
  enum class SHAPE_SET { GEO = 0, VIRUS = 1, FISH = 2, ZOMBIE = 3, PIRATE = 4 };
  enum class FUNCTION { EAT = 0, SPLIT = 1, PAY = 2, NONE = 3, HERD = 4, HIT = 5, BONUS = 6 };

  static constexpr int kShapeCount = 46;
  static constexpr int kSetCount = 5;

  // "Prefabs/BaseCells/" followed by the shape's template name; empty for a value outside the table.
  static std::string ShapePrefab(SHAPE shape);
  // A uniform draw from the set's list for the function: ordinary (EAT, NONE, HERD), money (PAY)
  // or special (SPLIT, HIT, BONUS).
  static SHAPE GetRandomShape(SHAPE_SET set, FUNCTION function);
  // The template of a random shape: ordinary list for EAT and NONE, special list for the others.
  static std::string RandomPrefab(SHAPE_SET set, FUNCTION function);

  static const std::vector<SHAPE>& EatShapes(SHAPE_SET set);
  static const std::vector<SHAPE>& SplitShapes(SHAPE_SET set);
  static const std::vector<SHAPE>& MoneyShapes(SHAPE_SET set);

 private:
  using ShapeLists = std::array<std::vector<SHAPE>, kSetCount>;
  static SHAPE Draw(const std::vector<SHAPE>& list);
  static const std::vector<SHAPE>& ListOf(const ShapeLists& lists, SHAPE_SET set);

  static const std::string _prefabPath;
  static const std::array<const char*, kShapeCount> _shapePrefab;
  static const ShapeLists _eatShapes;
  static const ShapeLists _splitShapes;
  static const ShapeLists _moneyShapes;
};

BT_ENUM_NAMES(CellShapeList::SHAPE, "CIRCLE", "HEXAGON", "PYRAMID", "SQUARE", "STAR", "SPLITTER", "VIRUS_1", "VIRUS_2",
              "VIRUS_3", "VIRUS_4", "VIRUS_5", "VIRUS_6", "VIRUS_7", "FISH_1", "FISH_2", "FISH_3", "FISH_4", "FISH_5",
              "FISH_6", "ZOMBIE_1_1", "MONEY", "SKIN_CIRCLE", "PIRATE_1_SWORD", "PIRATE_2_SWORD", "PIRATE_3_GUN",
              "PIRATE_4", "PIRATE_5_SWORD", "PIRATE_6_GUN", "ZOMBIE_1", "ZOMBIE_2", "ZOMBIE_3", "ZOMBIE_4",
              "ZOMBIE_1_2", "ZOMBIE_1_3", "ZOMBIE_1_4", "ZOMBIE_1_5", "ZOMBIE_1_6", "PIRATE_1", "PIRATE_2", "PIRATE_5",
              "ZOMBIE_1_7", "ZOMBIE_1_8", "ZOMBIE_1_9", "CHICKEN", "PIG", "FIRE");
BT_ENUM_NAMES(CellShapeList::SHAPE_SET, "GEO", "VIRUS", "FISH", "ZOMBIE", "PIRATE");
BT_ENUM_NAMES(CellShapeList::FUNCTION, "EAT", "SPLIT", "PAY", "NONE", "HERD", "HIT", "BONUS");
