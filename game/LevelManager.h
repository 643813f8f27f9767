#pragma once
// The level catalogue from the level file, the level being played and the player's progress
// in the settings store. Class-wide, so the next level is carried into the reloaded play
// scene; the world scroller calls it through a LevelManager object of its own.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/Level.h"
#include "game/SequencePart.h"

class LevelManager {
 public:
  static inline const std::string KEY_CURRENT_LEVEL = "BTD_CURRENT_LEVEL";
  static inline const std::string KEY_HIGHEST_LEVEL = "BTD_HIGHEST_LEVEL";
  static constexpr int kMaxTargetHerdSize = 30;
  // Level numbers (from the settings store, which a player can edit) are held to
  // -kMaxLevel..kMaxLevel, so the next level and the target herd size beyond the catalogue never
  // overflow.
  static constexpr int kMaxLevel = 1'000'000;

  static void Initialize() { Load(); }
  // Reads the resource "levels"; a level count of 0 or a malformed file keeps the catalogue.
  static void Load();
  static bool Load(std::span<const std::uint8_t> bytes, const std::string& source);
  // _levelIndex = _currentLevel clamped to the catalogue (to 0 when negative).
  static void SetLevelIndex();
  static void SetLevel(int level);
  static void GoToNextLevel();
  // Sets the difficulty range of the catalogue entry in play, resets the ramp, starts it.
  static void StartLevel();
  static std::optional<SequencePart> GetNextPart(int difficulty);
  static void GoToNextSequence();
  static void GoToLastSequence();
  // The entry's target within the catalogue, else level number + 5; never more than 30.
  static int TargetHerdSize();
  static bool CurrentLevelDone();
  static int CurrentLevel() { return _currentLevel; }
  static int LevelIndex() { return _levelIndex; }
  static const std::vector<Level>& Levels() { return _levels; }

  // Progress after a completed level: the next level becomes the one to continue from and,
  // when it is beyond the highest, the highest; sends "unlock.level".
  static void UnlockNextLevel();
  static int GetHighestLevel();
  static void SaveCurrentLevel();
  static void SetMostCurrentLevel();
  static int MostCurrentLevel();
  static void ResetCurrentLevel();
  static void SelectNextLevel();
  static void SelectPreviousLevel();

 private:
  static Level* Running();

  static inline std::vector<Level> _levels;  // the catalogue
  static inline int _currentLevel = 1;       // level number in play, from 0; may pass the catalogue
  static inline int _levelIndex = 2;         // catalogue entry in play
};
