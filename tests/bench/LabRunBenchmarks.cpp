// One run of the balance lab, whole: the headless game plays one level with the strong bot,
// seed 1, from the start of the play scene until the level is won or lost (or the lab's cap of
// 30000 frames), and writes its run summary, as each of the lab's runs does in its own process.
// Time per run, per level; the frames played and whether the level was won are counters.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/App.h"
#include "engine/Platform.h"

namespace {
namespace fs = std::filesystem;

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

void BM_LabRun(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const fs::path folder = fs::temp_directory_path() / ("bonetide-bench-lab-" + std::to_string(getpid()));
  engine::AppOptions options;
  options.headless = true;
  options.scene = "piratebay";
  options.bot = true;
  options.botProfile = "strong";
  options.seed = 1;
  options.seedGiven = true;
  options.frames = 30000;
  options.dataDir = (folder / "data").string();
  options.runSummaryFile = (folder / "summary.json").string();
  nlohmann::json summary;
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder / "data", ec);
    // The level played is the one the settings store names as current, as the lab sets it.
    std::ofstream(folder / "data" / "settings.json")
        << nlohmann::json{{"ints", {{"BTD_CURRENT_LEVEL", level - 1}}}}.dump() << "\n";
    state.ResumeTiming();
    if (engine::App::Run(options) != 0) {
      state.SkipWithError("the run failed");
      break;
    }
    state.PauseTiming();
    summary = ReadJson(folder / "summary.json");
    state.ResumeTiming();
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (!summary.is_object()) {
    state.SkipWithError("no run summary");
    return;
  }
  state.counters["won"] = summary.value("result", std::string()) == "won" ? 1 : 0;
  state.counters["frames"] = summary.value("frames", 0.0);
  state.counters["playSeconds"] = summary.value("playSeconds", 0.0);
}
BENCHMARK(BM_LabRun)->ArgName("level")->DenseRange(1, 10)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
