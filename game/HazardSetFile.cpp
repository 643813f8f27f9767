/*
 * Converts between the hazard-set file and a list of sets, leaving each set's record to HazardSet.
 */
#include "game/HazardSetFile.h"

#include "game/BinaryReader.h"
#include "game/BinaryWriter.h"

std::optional<std::vector<HazardSet>> HazardSetFile::Read(BinaryReader& reader) {
  const int count = reader.ReadCount("hazard set count", HazardSet::kMinRecordBytes);
  std::vector<HazardSet> sets(static_cast<std::size_t>(count));
  for (auto& set : sets) set.Load(reader);
  reader.ExpectEnd("the last hazard set");
  // Asked once, after all the reads, so a list filled from a faulty file is never handed out.
  if (reader.Failed()) return std::nullopt;
  return sets;
}

void HazardSetFile::Write(BinaryWriter& writer, const std::vector<HazardSet>& sets) {
  writer.WriteCount(sets.size());
  for (const auto& set : sets) set.Save(writer);
}
