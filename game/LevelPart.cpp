/*
 * Saves and loads one candidate record; the two methods must keep the same field order, because
 * the format carries no field names.
 */
#include "game/LevelPart.h"

#include "game/BinaryReader.h"
#include "game/BinaryWriter.h"

void LevelPart::Save(BinaryWriter& writer) const {
  writer.WriteCount(SpawnChance.size());
  for (float w : SpawnChance) writer.WriteFloat32(w);
  writer.WriteInt32(BackgroundIndex);
  writer.WriteInt32(HazardSet);
}

void LevelPart::Load(BinaryReader& reader) {
  const int count = reader.ReadCount("part weight count", 4);
  // Loading into a used object must drop its old weights first, as the loop only appends.
  SpawnChance.clear();
  for (int i = 0; i < count; ++i) SpawnChance.push_back(reader.ReadFloat32("part weight"));
  BackgroundIndex = reader.ReadInt32("background index");
  HazardSet = reader.ReadInt32("hazard set index");
}
