#pragma once
// A candidate of a random sequence: its weight at each difficulty level, the background
// picture and the hazard set its tile's hazard is drawn from.
#include <cstddef>
#include <vector>

class BinaryReader;
class BinaryWriter;

class LevelPart {
 public:
  static constexpr std::size_t kMinRecordBytes = 12;  // weight count, background, hazard set

  LevelPart() = default;
  LevelPart(int backgroundIndex, int hazardSet, std::vector<float> weights)
      : SpawnChance(std::move(weights)), BackgroundIndex(backgroundIndex), HazardSet(hazardSet) {}

  void Save(BinaryWriter& writer) const;
  void Load(BinaryReader& reader);

  std::vector<float> SpawnChance;  // entry d is the weight at difficulty d
  int BackgroundIndex = 0;
  int HazardSet = 0;  // index into the hazard sets
};
