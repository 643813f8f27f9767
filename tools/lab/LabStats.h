#pragma once
// The balance lab's figures: one run as the game's run summary tells it, and the figures of
// every level over its runs: win rate, time to the target size, the herd's size over time
// (median and quartiles), causes of zombie deaths and blocks earned.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace lab {

struct RunResult {
  int level = 0;  // from 0
  unsigned seed = 0;
  int target = 0;
  std::string result;                  // "won", "lost" or "unfinished"
  std::optional<double> timeToTarget;  // seconds from the start of play
  double playSeconds = 0;
  std::vector<int> herd;  // size every second since play began
  int herdAtEnd = 0;
  std::map<std::string, int> deaths;
  int blocksEarned = 0, blocksSpent = 0, score = 0;
  int levelCount = 0;

  bool Won() const { return result == "won"; }
  // None, with the reason in error, when the summary is not one the game writes.
  static std::optional<RunResult> FromSummary(const nlohmann::json& summary, std::string* error = nullptr);
};

// Median and quartiles of a sample, by linear interpolation between the sorted values.
struct Spread {
  int count = 0;
  double low = 0, median = 0, high = 0;  // 25th, 50th and 75th percentiles
  static Spread Of(std::vector<double> values);
};

struct LevelStats {
  int level = 0;
  int target = 0;
  int runs = 0, wins = 0, losses = 0, unfinished = 0;
  Spread timeToTarget;  // over the runs that reached the target
  Spread playSeconds;
  Spread blocksEarned;
  Spread herdAtEnd;
  // The herd's size at each second, over the runs still playing then; kept while at least half
  // of the level's runs still play, so a curve never rests on a few long runs.
  std::vector<Spread> herd;
  std::map<std::string, int> deaths;  // totals over the runs

  double WinRate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0; }
};

// One entry per level that has runs, in level order.
std::vector<LevelStats> Aggregate(const std::vector<RunResult>& runs);

}  // namespace lab
