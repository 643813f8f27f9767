// bonetide-lab: plays the levels with the bot's profiles in many seeded headless games at once
// and writes a report of how each level plays for each: win rate, time to the target size, runs
// at the cap, early losses, herd size over time, causes of zombie deaths and blocks earned.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <tuple>

#include "tools/lab/Chart.h"
#include "tools/lab/LabOptions.h"
#include "tools/lab/LabPlots.h"
#include "tools/lab/LabReport.h"
#include "tools/lab/LabRunner.h"

namespace fs = std::filesystem;
using namespace lab;

namespace {

// The game built beside the lab, else one in the lab's own folder.
std::string DefaultGame() {
  // The error_code overloads report trouble through ec instead of throwing, so a missing file or
  // an unreadable link just leads to the next choice.
  std::error_code ec;
  if (fs::exists(BT_LAB_GAME, ec)) return BT_LAB_GAME;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && fs::exists(self.parent_path() / "bonetide")) return (self.parent_path() / "bonetide").string();
  // With neither file found, the build path is still returned, so that main's access check can
  // name it in its message.
  return BT_LAB_GAME;
}

std::string Describe(const Finished& f) {
  // A run without a result has only its error text, so this test must come before f.result is
  // read.
  if (!f.result) return "failed: " + f.error;
  const RunResult& r = *f.result;
  char text[160];
  // The target time is rounded to whole seconds by adding 0.5 and cutting: 41.6 becomes 42. The
  // temporary string behind c_str() lives until the end of this statement, long enough for
  // snprintf to copy it.
  std::snprintf(text, sizeof text, "%s after %.1f s, herd %d%s", r.result.c_str(), r.playSeconds, r.herdAtEnd,
                r.timeToTarget ? (", target at " + std::to_string(static_cast<int>(*r.timeToTarget + 0.5)) + " s").c_str()
                               : "");
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto parsed = LabOptions::Parse({argv + 1, argv + argc}, &error);
  if (!parsed) {
    std::fprintf(stderr, "bonetide-lab: %s\n%s", error.c_str(), LabOptions::Usage().c_str());
    // Exit code 2 means a bad command line; 1 is kept for runs or reports that fail.
    return 2;
  }
  LabOptions o = *parsed;
  if (o.help) {
    std::printf("%s", LabOptions::Usage().c_str());
    return 0;
  }
  RunnerOptions runner;
  runner.game = o.game.empty() ? DefaultGame() : o.game;
  runner.work = (fs::path(o.out) / "runs").string();
  // hardware_concurrency may return 0 when the count is unknown, so max keeps at least one job.
  runner.jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  runner.frames = o.frames;
  if (::access(runner.game.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "bonetide-lab: no game at %s (use --game PATH)\n", runner.game.c_str());
    return 1;
  }

  const auto started = std::chrono::steady_clock::now();
  std::vector<Finished> all;
  std::size_t total = 0;
  // Captures by reference: total must be set before each RunAll, as every progress line prints its
  // current value, and all gathers the results of both calls.
  auto progress = [&](const Finished& f) {
    all.push_back(f);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Levels count from 0 inside the lab and from 1 on screen, so level 0 prints as L1.
    std::printf("[%4zu/%zu %6.1f s] L%d %s seed %u: %s\n", all.size(), total, elapsed, f.job.level + 1,
                f.job.profile.c_str(), f.job.seed, Describe(f).c_str());
    // Output to a pipe or file is buffered in blocks; without the flush, progress would show up
    // late there.
    std::fflush(stdout);
  };
  std::vector<int> levels = o.levels;
  std::vector<Job> jobs;
  if (levels.empty()) {
    // The first run of level 1 also tells how many levels the catalogue has.
    total = 1;
    // This job equals the first one of the grid built below, so its result counts in the report
    // and is not played again.
    RunAll({{0, o.firstSeed, o.profiles.front()}}, runner, progress);
    if (!all.front().result || all.front().result->levelCount < 1) {
      std::fprintf(stderr, "bonetide-lab: the first run did not tell the number of levels\n");
      return 1;
    }
    for (int l = 0; l < all.front().result->levelCount; ++l) levels.push_back(l);
  }
  for (int level : levels)
    for (const std::string& profile : o.profiles)
      for (int i = 0; i < o.runs; ++i) {
        // Each level and profile gets the same seeds, so profiles are compared on equal terms:
        // first seed 10 with 3 runs gives 10, 11 and 12.
        const Job job{level, o.firstSeed + static_cast<unsigned>(i), profile};
        // Leaves out the run already played to learn the level count. When levels were given, all
        // is still empty and nothing is skipped.
        if (std::none_of(all.begin(), all.end(), [&](const Finished& f) { return f.job == job; })) jobs.push_back(job);
      }
  // For 3 levels, 2 profiles and 10 runs after the first run, this is 1 + 59 = 60.
  total = all.size() + jobs.size();
  std::printf("bonetide-lab: %zu runs of %zu levels and %zu profiles, %d at a time, with %s\n", total, levels.size(),
              o.profiles.size(), runner.jobs, runner.game.c_str());
  RunAll(jobs, runner, progress);

  std::vector<RunResult> results;
  int failed = 0;
  for (const Finished& f : all)
    if (f.result)
      results.push_back(*f.result);
    else
      ++failed;
  // Results were gathered in the order they were reported; sorting by level, profile and seed
  // makes their order independent of which game ended first.
  std::sort(results.begin(), results.end(), [](const RunResult& a, const RunResult& b) {
    return std::tie(a.level, a.profile, a.seed) < std::tie(b.level, b.profile, b.seed);
  });
  const std::vector<LevelStats> stats = Aggregate(results, o.frames);
  const std::vector<Plot> plots = DrawPlots(stats, o.out);
  ReleaseChartCaches();
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // The games' own processor time, so the figure holds however busy the machine was.
  rusage children{};
  ::getrusage(RUSAGE_CHILDREN, &children);
  // RUSAGE_CHILDREN covers only children that have ended and been waited for, so it is read after
  // both RunAll calls. User and system time are added: 100 s and 20 s make 2 minutes.
  const double cpuMinutes = (static_cast<double>(children.ru_utime.tv_sec + children.ru_stime.tv_sec) +
                             (children.ru_utime.tv_usec + children.ru_stime.tv_usec) / 1e6) / 60;
  std::string profiles;
  for (const std::string& p : o.profiles) profiles += (profiles.empty() ? "" : ", ") + p;
  char settings[512];
  // The last seed is inclusive, hence the minus 1: 20 runs from seed 1 are seeds 1 to 20. The rate
  // counts failed runs too, since they also used processor time, and is 0 when no time was
  // measured.
  std::snprintf(settings, sizeof settings,
                "%d runs per level and profile (%s), seeds %u to %u, each capped at %ld frames; %zu runs played in "
                "%.0f s, %d at a time (%.1f runs per core-minute of the games' processor time), %d failed.",
                o.runs, profiles.c_str(), o.firstSeed, o.firstSeed + static_cast<unsigned>(o.runs) - 1, o.frames,
                results.size(), elapsed, runner.jobs, cpuMinutes > 0 ? static_cast<double>(all.size()) / cpuMinutes : 0.0,
                failed);
  if (!WriteReport(o.out, stats, results, plots, settings, &error)) {
    std::fprintf(stderr, "bonetide-lab: %s\n", error.c_str());
    return 1;
  }
  const std::string gaps = SkillGapTable(stats);
  std::printf("\n%s\n\n%s%s%s\nreport: %s\n", settings, LevelTable(stats).c_str(), gaps.empty() ? "" : "\nSkill gaps:\n\n",
              gaps.c_str(), (fs::path(o.out) / "index.html").string().c_str());
  // One usable result is enough for success; failed runs only show in the settings line.
  return results.empty() ? 1 : 0;
}
