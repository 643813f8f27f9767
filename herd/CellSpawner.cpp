/*
 * Runs a three-state timer that creates waves of enemy objects and later destroys those that have
 * gone inactive. The constructor seeds the shared generator, builds the mass bands and draws the
 * band values in advance, so that a mass is later only read from tables by wrapping indices.
 * OnFrame loads the tunable numbers, waits for the flag set by Go(), then calls SpawnWave once per
 * interval. Each spawned object with a CellAI is entered in _cells, which CleanUp goes through on
 * every spawning frame.
 */
#include "herd/CellSpawner.h"

#include <chrono>
#include <cstdint>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/GameSettings.h"
#include "herd/Cell.h"
#include "herd/Player.h"

namespace {
const char* const kCellPrefab = "Prefabs/AICell";
const char* const kSplitterPrefab = "Prefabs/Splitter";
const char* const kMoneyPrefab = "Prefabs/MoneyBox";
constexpr int kMoneyBoxIn100 = 10;  // spawns out of a hundred that are money boxes

// The current UTC time in 100-nanosecond units since the start of year 1, low 32 bits.
std::uint32_t ClockSeed() {
  constexpr std::int64_t kTicksToUnixEpoch = 621355968000000000LL;
  const auto since = engine::Time::UtcNow().time_since_epoch();
  const std::int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  // Keeping 32 bits makes the seed wrap about every 430 seconds, since 2^32 steps of 100
  // nanoseconds last that long.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks + kTicksToUnixEpoch) & 0xFFFFFFFFu);
}
}  // namespace

CellSpawner::SpawnGroup::SpawnGroup(float percentage, float minMass, float maxMass)
    : PercentageOfTotalCells(percentage), MinMass(minMass), MaxMass(maxMass) {
  // All draws happen here, so building a band takes 1000 values from the shared generator and
  // GetMass takes none.
  _randomMasses.reserve(kMaxSize);
  for (int i = 0; i < kMaxSize; ++i) _randomMasses.push_back(engine::Random::Range(MinMass, MaxMass));
}

float CellSpawner::SpawnGroup::GetMass() {
  const float mass = _randomMasses[static_cast<std::size_t>(_randomIndex)];
  // After index 999 the next read is index 0 again, so the index stays valid however often this is
  // called.
  _randomIndex = (_randomIndex + 1) % kMaxSize;
  return mass;
}

CellSpawner::CellSpawner() {
  _minSpeed = GameSettings::MinSpeed().Get();
  _maxSpeed = GameSettings::MaxSpeed().Get();
  // Seeding has to come before the bands and _spawnGroupRandom are filled, because both draw from
  // this generator; seeded later, they would not depend on the clock.
  engine::Random::Seed(ClockSeed());
  // Eight edges bound seven bands: the first runs from 1 to 25, the second from 26 to 100, and the
  // last from 5001 to 10000.
  const std::array<float, kBands + 1> edges = {1, 26, 101, 201, 501, 1001, 5001, 10000};
  const std::array<GameSetting*, kBands> weights = {
      &GameSettings::SpawnGroup1(), &GameSettings::SpawnGroup2(), &GameSettings::SpawnGroup3(),
      &GameSettings::SpawnGroup4(), &GameSettings::SpawnGroup5(), &GameSettings::SpawnGroup6(),
      &GameSettings::SpawnGroup7()};
  for (int band = 0; band < kBands; ++band) {
    // Each band ends one below the next band's start; the last ends at the cell's mass limit.
    const float top = band + 1 == kBands ? edges[kBands] : edges[band + 1] - 1;
    _spawnGroup.emplace_back(weights[band]->Get(), edges[band], top);
  }
  for (float& value : _spawnGroupRandom) value = engine::Random::Value();
  _splitterOrEaterRandom.Init();
  _posRandom.Init();
}

void CellSpawner::Describe(engine::FieldBuilder<CellSpawner>& f) {
  f.Field("_spawnInterval", &CellSpawner::_spawnInterval)  // seconds
      .Field("_cellsPerInterval", &CellSpawner::_cellsPerInterval)
      .Field("_percentageOfSplitters", &CellSpawner::_percentageOfSplitters)  // 0 to 1
      .State("_spawnGroupRandomIndex", &CellSpawner::_spawnGroupRandomIndex)
      .Field("_percentageLargerThanPlayer", &CellSpawner::_percentageLargerThanPlayer)  // 0 to 1
      .Field("_largerMinSizeFactor", &CellSpawner::_largerMinSizeFactor)  // of the player's largest mass
      .Field("_largerMaxSizeFactor", &CellSpawner::_largerMaxSizeFactor)
      .Field("_smallerMinSizeFactor", &CellSpawner::_smallerMinSizeFactor)
      .Field("_smallerMaxSizeFactor", &CellSpawner::_smallerMaxSizeFactor)
      .Field("_speedMode", &CellSpawner::_speedMode)
      .Field("_minSpeed", &CellSpawner::_minSpeed)  // units per second
      .Field("_maxSpeed", &CellSpawner::_maxSpeed)
      .State("_timeToSpawn", &CellSpawner::_timeToSpawn)  // scene time
      .Field("PlayerCell", &CellSpawner::PlayerCell)
      .State("_cells", &CellSpawner::_cells)
      .Field("_set", &CellSpawner::_set)
      .Field("_spawnMode", &CellSpawner::_spawnMode)
      .State("_state", &CellSpawner::_state)
      .State("_go", &CellSpawner::_go)
      .Field("_goOnStart", &CellSpawner::_goOnStart);
}

void CellSpawner::OnFirstFrame() {
  if (_goOnStart) Go();
}

// Two tables are read in turn: one pre-drawn value picks the band, then that band gives its own
// next mass. Each keeps its own index.
float CellSpawner::GetMass() { return _spawnGroup[static_cast<std::size_t>(GetSpawnGroup())].GetMass(); }

// Adds up the weights until the sum reaches the value. With weights 0.5, 0.3 and 0.2, a value of
// 0.6 passes the first sum of 0.5 and stops at 0.8, giving band 1.
int CellSpawner::GetSpawnGroup() {
  const float x = _spawnGroupRandom[static_cast<std::size_t>(_spawnGroupRandomIndex)];
  _spawnGroupRandomIndex = (_spawnGroupRandomIndex + 1) % kPreDrawn;
  float sum = 0;
  for (int band = 0; band < static_cast<int>(_spawnGroup.size()); ++band) {
    sum += _spawnGroup[static_cast<std::size_t>(band)].PercentageOfTotalCells;
    // The test for a sum above 0 matters when the value is 0: without it, a leading band of weight
    // 0 would be chosen.
    if (sum > 0 && x <= sum) return band;
  }
  return 0;
}

void CellSpawner::SetBandValues(const std::vector<float>& values) {
  // A short list repeats through all 250 slots, and an empty one fills them with 0, which selects
  // the first band of positive weight.
  for (std::size_t i = 0; i < _spawnGroupRandom.size(); ++i)
    _spawnGroupRandom[i] = values.empty() ? 0 : values[i % values.size()];
  _spawnGroupRandomIndex = 0;
}

void CellSpawner::OnFrame() {
  const float now = engine::Time::SceneTime();
  switch (_state) {
    case STATE::LIMBO:
      // These three settings replace whatever the fields held before, and are read once, on the
      // first frame.
      _percentageOfSplitters = GameSettings::PercentageOfSplitters().Get();
      _spawnInterval = GameSettings::SpawnInterval().Get();
      _cellsPerInterval = static_cast<int>(GameSettings::CellsPerInterval().Get());
      _state = STATE::IDLE;
      break;
    case STATE::IDLE:
      // A Go() that came during LIMBO is still pending here, because the flag is cleared only when
      // it is acted on. The first wave follows at least one interval later.
      if (!_go) break;
      _go = false;
      _timeToSpawn = now + _spawnInterval;
      _state = STATE::SPAWNING;
      break;
    case STATE::SPAWNING:
      if (now >= _timeToSpawn) {
        // The next wave is timed from now, not from the moment this one was due. With an interval
        // of 0.1, a frame lasting 0.35 seconds therefore brings one wave and no catching up.
        _timeToSpawn = now + _spawnInterval;
        SpawnWave();
      }
      CleanUp();
      break;
  }
}

void CellSpawner::SpawnWave() {
  for (int i = 0; i < _cellsPerInterval; ++i) SpawnCell();
}

// Decides the kind of object first, then its mass. Money boxes and splitters get no mass here;
// only ordinary cells have one set, by band or from the player's size according to _spawnMode.
void CellSpawner::SpawnCell() {
  const int a = engine::Random::Range(0, 100);
  const float v = _splitterOrEaterRandom.Value();
  // A random value of 0 gives a height of -4.5, 0.5 gives 0 and 1 gives 4.5.
  const engine::Vec3 at{kSpawnX, _posRandom.Value() * 9 - 4.5f, 0};
  engine::SceneObject* object = nullptr;
  if (a < kMoneyBoxIn100 || v <= _percentageOfSplitters) {
    // The money box test wins when both conditions hold, so the splitter share applies only to the
    // spawns that are left.
    const auto prefab = engine::Template::Load(a < kMoneyBoxIn100 ? kMoneyPrefab : kSplitterPrefab);
    object = prefab ? prefab->Instantiate(at, 0, nullptr) : nullptr;
  } else {
    const float mass = _spawnMode == SPAWN_MODE::CONSTANT ? GetMass() : AdaptiveMass();
    const auto prefab = engine::Template::Load(kCellPrefab);
    object = prefab ? prefab->Instantiate(at, 0, nullptr) : nullptr;
    if (Cell* cell = object ? object->GetComponent<Cell>() : nullptr) cell->SetMass(mass);
  }
  CellAI* ai = object ? object->GetComponent<CellAI>() : nullptr;
  if (!ai) return;
  ai->SetSpeedMode(_speedMode, _minSpeed, _maxSpeed);
  ai->SetShapeSet(_set);
  _cells.emplace_back(ai);
}

// With the default factors and a largest player mass of 200, a larger cell weighs 220 to 2000 and
// a smaller one 20 to 50. Without a player the base is 0, and so is the result.
float CellSpawner::AdaptiveMass() {
  const Player* player = PlayerCell.Get();
  const float m = player ? player->GetLargestMass() : 0;
  if (engine::Random::Value() <= _percentageLargerThanPlayer)
    return engine::Random::Range(m * _largerMinSizeFactor, m * _largerMaxSizeFactor);
  return engine::Random::Range(m * _smallerMinSizeFactor, m * _smallerMaxSizeFactor);
}

// At most one inactive spawned cell goes per frame; entries destroyed elsewhere stay listed.
void CellSpawner::CleanUp() {
  for (auto it = _cells.begin(); it != _cells.end(); ++it) {
    CellAI* ai = it->Get();
    if (!ai || ai->Object().ActiveInHierarchy()) continue;
    engine::Destroy(&ai->Object());
    // Erasing invalidates the iterator, so the loop has to end here.
    _cells.erase(it);
    return;
  }
}
