/*
 * Plays a level as a row of sequences and hands out their parts one by one. Start comes first;
 * GetNextPart then moves from sequence to sequence until none is left. Save and Load cover the
 * level's design but not the position in it.
 */
#include "game/Level.h"

#include "game/BinaryReader.h"
#include "game/BinaryWriter.h"

void Level::Start() {
  _currentSequence = 0;
  if (!Sequences.empty()) Sequences.front().Start();
}

bool Level::Done() const { return _currentSequence >= static_cast<int>(Sequences.size()); }

// Moves on by at most one sequence per call. With two sequences, the call after the second is used
// up raises the index to 2, so Done becomes true and no part is returned.
std::optional<SequencePart> Level::GetNextPart(int difficulty) {
  if (Done()) return std::nullopt;
  if (Sequences[static_cast<std::size_t>(_currentSequence)].Done()) GoToNextSequence();
  if (Done()) return std::nullopt;
  return Sequences[static_cast<std::size_t>(_currentSequence)].GetNextPart(difficulty);
}

void Level::GoToNextSequence() {
  ++_currentSequence;
  if (!Done()) Sequences[static_cast<std::size_t>(_currentSequence)].Start();
}

void Level::GoToLastSequence() {
  // Without sequences the level stays done.
  _currentSequence = static_cast<int>(Sequences.size()) - 1;
  // An index of -1 would make Done false for an empty level, and GetNextPart would then index an
  // empty list; 0 keeps Done true.
  if (_currentSequence < 0)
    _currentSequence = 0;
  else
    Sequences.back().Start();
}

void Level::Save(BinaryWriter& writer) const {
  writer.WriteInt32(TargetHerdSize);
  writer.WriteCount(Sequences.size());
  for (const auto& sequence : Sequences) sequence.Save(writer);
  writer.WriteInt32(DifficultyLevelStart);
  writer.WriteInt32(DifficultyLevelFinal);
}

// The fields follow the order of Save, with the two difficulty levels after the sequences; a
// change to one method needs the same change in the other.
void Level::Load(BinaryReader& reader) {
  TargetHerdSize = reader.ReadInt32("target herd size");
  Sequences.assign(static_cast<std::size_t>(reader.ReadCount("sequence count", LevelSequence::kMinRecordBytes)),
                   LevelSequence());
  for (auto& sequence : Sequences) sequence.Load(reader);
  DifficultyLevelStart = reader.ReadInt32("first difficulty level");
  DifficultyLevelFinal = reader.ReadInt32("last difficulty level");
}
