/*
 * Keeps the ramp as a single deadline in scene time: ResetDifficulty sets the first one,
 * IncreaseDifficulty steps the level once it has passed, and PauseDifficultyTimer moves it later
 * by the length of a stop. Load and SetDurations replace the table without touching the current
 * level or the deadline.
 */
#include "game/Difficulty.h"

#include <limits>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "game/BinaryReader.h"
#include "game/BinaryWriter.h"
#include "game/DifficultyFile.h"

void Difficulty::Load() {
  auto bytes = engine::Resources::LoadBytes(kResource);
  if (!bytes) return;
  BinaryReader reader(*bytes, std::string(kResource) + ".bytes");
  if (!Load(reader)) engine::Log("Difficulty: " + reader.Error() + "; the table in use stays");
}

bool Difficulty::Load(BinaryReader& reader) {
  // Read fills storedCount even when it fails, so it reaches DifficultyLevels only after the
  // check.
  int storedCount = 0;
  auto durations = DifficultyFile::Read(reader, &storedCount);
  if (!durations) return false;
  // The count as stored, even when it is 0 or less and the table in use stays; the table
  // itself is only ever sized by the durations read, so no size comes from this number.
  DifficultyLevels = storedCount;
  if (!durations->empty()) _difficultyDuration = std::move(*durations);
  return true;
}

void Difficulty::Save(BinaryWriter& writer) {
  DifficultyLevels = static_cast<int>(_difficultyDuration.size());
  DifficultyFile::Write(writer, _difficultyDuration);
}

void Difficulty::SetDifficultyRange(int start, int finalLevel) {
  _start = start;
  _final = finalLevel;
}

void Difficulty::ResetDifficulty() {
  CurrentDifficulty = _start;
  _timeToIncreaseDifficulty = engine::Time::SceneTime() + DurationAt(CurrentDifficulty);
}

void Difficulty::IncreaseDifficulty() {
  const float now = engine::Time::SceneTime();
  if (now < _timeToIncreaseDifficulty) return;
  const int lastIndex = static_cast<int>(_difficultyDuration.size()) - 1;
  // Both limits apply: with five durations, a _final of 2 ends the climb at level 2 and a _final
  // of 9 at level 4.
  if (CurrentDifficulty < lastIndex && CurrentDifficulty < _final) {
    ++CurrentDifficulty;
    _timeToIncreaseDifficulty = now + DurationAt(CurrentDifficulty);
  }
}

void Difficulty::PauseDifficultyTimer(bool pause) {
  const float now = engine::Time::SceneTime();
  // Stopped at 40 s and restarted at 55 s, a deadline of 60 s becomes 75 s.
  if (!pause) _timeToIncreaseDifficulty += now - _pauseTime;
  _pauseTime = now;
}

void Difficulty::SetDurations(std::vector<float> durations) {
  _difficultyDuration = std::move(durations);
  DifficultyLevels = static_cast<int>(_difficultyDuration.size());
}

void Difficulty::Reset() {
  _difficultyDuration = {60, 60, 60, 60, 60};
  DifficultyLevels = 5;
  CurrentDifficulty = 0;
  _start = 0;
  _final = 4;
  _timeToIncreaseDifficulty = 0;
  _pauseTime = 0;
}

float Difficulty::DurationAt(int level) {
  if (level >= 0 && level < static_cast<int>(_difficultyDuration.size()))
    return _difficultyDuration[static_cast<std::size_t>(level)];
  // A range that starts beyond the table: the ramp stays where it is.
  engine::LogOnce("Difficulty: no duration for difficulty level " + std::to_string(level) + " (" +
                  std::to_string(_difficultyDuration.size()) + " in the table)");
  // Added to the scene time this gives an infinite deadline, which IncreaseDifficulty can't reach.
  return std::numeric_limits<float>::infinity();
}
