#pragma once
// The difficulty ramp: the current difficulty level (from 0) climbs one level each time the
// duration of the level it is at has passed, within the range the running level allows and
// up to the table's last level. Its clock stops while a level animation plays. Class-wide.
#include <string>
#include <vector>

class BinaryReader;
class BinaryWriter;

class Difficulty {
 public:
  static constexpr const char* kResource = "difficulty";

  static inline int DifficultyLevels = 5;   // number of levels the file gave
  static inline int CurrentDifficulty = 0;  // weight column of level parts and hazard sets

  // Reads the resource "difficulty"; a malformed file keeps the table in use.
  static void Load();
  // Reads a difficulty file: DifficultyLevels = its count as stored (even 0 or less); the
  // table is replaced when the count is 1 or more. False (nothing changed) when the file is malformed.
  static bool Load(BinaryReader& reader);
  // DifficultyLevels = the table's length, then the table in the file format.
  static void Save(BinaryWriter& writer);

  static void SetDifficultyRange(int start, int finalLevel);  // both counted from 0
  static void ResetDifficulty();
  static void IncreaseDifficulty();  // every frame of play
  static void PauseDifficultyTimer(bool pause);

  static const std::vector<float>& Durations() { return _difficultyDuration; }
  static void SetDurations(std::vector<float> durations);
  // The built-in table (five levels of 60 seconds) and the range and clock at program start.
  static void Reset();

 private:
  static float DurationAt(int level);

  static inline std::vector<float> _difficultyDuration{60, 60, 60, 60, 60};  // seconds per level
  static inline int _start = 0;                                              // first level of the range
  static inline int _final = 4;                                              // highest level of the range
  static inline float _timeToIncreaseDifficulty = 0;                         // scene time of the next step
  static inline float _pauseTime = 0;  // scene time the clock last stopped or restarted
};
