#pragma once
// Plays the lab's runs: each run is its own headless game process (bot at the keys, one level,
// a run summary), at most `jobs` at a time; a run's seed makes it the same on every machine.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/lab/LabStats.h"

namespace lab {

struct Job {
  int level = 0;  // from 0
  unsigned seed = 0;
  std::string profile = "strong";  // the bot's
  bool operator==(const Job&) const = default;
};

struct RunnerOptions {
  std::string game;   // the game's executable
  std::string work;   // a folder for the runs' data folders, summaries and logs
  int jobs = 1;
  long frames = 30000;  // each run's cap: 10 minutes of game time
};

struct Finished {
  Job job;
  std::optional<RunResult> result;  // none when the run failed; error says why
  std::string error;
};

// The game's command line for one run (without the program name).
std::vector<std::string> RunArguments(const Job& job, const RunnerOptions& options);

// Plays every job; done is called once per job, in the order they finish.
std::vector<Finished> RunAll(const std::vector<Job>& jobs, const RunnerOptions& options,
                             const std::function<void(const Finished&)>& done);

}  // namespace lab
