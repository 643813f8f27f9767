/*
 * Draws a hazard by walking the weights of one difficulty, and reads or writes the entries as a
 * count followed by their records.
 */
#include "game/HazardSet.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/BinaryReader.h"
#include "game/BinaryWriter.h"

HazardSet::HazardSet(std::vector<HazardSpawnChance> entries) : Hazard(std::move(entries)) {}

Hazards::HAZARD HazardSet::GetRandomHazard(int difficulty) const {
  // Weights are not scaled to a total of 1. With 0.2 and 0.5, r = 0.6 passes the first sum of 0.2
  // and picks the second at 0.7, while r = 0.9 picks nothing.
  const float r = engine::Random::Value();
  float sum = 0;
  for (const auto& entry : Hazard) {
    if (entry.SpawnChance.empty()) continue;
    if (difficulty < 0 || difficulty >= static_cast<int>(entry.SpawnChance.size())) {
      engine::LogOnce("Hazards: an entry of hazard " + std::to_string(static_cast<int>(entry.Hazard)) +
                      " has no weight for difficulty " + std::to_string(difficulty) + "; it is skipped");
      continue;
    }
    const float w = entry.SpawnChance[static_cast<std::size_t>(difficulty)];
    // Needed because r can be 0: a leading entry of weight 0 would otherwise win with 0 <= 0.
    if (w == 0) continue;
    sum += w;
    if (r <= sum) return entry.Hazard;
  }
  return Hazards::HAZARD::HAZARD_NONE;
}

void HazardSet::Save(BinaryWriter& writer) const {
  writer.WriteCount(Hazard.size());
  for (const auto& entry : Hazard) entry.Save(writer);
}

void HazardSet::Load(BinaryReader& reader) {
  const int count = reader.ReadCount("hazard entry count", HazardSpawnChance::kMinRecordBytes);
  // Fresh entries replace the old ones, so nothing from an earlier load remains.
  Hazard.assign(static_cast<std::size_t>(count), HazardSpawnChance());
  for (auto& entry : Hazard) entry.Load(reader);
}
