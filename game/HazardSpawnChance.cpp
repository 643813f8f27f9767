/*
 * Stores one entry as the hazard's number, the weight count and then the weights, each number
 * taking four bytes.
 */
#include "game/HazardSpawnChance.h"

#include "game/BinaryReader.h"
#include "game/BinaryWriter.h"

HazardSpawnChance::HazardSpawnChance(Hazards::HAZARD hazard, std::vector<float> spawnChance)
    : Hazard(hazard), SpawnChance(std::move(spawnChance)) {}

void HazardSpawnChance::Save(BinaryWriter& writer) const {
  writer.WriteInt32(static_cast<int>(Hazard));
  writer.WriteCount(SpawnChance.size());
  for (float w : SpawnChance) writer.WriteFloat32(w);
}

// Reads in the order Save writes. The hazard number is cast without a range check;
// Hazards::GetHazard answers numbers outside its list with null.
void HazardSpawnChance::Load(BinaryReader& reader) {
  Hazard = static_cast<Hazards::HAZARD>(reader.ReadInt32("hazard"));
  const int count = reader.ReadCount("hazard weight count", 4);
  SpawnChance.clear();
  for (int i = 0; i < count; ++i) SpawnChance.push_back(reader.ReadFloat32("hazard weight"));
}
