// The bot's share of a frame: what it costs to look at the play scene and decide, with the eyes
// that remember each object's components (look:0) and with a fresh look every frame (look:1),
// in the play scene ten seconds into level 1, strong profile. The world stands still meanwhile.
#include "apps/bonetide/BotBenchmarks.h"

#include <benchmark/benchmark.h>

#include "apps/bonetide/GameSetup.h"
#include "bot/Bot.h"
#include "bot/BotEyes.h"
#include "engine/App.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace {

void BM_BotLookAndDecide(benchmark::State& state) {
  SetupGame();
  engine::World world;
  engine::World::SetCurrent(&world);
  engine::SetupWorld(world);
  engine::Random::Seed(7);
  BotEyes eyes;
  Bot bot;
  int playFrames = 0;
  if (world.LoadSceneNow("piratebay"))
    for (int frame = 0; frame < 3000 && playFrames < 500; ++frame) {
      world.RunFrame(0.02f);
      if (eyes.Read(world).Playing()) ++playFrames;
    }
  if (playFrames < 500) {
    state.SkipWithError("the play scene never reached ten seconds of play");
  } else {
    const bool fresh = state.range(0) == 1;
    std::size_t seen = 0;
    for (auto _ : state) {
      const BotView view = fresh ? BotView::Read(world) : eyes.Read(world);
      benchmark::DoNotOptimize(bot.Decide(view));
      seen = view.enemies.size() + view.dangers.size();
    }
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    state.counters["seen"] = static_cast<double>(seen);  // pirates and deadly places in view
  }
  world.Clear();
  engine::World::SetCurrent(nullptr);
}
BENCHMARK(BM_BotLookAndDecide)->ArgName("look")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

void LinkBotBenchmarks() {}
