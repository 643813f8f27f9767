/*
 * Keeps one table of settings, built on the first call of any accessor, and hands out references
 * into it. Building the table looks up each key in the settings store, with the number written
 * here as the fallback. Changes made through a reference reach the store by GameSetting::Set, so a
 * later Reload finds them there. The store therefore has to be open before the first access.
 */
#include "game/GameSettings.h"

// Each member pairs a store key with its default. A default changed here has no effect where the
// store already holds a value for that key.
struct GameSettings::Table {
  // With one cell per wave, a wave every 0.15 seconds gives about 6.7 cells a second.
  GameSetting spawnInterval{SPAWN_INTERVAL, 0.15f};
  GameSetting cellsPerInterval{CELL_PER_INTERVAL, 1};
  GameSetting startMass{START_MASS, 100};
  GameSetting targetMass{TARGET_MASS, 10000};
  GameSetting minSpeed{MIN_SPEED, 1};
  GameSetting maxSpeed{MAX_SPEED, 1.9f};
  GameSetting percentageOfSplitters{SPLITTER_PERCENTAGE_KEY, 0.3f};
  // The seven shares form one whole: 0.2 + 0.26 + 0.19 + 0.15 + 0.13 + 0.05 + 0.02 = 1. Raising
  // one default means lowering another.
  GameSetting spawnGroup1{SPAWN_GROUP_1, 0.2f};
  GameSetting spawnGroup2{SPAWN_GROUP_2, 0.26f};
  GameSetting spawnGroup3{SPAWN_GROUP_3, 0.19f};
  GameSetting spawnGroup4{SPAWN_GROUP_4, 0.15f};
  GameSetting spawnGroup5{SPAWN_GROUP_5, 0.13f};
  GameSetting spawnGroup6{SPAWN_GROUP_6, 0.05f};
  GameSetting spawnGroup7{SPAWN_GROUP_7, 0.02f};
  GameSetting fallSpeedMass{FALL_MASS, 3000};
  GameSetting fallSpeedMax{FALL_MAX, 1};
  GameSetting fallSpeedMin{FALL_MIN, 0.5f};
  GameSetting riseSpeedMass{RISE_MASS, 3000};
  GameSetting riseSpeedMax{RISE_MAX, 1};
  GameSetting riseSpeedMin{RISE_MIN, 0.5f};
  GameSetting splitFactor{SPLIT_FACTOR, 2};
};

// A function-local static is built on first use, not at program start, which is what delays the
// reading of the store.
GameSettings::Table& GameSettings::Values() {
  static Table table;
  return table;
}

// A fresh Table reads the store again and is assigned over the old one in place, so references
// handed out earlier stay valid and show the new values.
void GameSettings::Reload() { Values() = Table(); }

GameSetting& GameSettings::SpawnInterval() { return Values().spawnInterval; }
GameSetting& GameSettings::CellsPerInterval() { return Values().cellsPerInterval; }
GameSetting& GameSettings::StartMass() { return Values().startMass; }
GameSetting& GameSettings::TargetMass() { return Values().targetMass; }
GameSetting& GameSettings::MinSpeed() { return Values().minSpeed; }
GameSetting& GameSettings::MaxSpeed() { return Values().maxSpeed; }
GameSetting& GameSettings::PercentageOfSplitters() { return Values().percentageOfSplitters; }
GameSetting& GameSettings::SpawnGroup1() { return Values().spawnGroup1; }
GameSetting& GameSettings::SpawnGroup2() { return Values().spawnGroup2; }
GameSetting& GameSettings::SpawnGroup3() { return Values().spawnGroup3; }
GameSetting& GameSettings::SpawnGroup4() { return Values().spawnGroup4; }
GameSetting& GameSettings::SpawnGroup5() { return Values().spawnGroup5; }
GameSetting& GameSettings::SpawnGroup6() { return Values().spawnGroup6; }
GameSetting& GameSettings::SpawnGroup7() { return Values().spawnGroup7; }
GameSetting& GameSettings::FallSpeedMass() { return Values().fallSpeedMass; }
GameSetting& GameSettings::FallSpeedMax() { return Values().fallSpeedMax; }
GameSetting& GameSettings::FallSpeedMin() { return Values().fallSpeedMin; }
GameSetting& GameSettings::RiseSpeedMass() { return Values().riseSpeedMass; }
GameSetting& GameSettings::RiseSpeedMax() { return Values().riseSpeedMax; }
GameSetting& GameSettings::RiseSpeedMin() { return Values().riseSpeedMin; }
GameSetting& GameSettings::SplitFactor() { return Values().splitFactor; }
