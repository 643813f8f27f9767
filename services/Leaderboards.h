#pragma once
// The player's best scores, kept on the device in "hs.dat" in the data folder and reported to
// the game-services board when signed in. A score is always stored locally first; one whose
// report failed or was never sent is offered again when the player opens the board. A file
// that cannot be read is set aside with one log line (the backup is tried next), and scores
// already in memory are merged into what loads, so a better score is never dropped.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

class Leaderboards : public engine::Component {
 public:
  struct ScoreData {
    int Score = 0;
    bool Reported = false;  // accepted by the online board
    bool operator==(const ScoreData&) const = default;
  };
  using Boards = std::vector<std::vector<ScoreData>>;

  static inline const std::string kFileName = "hs.dat";

  static void Describe(engine::FieldBuilder<Leaderboards>& f);

  static void SubmitScore(int leaderboard, std::int64_t score, bool descending, bool storeLocal);
  // Best stored score of that board; 0 for an unknown or empty board.
  static int GetHighScore(int leaderboardIndex);
  // Shows the online board when signed in; otherwise, with authenticate, signs in first.
  static void ShowLeaderboards(bool authenticate);
  // Offers the best unreported score of board 0 again, then shows the board.
  static void ShowLeaderboard();
  static void Load();
  static void Save();
  static bool SortDescending(const ScoreData& a, const ScoreData& b) { return a.Score > b.Score; }
  static bool SortAscending(const ScoreData& a, const ScoreData& b) { return a.Score < b.Score; }

  // The folder of hs.dat: the settings store's folder unless set; empty keeps scores in memory.
  static void SetFolder(std::filesystem::path folder);
  static std::filesystem::path FilePath();
  static const Boards& LocalScores() { return _localScores; }
  // Forgets every score and setting (tests, and a fresh profile).
  static void Reset();

  // The file's text form; Parse returns none with a reason for anything malformed.
  static std::string Serialize(const Boards& boards);
  static std::optional<Boards> Parse(const std::string& text, std::string* error);

  void OnCreate() override;
  void OnDestroyed() override;

 private:
  static void ScoreReported(bool success);
  static void MergeIntoMemory(const Boards& loaded);
  static std::string BoardId(int leaderboard);

  static inline std::vector<std::string> _androidLeaderboardID{"bonetide.herd"};  // board id per index
  static inline Boards _localScores = Boards(1);
  static inline int _totalBoards = 1;
  static inline int _maxScoresPerLeaderboard = 10;
  static inline int _version = 1;
  static inline int _lastReportedLeadeboard = 0;
  static inline int _lastReportedScore = 0;
  static inline std::optional<std::filesystem::path> _folder;
  static inline engine::Ref<Leaderboards> _instance;
  std::vector<std::string> _boardIds;  // configured board ids; empty keeps the defaults
};
