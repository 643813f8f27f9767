#pragma once
// One entry of a hazard set: the hazard it yields and its weight at each difficulty level.
#include <vector>

#include "game/Hazards.h"

class BinaryReader;
class BinaryWriter;

class HazardSpawnChance {
 public:
  static constexpr std::size_t kMinRecordBytes = 8;  // hazard and weight count

  HazardSpawnChance() = default;
  HazardSpawnChance(Hazards::HAZARD hazard, std::vector<float> spawnChance);

  void Save(BinaryWriter& writer) const;
  void Load(BinaryReader& reader);

  Hazards::HAZARD Hazard = Hazards::HAZARD::HAZARD_NONE;
  std::vector<float> SpawnChance;  // entry d is the weight at difficulty d; empty: never drawn
};
