/*
 * Hands out the tiles of one sequence, either from a fixed list through a cursor or by a weighted
 * draw that also picks a hazard. Start resets the cursor and sets the stop time; Done and
 * GetNextPart then branch on Mode. Only fixed parts move the cursor, so a random sequence ends by
 * scene time alone, however many tiles it gave.
 */
#include "game/LevelSequence.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "game/BinaryReader.h"
#include "game/BinaryWriter.h"
#include "game/Hazards.h"

LevelSequence::LevelSequence(SEQUENCE mode, std::vector<SequencePart> predefinedParts,
                             std::vector<LevelPart> randomParts, float duration)
    : Mode(mode),
      Duration(duration),
      _predefinedParts(std::move(predefinedParts)),
      _randomParts(std::move(randomParts)) {}

void LevelSequence::Start() {
  _currentPart = 0;
  _timeToStop = engine::Time::SceneTime() + Duration;
}

bool LevelSequence::Done() const {
  switch (Mode) {
    case SEQUENCE::RANDOM:
      // Without the Duration test, the default of -1 would put the stop time before the start and
      // end an unlimited sequence at once.
      return Duration > 0 && engine::Time::SceneTime() >= _timeToStop;
    case SEQUENCE::PREDEFINED:
      return _currentPart >= static_cast<int>(_predefinedParts.size());
  }
  return false;
}

std::optional<SequencePart> LevelSequence::GetNextPart(int difficulty) {
  switch (Mode) {
    case SEQUENCE::PREDEFINED:
      if (_currentPart >= 0 && _currentPart < static_cast<int>(_predefinedParts.size()))
        return _predefinedParts[static_cast<std::size_t>(_currentPart++)];
      return std::nullopt;
    case SEQUENCE::RANDOM: {
      const LevelPart* part = GetRandomPart(difficulty);
      if (!part) return std::nullopt;
      return SequencePart(part->BackgroundIndex, Hazards::GetRandomHazard(part->HazardSet, difficulty));
    }
  }
  return std::nullopt;
}

// The weights are used as they stand, not scaled by their total, so they are true shares only when
// they sum to 1 at this difficulty.
const LevelPart* LevelSequence::GetRandomPart(int difficulty) const {
  if (_randomParts.empty()) {
    engine::LogOnce("Levels: a random sequence without candidates hands out no tiles");
    return nullptr;
  }
  // Also the result when the sum never passes r: weights 0.2 and 0.5 reach 0.7, so a draw of 0.9
  // falls back to the first candidate.
  const LevelPart* chosen = &_randomParts.front();
  const float r = engine::Random::Value();
  float sum = 0;
  for (const auto& part : _randomParts) {
    if (difficulty < 0 || difficulty >= static_cast<int>(part.SpawnChance.size())) {
      engine::LogOnce("Levels: a candidate has no weight for difficulty " + std::to_string(difficulty) +
                      "; it is skipped");
      continue;
    }
    const float w = part.SpawnChance[static_cast<std::size_t>(difficulty)];
    if (w == 0) continue;
    sum += w;
    // With weights 0.2, 0.5 and 0.3, a draw of 0.6 is past the first sum of 0.2 but under the
    // second of 0.7, so the second candidate wins.
    if (r < sum) return &part;
  }
  return chosen;
}

void LevelSequence::Save(BinaryWriter& writer) const {
  writer.WriteInt32(static_cast<int>(Mode));
  writer.WriteFloat32(Duration);
  writer.WriteCount(_predefinedParts.size());
  for (const auto& part : _predefinedParts) part.Save(writer);
  writer.WriteCount(_randomParts.size());
  for (const auto& part : _randomParts) part.Save(writer);
}

// Replaces both lists but leaves the cursor and the stop time alone, so Start has to follow before
// the sequence is played.
void LevelSequence::Load(BinaryReader& reader) {
  Mode = static_cast<SEQUENCE>(reader.ReadInt32("sequence mode"));
  Duration = reader.ReadFloat32("sequence duration");
  _predefinedParts.assign(static_cast<std::size_t>(reader.ReadCount("fixed part count", SequencePart::kRecordBytes)),
                          SequencePart());
  for (auto& part : _predefinedParts) part.Load(reader);
  _randomParts.assign(static_cast<std::size_t>(reader.ReadCount("candidate count", LevelPart::kMinRecordBytes)),
                      LevelPart());
  for (auto& part : _randomParts) part.Load(reader);
}
