// One run of the balance lab, whole, per level: the lab's runner starts the game built beside it
// as its own headless process, the strong bot plays the level with seed 1 until it is won or
// lost (or the lab's cap of 30000 frames), and the run summary is read back, exactly as each of
// a study's runs. Wall time per run; `cpuMs` is the game process's processor time per run (what
// the lab's runs per core-minute count), `playSeconds` the game time played, `won` 1 or 0.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tools/lab/LabRunner.h"

namespace {
namespace fs = std::filesystem;

double ChildrenCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void BM_LabRun(benchmark::State& state) {
  lab::RunnerOptions options;
  options.game = BT_BENCH_GAME;
  options.work = (fs::temp_directory_path() / ("bonetide-bench-lab-" + std::to_string(getpid()))).string();
  options.jobs = 1;
  const lab::Job job{static_cast<int>(state.range(0)) - 1, 1, "strong"};
  lab::Finished last;
  const double cpuBefore = ChildrenCpuMs();
  for (auto _ : state) {
    auto finished = lab::RunAll({job}, options, nullptr);
    if (finished.size() != 1 || !finished.front().result) {
      state.SkipWithError(finished.empty() ? "no run" : finished.front().error.c_str());
      break;
    }
    last = finished.front();
  }
  const double cpuMs = ChildrenCpuMs() - cpuBefore;
  std::error_code ec;
  fs::remove_all(options.work, ec);
  if (!last.result) return;
  state.counters["cpuMs"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
  state.counters["playSeconds"] = last.result->playSeconds;
  state.counters["won"] = last.result->Won() ? 1 : 0;
}
BENCHMARK(BM_LabRun)
    ->ArgName("level")
    ->DenseRange(1, 10)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
