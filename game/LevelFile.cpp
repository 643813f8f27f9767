/*
 * Turns the whole level catalogue into bytes and back, handling the count here and leaving each
 * record to Level.
 */
#include "game/LevelFile.h"

#include "game/BinaryReader.h"
#include "game/BinaryWriter.h"

std::optional<std::vector<Level>> LevelFile::Read(BinaryReader& reader) {
  const int count = reader.ReadCount("level count", Level::kMinRecordBytes);
  // Each record starts from the defaults; the file overwrites every field.
  std::vector<Level> levels(static_cast<std::size_t>(count));
  for (auto& level : levels) level.Load(reader);
  reader.ExpectEnd("the last level");
  // Checked after all the reads, so a fault in one record drops the whole vector and callers never
  // get part of a catalogue.
  if (reader.Failed()) return std::nullopt;
  return levels;
}

void LevelFile::Write(BinaryWriter& writer, const std::vector<Level>& levels) {
  writer.WriteCount(levels.size());
  for (const auto& level : levels) level.Save(writer);
}
