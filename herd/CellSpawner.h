#pragma once
// Fills a designers' scene with free enemy cells: every spawn interval it creates a wave of
// cells at the left edge (x = -6) at a random height. Ordinary cells take their mass from seven
// weighted mass bands, or relative to the player's largest cell; one spawn in ten is a money
// box and a further share are splitters. Every number comes from the tunable settings. It
// starts only on Go().
#include <array>
#include <vector>

#include "core/MyRandom.h"
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "herd/CellAI.h"
#include "herd/CellShapeList.h"

class Player;

class CellSpawner : public engine::Component {
 public:
  enum class SPAWN_MODE { ADAPTIVE = 0, CONSTANT = 1 };
  enum class STATE { LIMBO = 0, IDLE = 1, SPAWNING = 2 };

  // A band of masses with its weight; the masses are drawn once when the band is made.
  class SpawnGroup {
   public:
    static constexpr int kMaxSize = 1000;
    SpawnGroup(float percentage, float minMass, float maxMass);
    // The next pre-drawn mass; the masses repeat after kMaxSize reads.
    float GetMass();

    float PercentageOfTotalCells = 0;
    float MinMass = 0;
    float MaxMass = 0;

   private:
    int _randomIndex = 0;
    std::vector<float> _randomMasses;
  };

  static constexpr int kBands = 7;
  static constexpr int kPreDrawn = 250;
  static constexpr float kSpawnX = -6;

  CellSpawner();
  static void Describe(engine::FieldBuilder<CellSpawner>& f);

  void Go() { _go = true; }
  // A mass from a band chosen by weight.
  float GetMass();
  // The band of the next pre-drawn value: the first whose running weight is above 0 and
  // reaches the value; band 0 when the weights fall short of it.
  int GetSpawnGroup();
  // Replaces the pre-drawn band values (tests).
  void SetBandValues(const std::vector<float>& values);
  std::vector<SpawnGroup>& Bands() { return _spawnGroup; }
  const std::vector<engine::Ref<CellAI>>& Cells() const { return _cells; }

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void SpawnWave();
  void SpawnCell();
  float AdaptiveMass();
  void CleanUp();

  float _spawnInterval = 0.1f;  // seconds between waves
  int _cellsPerInterval = 1;
  float _percentageOfSplitters = 0.1f;
  Orvane::Core::MyRandom _splitterOrEaterRandom;
  Orvane::Core::MyRandom _posRandom;
  std::vector<SpawnGroup> _spawnGroup;
  std::array<float, kPreDrawn> _spawnGroupRandom{};
  int _spawnGroupRandomIndex = 0;
  float _percentageLargerThanPlayer = 0.1f;
  float _largerMinSizeFactor = 1.1f;
  float _largerMaxSizeFactor = 10;
  float _smallerMinSizeFactor = 0.1f;
  float _smallerMaxSizeFactor = 0.25f;
  CellAI::SPEED_MODE _speedMode = CellAI::SPEED_MODE::RANDOM;
  float _minSpeed = 0.5f;  // units per second
  float _maxSpeed = 2;
  float _timeToSpawn = 0;  // scene time
  engine::Ref<Player> PlayerCell;
  std::vector<engine::Ref<CellAI>> _cells;
  CellShapeList::SHAPE_SET _set = CellShapeList::SHAPE_SET::GEO;
  SPAWN_MODE _spawnMode = SPAWN_MODE::CONSTANT;
  STATE _state = STATE::LIMBO;
  bool _go = false;
  bool _goOnStart = false;  // designers' scenes start the spawner themselves
};

BT_ENUM_NAMES(CellSpawner::SPAWN_MODE, "ADAPTIVE", "CONSTANT");
BT_ENUM_NAMES(CellSpawner::STATE, "LIMBO", "IDLE", "SPAWNING");
