#pragma once
// A weighted list of hazards; a random level part draws its tile's hazard from one.
#include <vector>

#include "game/HazardSpawnChance.h"
#include "game/Hazards.h"

class BinaryReader;
class BinaryWriter;

class HazardSet {
 public:
  static constexpr std::size_t kMinRecordBytes = 4;  // entry count

  HazardSet() = default;
  explicit HazardSet(std::vector<HazardSpawnChance> entries);

  // Draws r in [0, 1] first, then walks the entries adding their weights at `difficulty`;
  // the first entry whose running sum reaches r (r <= sum) is chosen. Entries without
  // weights, or with weight 0, are skipped. HAZARD_NONE when nothing is chosen.
  Hazards::HAZARD GetRandomHazard(int difficulty) const;

  void Save(BinaryWriter& writer) const;
  void Load(BinaryReader& reader);

  std::vector<HazardSpawnChance> Hazard;  // the entries of the set
};
