/*
 * Keeps a level number, which may run past the catalogue, and a catalogue index clamped from it.
 * SetLevel and Load both end in SetLevelIndex, so the index follows a change of number or
 * catalogue. Calls that play a level reach its entry through Running, which gives null when there
 * is none. Progress sits apart in the settings store: unlocking writes there and leaves the level
 * in play unchanged.
 */
#include "game/LevelManager.h"

#include <algorithm>

#include "engine/Analytics.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "game/BinaryReader.h"
#include "game/Difficulty.h"
#include "game/LevelFile.h"

using engine::Settings;

void LevelManager::Load() {
  if (auto bytes = engine::Resources::LoadBytes(LevelFile::kResource))
    Load(*bytes, std::string(LevelFile::kResource) + ".bytes");
  else
    SetLevelIndex();
}

bool LevelManager::Load(std::span<const std::uint8_t> bytes, const std::string& source) {
  BinaryReader reader(bytes, source);
  auto levels = LevelFile::Read(reader);
  // A well-formed file with no levels returns true yet keeps the old catalogue.
  if (!levels)
    engine::Log("Levels: " + reader.Error() + "; the previous catalogue stays");
  else if (!levels->empty())
    _levels = std::move(*levels);
  SetLevelIndex();
  return levels.has_value();
}

void LevelManager::SetLevelIndex() {
  _levelIndex = _currentLevel;
  const int count = static_cast<int>(_levels.size());
  // With 10 levels, level 12 plays entry 9; an empty catalogue skips this cap, and Running then
  // rejects the index.
  if (count > 0 && _levelIndex >= count) _levelIndex = count - 1;
  if (_levelIndex < 0) _levelIndex = 0;
}

void LevelManager::SetLevel(int level) {
  _currentLevel = std::clamp(level, -kMaxLevel, kMaxLevel);
  SetLevelIndex();
}

void LevelManager::GoToNextLevel() { SetLevel(_currentLevel + 1); }

Level* LevelManager::Running() {
  if (_levelIndex < 0 || _levelIndex >= static_cast<int>(_levels.size())) return nullptr;
  return &_levels[static_cast<std::size_t>(_levelIndex)];
}

void LevelManager::StartLevel() {
  Level* level = Running();
  if (!level) {
    engine::LogOnce("Levels: no catalogue entry " + std::to_string(_levelIndex) + " to start");
    return;
  }
  // The file counts difficulty levels from 1; any int it holds must convert without overflow.
  auto fromOne = [](int counted) {
    // Widened before subtracting, since the lowest int minus 1 would overflow; 5 becomes 4, and 1
    // or less becomes 0.
    return static_cast<int>(std::clamp(static_cast<long long>(counted) - 1, 0LL, 1LL << 30));
  };
  Difficulty::SetDifficultyRange(fromOne(level->DifficultyLevelStart), fromOne(level->DifficultyLevelFinal));
  Difficulty::ResetDifficulty();
  level->Start();
}

std::optional<SequencePart> LevelManager::GetNextPart(int difficulty) {
  Level* level = Running();
  return level ? level->GetNextPart(difficulty) : std::nullopt;
}

void LevelManager::GoToNextSequence() {
  if (Level* level = Running()) level->GoToNextSequence();
}

void LevelManager::GoToLastSequence() {
  if (Level* level = Running()) level->GoToLastSequence();
}

int LevelManager::TargetHerdSize() {
  const Level* level = Running();
  // With 10 levels, level 12 aims for 17, and level 40 gets 45, cut to 30 below; a negative level
  // takes entry 0's target.
  const int target =
      _currentLevel < static_cast<int>(_levels.size()) && level ? level->TargetHerdSize : _currentLevel + 5;
  return std::min(target, kMaxTargetHerdSize);
}

bool LevelManager::CurrentLevelDone() {
  const Level* level = Running();
  return level && level->Done();
}

void LevelManager::UnlockNextLevel() {
  const int next = std::min(_currentLevel, kMaxLevel - 1) + 1;
  Settings::SetInt(KEY_CURRENT_LEVEL, next);
  // With no highest stored, the default is next itself, so the first unlock records it; finishing
  // level 2 with highest 7 keeps the 7.
  if (next >= Settings::GetInt(KEY_HIGHEST_LEVEL, next)) Settings::SetInt(KEY_HIGHEST_LEVEL, next);
  Settings::SaveSoon();  // a completed level stays completed whatever happens next
  engine::Analytics::CustomEvent("unlock.level", {{"level", next}});
}

int LevelManager::GetHighestLevel() {
  return Settings::GetInt(KEY_HIGHEST_LEVEL, Settings::GetInt(KEY_CURRENT_LEVEL, 0));
}

void LevelManager::SaveCurrentLevel() { Settings::SetInt(KEY_CURRENT_LEVEL, _currentLevel); }

void LevelManager::SetMostCurrentLevel() { SetLevel(MostCurrentLevel()); }

int LevelManager::MostCurrentLevel() { return Settings::GetInt(KEY_CURRENT_LEVEL, 0); }

void LevelManager::ResetCurrentLevel() { Settings::SetInt(KEY_CURRENT_LEVEL, 0); }

// Stops at the highest unlocked level; the choice reaches the store only through SaveCurrentLevel.
void LevelManager::SelectNextLevel() {
  if (CurrentLevel() < GetHighestLevel()) SetLevel(CurrentLevel() + 1);
}

void LevelManager::SelectPreviousLevel() {
  if (CurrentLevel() > 0) SetLevel(CurrentLevel() - 1);
}
