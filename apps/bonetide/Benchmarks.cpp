/*
 * Measures what a frame costs in a world of simple moving objects, and runs the registered
 * benchmarks for a command line. The frame benchmark builds its own world, makes it current, links
 * the objects in a ring and times only the frame calls.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {

// A component with per-frame work and a reference to another object, as most game
// components have.
class BenchWalker : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> other;
  float phase = 0;
  void OnFrame() override {
    phase += engine::Time::FrameTime();
    if (other) Object().SetLocalPosition({phase, other->LocalPosition().y, 0});
  }
};

void BM_HeadlessFrame1000Objects(benchmark::State& state) {
  engine::World world;
  engine::World::SetCurrent(&world);
  engine::SetupWorld(world);
  const int count = static_cast<int>(state.range(0));
  std::vector<engine::SceneObject*> objects;
  for (int i = 0; i < count; ++i) objects.push_back(world.CreateObject("Walker" + std::to_string(i)));
  // Needs its own loop, since each walker points at the next one and that object must already
  // exist. With 1000 objects, walker 999 points back at walker 0.
  for (int i = 0; i < count; ++i)
    objects[static_cast<std::size_t>(i)]->AddComponent<BenchWalker>()->other =
        objects[static_cast<std::size_t>((i + 1) % count)];
  // One frame runs untimed, so work done only on the first frame stays out of the result.
  world.RunFrame(0.02f);
  for (auto _ : state) world.RunFrame(0.02f);
  state.SetItemsProcessed(state.iterations() * count);
  world.Clear();
  engine::World::SetCurrent(nullptr);
}
BENCHMARK(BM_HeadlessFrame1000Objects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int RunBenchmarks(const std::vector<std::string>& args) {
  // The library expects a program name in argv[0]. The strings must stay alive and unmoved,
  // because argv points into them.
  std::vector<std::string> storage = {"bonetide --bench"};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : storage) argv.push_back(s.data());
  int argc = static_cast<int>(argv.size());
  benchmark::Initialize(&argc, argv.data());
  if (benchmark::ReportUnrecognizedArguments(argc, argv.data())) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
