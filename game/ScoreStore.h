#pragma once
// The running score of the current run and the best result of each game mode, in the settings
// store. The best results are only ever improved: a worse value is ignored.
#include <limits>
#include <string>

class ScoreStore {
 public:
  static inline const std::string SCORE_KEY = "SAVE_SCORE_MODE_";
  static inline const std::string SAVED_SCORE_KEY = "SAVE_SCORE_HERD";

  static int SavedScore();
  static void SetSavedScore(int score);
  static int MassScore();
  static void SetMassScore(int score);  // stored only when higher
  static float GigantusTime();
  static void SetGigantusTime(float seconds);  // stored only when shorter
  static float SurvivalTime();
  static void SetSurvivalTime(float seconds);  // stored only when longer
  static std::string GigantusString() { return TimeToString(GigantusTime()); }
  static std::string SurvivalTimeString() { return TimeToString(SurvivalTime()); }
  // "hh:mm:ss.ss", e.g. 65.5 gives "00:01:05.50".
  static std::string TimeToString(float time);
};
