#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/web/PictureDecoder.h"
#include "engine/volumes/SphereVolume.h"
#include "engine/volumes/TriggerVolumeSystem.h"
#include "game/Game.h"
#include "herd/Cell.h"
#include "herd/GameLayers.h"
#include "herd/Herd.h"
#include "herd/Player.h"
#include "world/EffectManager.h"
#include "world/PirateSpawnPoint.h"

namespace {

// The current world of one benchmark, with every system of the game, cleared at the end.
struct BenchWorld {
  BenchWorld() {
    SetupGame();
    engine::World::SetCurrent(&world);
    engine::SetupWorld(world);
  }
  ~BenchWorld() {
    world.Clear();
    engine::World::SetCurrent(nullptr);
  }
  engine::World world;
};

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
  BenchWorld bench;
  engine::World& world = bench.world;
  const int count = static_cast<int>(state.range(0));
  std::vector<engine::SceneObject*> objects;
  for (int i = 0; i < count; ++i) objects.push_back(world.CreateObject("Walker" + std::to_string(i)));
  for (int i = 0; i < count; ++i)
    objects[static_cast<std::size_t>(i)]->AddComponent<BenchWalker>()->other =
        objects[static_cast<std::size_t>((i + 1) % count)];
  world.RunFrame(0.02f);
  for (auto _ : state) world.RunFrame(0.02f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_HeadlessFrame1000Objects)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same walkers, each drawn by a sprite renderer: a headless frame draws nothing, so the
// renderers must add next to no cost.
void BM_HeadlessFrame1000Sprites(benchmark::State& state) {
  BenchWorld bench;
  engine::World& world = bench.world;
  const auto sprite = engine::Resources::Load<engine::Sprite>("Sprites/Sandbox/Spinner");
  const int count = static_cast<int>(state.range(0));
  std::vector<engine::SceneObject*> objects;
  for (int i = 0; i < count; ++i) objects.push_back(world.CreateObject("Sprite" + std::to_string(i)));
  for (int i = 0; i < count; ++i) {
    objects[static_cast<std::size_t>(i)]->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    objects[static_cast<std::size_t>(i)]->AddComponent<BenchWalker>()->other =
        objects[static_cast<std::size_t>((i + 1) % count)];
  }
  world.RunFrame(0.02f);
  for (auto _ : state) world.RunFrame(0.02f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_HeadlessFrame1000Sprites)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Circles about its starting point, so trigger volume pairs begin and end as objects pass.
class BenchDrifter : public engine::Component {
 public:
  engine::Vec3 home;
  float phase = 0;
  void OnFrame() override {
    phase += engine::Time::FrameTime() * 2;
    Object().SetPosition(home + engine::Vec3{std::cos(phase), std::sin(phase), 0} * 0.4f);
  }
};

// A crowd of volumes as dense as a herd among enemies: 1,000 spheres over 60 x 8 units.
void BM_TriggerVolumes1000Spheres(benchmark::State& state) {
  BenchWorld bench;
  engine::World& world = bench.world;
  engine::Random::Seed(7);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* o = world.CreateObject("Volume" + std::to_string(i));
    auto* drifter = o->AddComponent<BenchDrifter>();
    drifter->home = {engine::Random::Range(0.0f, 60.0f), engine::Random::Range(0.0f, 8.0f), 0};
    drifter->phase = engine::Random::Range(0.0f, 6.28f);
    o->SetPosition(drifter->home);
    o->AddComponent<engine::SphereVolume>()->SetRadius(0.3f);
  }
  world.RunFrame(0.02f);
  for (auto _ : state) world.RunFrame(0.02f);
  state.SetItemsProcessed(state.iterations() * count);
  if (auto* volumes = world.GetSystem<engine::TriggerVolumeSystem>())
    state.counters["pairs"] = static_cast<double>(volumes->PairCount());
}
BENCHMARK(BM_TriggerVolumes1000Spheres)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Pushes its body up and down like a cell of the herd steered by the player.
class BenchSwimmer : public engine::Component {
 public:
  engine::Ref<engine::Body2D> body;
  float phase = 0;
  void OnFrame() override {
    phase += engine::Time::FrameTime() * 3;
    if (body) body->AddForce({0, std::sin(phase) * 2});
  }
};

// A cell as the herd and its enemies have one: a dynamic body under a tenth of gravity with
// drag, a trigger circle and a component that steers it every frame; the full cell of the game
// adds a sprite renderer and a trigger volume.
void AddSwimmingCell(engine::World& world, int index, float width, bool full) {
  engine::SceneObject* o = world.CreateObject("Cell" + std::to_string(index));
  o->SetPosition({engine::Random::Range(0.0f, width), engine::Random::Range(0.0f, 8.0f), 0});
  if (full) o->AddComponent<engine::SpriteRenderer>();
  auto* body = o->AddComponent<engine::Body2D>();
  body->SetGravityScale(0.1f);
  body->SetDrag(1);
  auto* circle = o->AddComponent<engine::CircleCollider2D>();
  circle->SetRadius(0.3f);
  circle->SetTrigger(true);
  if (full) o->AddComponent<engine::SphereVolume>()->SetRadius(0.3f);
  auto* swimmer = o->AddComponent<BenchSwimmer>();
  swimmer->body = body;
  swimmer->phase = engine::Random::Range(0.0f, 6.28f);
}

// range(0) cells spread at random over a strip of range(1) x 8 units (60: as dense as a herd
// among enemies; 600: apart); range(2) 1 for the full cell.
void BM_HeadlessFrameOfCells(benchmark::State& state) {
  BenchWorld bench;
  engine::World& world = bench.world;
  engine::Random::Seed(7);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i)
    AddSwimmingCell(world, i, static_cast<float>(state.range(1)), state.range(2) != 0);
  world.RunFrame(0.02f);
  for (auto _ : state) world.RunFrame(0.02f);
  state.SetItemsProcessed(state.iterations() * count);
  if (auto* physics = world.GetSystem<engine::Physics2DSystem>()) {
    state.counters["pairs2D"] = static_cast<double>(physics->PairCount());
    state.counters["box2dContacts"] = static_cast<double>(physics->SolverContactCount());
  }
}
BENCHMARK(BM_HeadlessFrameOfCells)
    ->ArgNames({"cells", "width", "full"})
    ->Args({1000, 60, 0})
    ->Args({1000, 600, 0})
    ->Args({1000, 60, 1})
    ->Args({1000, 600, 1})
    ->Unit(benchmark::kMicrosecond);

// The prototype scene with a herd of range(0) zombies walking the beach and no enemies, so
// the herd keeps its size: the herd's own cost per frame, and how it grows with the herd.
void BM_PrototypeHerd(benchmark::State& state) {
  BenchWorld bench;
  engine::World& world = bench.world;
  engine::Random::Seed(7);
  if (!world.LoadSceneNow("prototype")) {
    state.SkipWithError("no prototype scene");
    return;
  }
  if (engine::SceneObject* spawner = world.FindObject("EnemySpawner")) spawner->SetActive(false);
  engine::SceneObject* playerObject = world.FindObject("Player");
  Player* player = playerObject ? playerObject->GetComponent<Player>() : nullptr;
  if (!player) {
    state.SkipWithError("no player");
    return;
  }
  const int size = static_cast<int>(state.range(0));
  for (int frame = 0; frame < 1000 && player->HerdSize() < 1; ++frame) world.RunFrame(0.02f);
  while (player->HerdSize() < size) {
    const int before = player->HerdSize();
    player->IncreaseHerd();
    if (player->HerdSize() == before) break;
  }
  for (int frame = 0; frame < 250; ++frame) world.RunFrame(0.02f);  // the new zombies walk into place
  for (auto _ : state) world.RunFrame(0.02f);
  state.counters["herd"] = player->HerdSize();
  if (auto* physics = world.GetSystem<engine::Physics2DSystem>())
    state.counters["pairs2D"] = static_cast<double>(physics->PairCount());
}
BENCHMARK(BM_PrototypeHerd)->ArgName("zombies")->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

// Peak resident memory of the process so far, in megabytes.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

int CountRoots(const engine::World& world, const std::string& name) {
  int n = 0;
  for (const engine::SceneObject* o : world.Roots())
    if (o->Name() == name) ++n;
  return n;
}

// The play scene at its busiest: once the intro is over, a herd held at range(0) zombies fights
// a crowd topped up to range(1) pirates every 25 frames (sword fighters, gunners and bombers
// from a spawn point at the left of the beach; the herd kills some in between), with bullets and bombs flying, the beach's tiles
// scrolling and every effect pool in use. The game controller is stopped at the start of play
// so that the level never ends; the world goes on. Time per simulated frame of 0.02 s.
void BM_PlaySceneBusy(benchmark::State& state) {
  BenchWorld bench;
  engine::World& world = bench.world;
  engine::Random::Seed(7);
  if (!world.LoadSceneNow("piratebay")) {
    state.SkipWithError("no play scene");
    return;
  }
  engine::SceneObject* gameHolder = world.FindObject("Game");
  Game* game = gameHolder ? gameHolder->GetComponent<Game>() : nullptr;
  engine::SceneObject* playerObject = world.FindObject("Player");
  Player* player = playerObject ? playerObject->GetComponent<Player>() : nullptr;
  if (!game || !player) {
    state.SkipWithError("no game or player");
    return;
  }
  for (int frame = 0; frame < 3000 && game->State() != Game::STATE::IDLE; ++frame) world.RunFrame(0.02f);
  if (game->State() != Game::STATE::IDLE) {
    state.SkipWithError("the play scene never reached play");
    return;
  }
  gameHolder->SetActive(false);
  // The herd holds range(0) zombies: its slots are capped there, so the pirates it kills stay
  // corpses once it is full, and every 25 frames the zombies it lost are replaced.
  const int herd = static_cast<int>(state.range(0));
  auto* formation = playerObject->GetComponent<Herd>();
  const engine::TypeInfo* herdType = engine::TypeRegistry::Instance().Find("Herd");
  if (!formation || !herdType) {
    state.SkipWithError("no herd");
    return;
  }
  engine::ReadContext capContext("BM_PlaySceneBusy");
  engine::ReadComponentFields(*herdType, *formation, engine::Json{{"_maxNodes", herd}}, capContext);
  if (capContext.Failed()) {
    state.SkipWithError(capContext.Errors().front().c_str());
    return;
  }
  auto holdHerd = [&] {
    while (player->HerdSize() < herd) {
      const int before = player->HerdSize();
      player->IncreaseHerd();
      if (player->HerdSize() == before) break;
    }
  };
  holdHerd();
  // The whole beach in view lets the pirates attack, charge and shoot, as a hazard tile's
  // unblocking zone does where it lies.
  engine::SceneObject* zone = world.CreateObject("BenchAttackZone");
  zone->SetLayer(GameLayers::ATTACK_UNBLOCK);
  auto* zoneBox = zone->AddComponent<engine::BoxCollider2D>();
  zoneBox->SetSize({20, 12});
  zoneBox->SetTrigger(true);
  engine::SceneObject* spawner = world.CreateObject("BenchSpawner");
  spawner->SetPosition({-7, -1.5f, 0});
  auto* spawnPoint = spawner->AddComponent<PirateSpawnPoint>();
  spawnPoint->AreaWidth = 3;
  spawnPoint->AreaHeight = 4;
  PirateSpawnPoint::SpawnProps crowd;
  crowd.ChanceToSpawnAtAll = 1;
  crowd.ChanceForPirateType = {0.4f, 0.3f, 0.3f};
  crowd.Pirate = {PirateProperties::NAME::SWORD_PIR_BESER_LOW, PirateProperties::NAME::GUN_PIRATE_STAY_LOW,
                  PirateProperties::NAME::BOMB_PIR_LOW};
  spawnPoint->SpawnSettings.assign(8, crowd);
  const int pirates = static_cast<int>(state.range(1));
  auto topUp = [&] {
    for (int n = CountRoots(world, "Pirate"); n < pirates; ++n) spawnPoint->Spawn();
  };
  auto effects = [&](int frame) {
    const auto kind = static_cast<EffectManager::EFFECT>(frame % EffectManager::kKinds);
    EffectManager::RequestSpawn(kind, {engine::Random::Range(-6.0f, 6.0f), engine::Random::Range(-4.0f, 0.5f), 0},
                                nullptr);
  };
  topUp();
  for (int frame = 0; frame < 250; ++frame) {  // the new zombies walk into place, the fight starts
    world.RunFrame(0.02f);
    if (frame % 5 == 0) effects(frame);
  }
  int frame = 0, projectiles = 0, herdSamples = 0, herdLow = herd, herdHigh = 0;
  double herdSum = 0, pirateSum = 0;
  for (auto _ : state) {
    if (++frame % 25 == 0) {
      pirateSum += CountRoots(world, "Pirate");
      const int size = player->HerdSize();
      herdSum += size;
      ++herdSamples;
      herdLow = std::min(herdLow, size);
      herdHigh = std::max(herdHigh, size);
      holdHerd();
      topUp();
      projectiles = std::max(projectiles, CountRoots(world, "Bullet") + CountRoots(world, "Bomb"));
    }
    if (frame % 5 == 0) effects(frame);
    world.RunFrame(0.02f);
  }
  // The herd as found every 25 frames, before the lost zombies are replaced.
  if (herdSamples == 0) {  // too few frames for a sample: the herd and crowd as they are now
    herdLow = herdHigh = player->HerdSize();
    herdSum = herdLow;
    pirateSum = CountRoots(world, "Pirate");
    herdSamples = 1;
  }
  state.counters["herdMean"] = herdSum / herdSamples;
  state.counters["herdLow"] = herdLow;
  state.counters["herdHigh"] = herdHigh;
  state.counters["pirates"] = CountRoots(world, "Pirate");
  state.counters["piratesMean"] = pirateSum / herdSamples;  // found every 25 frames, before the top-up
  state.counters["projectiles"] = projectiles;  // the most in flight at once
  state.counters["objects"] = static_cast<double>(world.Roots().size());
  if (auto* physics = world.GetSystem<engine::Physics2DSystem>())
    state.counters["pairs2D"] = static_cast<double>(physics->PairCount());
  state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(BM_PlaySceneBusy)
    ->ArgNames({"herd", "pirates"})
    ->Args({30, 0})
    ->Args({30, 24})
    ->Args({30, 45})
    ->Args({30, 82})
    ->Args({12, 24})
    ->Unit(benchmark::kMicrosecond);

// What a promotion picture at the largest allowed size costs: decoding it whole (as the menu's
// frame once did) and decoding it kept at the panel's size (as the worker thread now does), with
// the bytes each keeps.

// A 4096 x 4096 PNG with enough detail that decoding it is real work.
const std::string& BigPng() {
  static const std::string png = [] {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4096, 4096, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    std::uint32_t noise = 12345;
    for (int y = 0; y < 4096; ++y)
      for (int x = 0; x < 4096; ++x) {
        noise = noise * 1664525u + 1013904223u;
        std::uint8_t* p = pixels + y * surface->pitch + x * 4;
        p[0] = static_cast<std::uint8_t>(x / 16);
        p[1] = static_cast<std::uint8_t>(y / 16);
        p[2] = static_cast<std::uint8_t>(noise >> 28);
        p[3] = 255;
      }
    std::string buffer(96u << 20, '\0');
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(surface, out, 0);
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return buffer;
  }();
  return png;
}

void BM_PromoPictureDecode(benchmark::State& state) {
  const std::string& png = BigPng();
  const int keptSide = static_cast<int>(state.range(0));
  std::size_t kept = 0;
  for (auto _ : state) {
    std::string error;
    auto picture = engine::PictureDecoder::Decode(png, error, keptSide);
    if (!picture) state.SkipWithError(error.c_str());
    else kept = picture->rgba.size();
    benchmark::DoNotOptimize(picture);
  }
  state.counters["keptMB"] = static_cast<double>(kept) / (1 << 20);
  state.counters["pngMB"] = static_cast<double>(png.size()) / (1 << 20);
}
BENCHMARK(BM_PromoPictureDecode)->ArgName("keptSide")->Arg(4096)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace

// The game's component types and systems are registered once, then Google Benchmark runs
// whatever its options select (--benchmark_filter=BM_PlaySceneBusy, ...).
int main(int argc, char** argv) {
  SetupGame();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
