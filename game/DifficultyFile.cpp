/*
 * Converts between a list of level durations and its stored form, a count followed by the floats.
 */
#include "game/DifficultyFile.h"

#include "game/BinaryReader.h"
#include "game/BinaryWriter.h"

std::optional<std::vector<float>> DifficultyFile::Read(BinaryReader& reader, int* storedCount) {
  std::int32_t stored = 0;
  const int count = reader.ReadCount("difficulty level count", 4, &stored);
  if (storedCount) *storedCount = stored;
  std::vector<float> durations;
  for (int i = 0; i < count; ++i) durations.push_back(reader.ReadFloat32("difficulty duration"));
  reader.ExpectEnd("the last duration");
  // One check after all the reads covers the count and the durations, so a partly read list is not
  // returned.
  if (reader.Failed()) return std::nullopt;
  return durations;
}

void DifficultyFile::Write(BinaryWriter& writer, const std::vector<float>& durations) {
  writer.WriteCount(durations.size());
  for (float d : durations) writer.WriteFloat32(d);
}
