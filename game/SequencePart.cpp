/*
 * Stores a tile as two 32-bit integers, picture index first; Load must read them in the order Save
 * writes them.
 */
#include "game/SequencePart.h"

#include "game/BinaryReader.h"
#include "game/BinaryWriter.h"

void SequencePart::Save(BinaryWriter& writer) const {
  writer.WriteInt32(BackgroundIndex);
  writer.WriteInt32(static_cast<int>(Hazard));
}

void SequencePart::Load(BinaryReader& reader) {
  BackgroundIndex = reader.ReadInt32("background index");
  Hazard = static_cast<Hazards::HAZARD>(reader.ReadInt32("hazard"));
}
