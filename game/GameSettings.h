#pragma once
// The designers' tunable gameplay numbers, class-wide. The table is filled from the settings
// store on first use (so after the application has opened the store), and a value changed with
// Set is seen by everything that reads it afterwards.
#include <string>

#include "game/GameSetting.h"

class GameSettings {
 public:
  using GameSetting = ::GameSetting;

  // Settings-store keys.
  static inline const std::string SPAWN_INTERVAL = "SPAWN_INTERVAL";
  static inline const std::string CELL_PER_INTERVAL = "CELL_PER_INTERVAL";
  static inline const std::string START_MASS = "START_MASS";
  static inline const std::string TARGET_MASS = "TARGET_MASS";
  static inline const std::string MIN_SPEED = "MIN_SPEED";
  static inline const std::string MAX_SPEED = "MAX_SPEED";
  static inline const std::string SPLITTER_PERCENTAGE_KEY = "SPLITTER_PERCENTAGE";
  static inline const std::string SPAWN_GROUP_1 = "SPAWN_GROUP_1";
  static inline const std::string SPAWN_GROUP_2 = "SPAWN_GROUP_2";
  static inline const std::string SPAWN_GROUP_3 = "SPAWN_GROUP_3";
  static inline const std::string SPAWN_GROUP_4 = "SPAWN_GROUP_4";
  static inline const std::string SPAWN_GROUP_5 = "SPAWN_GROUP_5";
  static inline const std::string SPAWN_GROUP_6 = "SPAWN_GROUP_6";
  static inline const std::string SPAWN_GROUP_7 = "SPAWN_GROUP_7";
  static inline const std::string FALL_MASS = "FALL_MASS";
  static inline const std::string FALL_MAX = "FALL_MAX";
  static inline const std::string FALL_MIN = "FALL_MIN";
  static inline const std::string RISE_MASS = "RISE_MASS";
  static inline const std::string RISE_MAX = "RISE_MAX";
  static inline const std::string RISE_MIN = "RISE_MIN";
  static inline const std::string SPLIT_FACTOR = "SPLIT_FACTOR";

  static GameSetting& SpawnInterval();          // seconds between two spawn waves
  static GameSetting& CellsPerInterval();       // cells per spawn wave (truncated)
  static GameSetting& StartMass();              // mass of the player's first zombie
  static GameSetting& TargetMass();             // mass the player's herd aims for
  static GameSetting& MinSpeed();               // lowest speed of a spawned cell
  static GameSetting& MaxSpeed();               // highest speed of a spawned cell
  static GameSetting& PercentageOfSplitters();  // share of spawned cells that split, 0 to 1
  static GameSetting& SpawnGroup1();            // shares of spawns per group; the defaults add up to 1
  static GameSetting& SpawnGroup2();
  static GameSetting& SpawnGroup3();
  static GameSetting& SpawnGroup4();
  static GameSetting& SpawnGroup5();
  static GameSetting& SpawnGroup6();
  static GameSetting& SpawnGroup7();
  static GameSetting& FallSpeedMass();  // fall properties of the herd's cells
  static GameSetting& FallSpeedMax();
  static GameSetting& FallSpeedMin();
  static GameSetting& RiseSpeedMass();  // rise properties of the herd's cells
  static GameSetting& RiseSpeedMax();
  static GameSetting& RiseSpeedMin();
  static GameSetting& SplitFactor();  // mass division when a zombie splits

  // Reads every setting from the store again (a store opened on another data folder).
  static void Reload();

 private:
  struct Table;
  static Table& Values();
};
