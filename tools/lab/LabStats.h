#pragma once
// The balance lab's figures: one run as the game's run summary tells it, and the figures of
// every level and bot profile over its runs: win rate with its 95 % interval, time to the
// target size over all runs, runs that hit the cap, early losses, the herd's size over time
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
  std::string profile = "strong";      // the bot's profile; "none" when no bot played
  double introSeconds = 0;             // from the start of the run to the start of play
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
  bool Lost() const { return result == "lost"; }
  // None, with the reason in error, when the summary is not one the game writes.
  static std::optional<RunResult> FromSummary(const nlohmann::json& summary, std::string* error = nullptr);
};

// Median and quartiles of a sample, by linear interpolation between the sorted values.
struct Spread {
  int count = 0;
  double low = 0, median = 0, high = 0;  // 25th, 50th and 75th percentiles
  static Spread Of(std::vector<double> values);
};

// The 95 % interval of a share of successes (Wilson's score interval): sound for small counts
// and for shares near 0 or 1.
struct Interval {
  double low = 0, high = 0;
  static Interval Wilson(int successes, int trials);
};

// Time to an event over runs that may not all see it. A run that saw it at t counts at t; a run
// that ended without it (`never`) never gets there; a run stopped early (`censoredAt`) is known
// only not to have got there by then. Kaplan-Meier's estimate of the share that got there.
struct TimeToEvent {
  struct Run {
    double time = 0;
    bool reached = false;
    bool never = false;  // only for runs not reached: lost, it will not get there later
  };
  // The smallest time by which at least `share` of the runs got there; none when they never do.
  static std::optional<double> Quantile(std::vector<Run> runs, double share);
};

// Zombie deaths grouped by what killed them: the terrain (fire, deadly zones) or pirates
// (swords, bullets, bombs); anything else (a zombie removed by the game) is other.
struct DeathGroups {
  int terrain = 0, pirates = 0, other = 0;
  static DeathGroups Of(const std::map<std::string, int>& deaths);
  int Total() const { return terrain + pirates + other; }
};

struct LevelStats {
  static constexpr double kEarlySeconds = 15;  // a loss this soon after play began is an early one

  int level = 0;
  std::string profile;
  int target = 0;
  int runs = 0, wins = 0, losses = 0, unfinished = 0;
  int earlyLosses = 0;         // lost within kEarlySeconds of play
  Interval winInterval;        // 95 %
  std::optional<double> medianTimeToTarget;  // over all runs; none when under half got there
  double capSeconds = 0;       // the cap in seconds of play (without the intro), median over runs
  Spread timeToTarget;  // over the runs that reached the target
  Spread playSeconds;
  Spread blocksEarned;
  Spread herdAtEnd;
  // The herd's size at each second, over the runs still playing then; kept while at least half
  // of the level's runs still play, so a curve never rests on a few long runs.
  std::vector<Spread> herd;
  std::map<std::string, int> deaths;  // totals over the runs
  DeathGroups deathGroups;            // the same, grouped

  double WinRate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0; }
  double CapShare() const { return runs > 0 ? static_cast<double>(unfinished) / runs : 0; }
};

// One entry per level and profile that have runs, in level order, profiles in the order of
// the bot's presets (others after them, by name). capFrames: each run's cap in frames.
std::vector<LevelStats> Aggregate(const std::vector<RunResult>& runs, long capFrames = 30000);

// The profiles present, in that order.
std::vector<std::string> ProfilesOf(const std::vector<LevelStats>& levels);

}  // namespace lab
