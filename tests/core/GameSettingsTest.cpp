/*
 * Checks the game's tunable numbers against a table of accessor, store key and default. Reload()
 * makes the settings read the store again: an empty store yields the defaults, stored values win
 * over them, and Set() changes both the live value and the store. The store is closed around each
 * test, so values written by one don't reach the next.
 */
#include "game/GameSettings.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/SettingsStore.h"

namespace {

struct Row {
  // Points to the accessor and not to the setting, so each check fetches the setting anew after a
  // Reload().
  GameSetting& (*setting)();
  const char* key;
  float defaultValue;
};

// Built on the first call and shared by the tests. A new setting needs a row here and a higher
// count in the default test.
const std::vector<Row>& Table() {
  static const std::vector<Row> rows = {
      {&GameSettings::SpawnInterval, "SPAWN_INTERVAL", 0.15f},
      {&GameSettings::CellsPerInterval, "CELL_PER_INTERVAL", 1},
      {&GameSettings::StartMass, "START_MASS", 100},
      {&GameSettings::TargetMass, "TARGET_MASS", 10000},
      {&GameSettings::MinSpeed, "MIN_SPEED", 1},
      {&GameSettings::MaxSpeed, "MAX_SPEED", 1.9f},
      {&GameSettings::PercentageOfSplitters, "SPLITTER_PERCENTAGE", 0.3f},
      {&GameSettings::SpawnGroup1, "SPAWN_GROUP_1", 0.2f},
      {&GameSettings::SpawnGroup2, "SPAWN_GROUP_2", 0.26f},
      {&GameSettings::SpawnGroup3, "SPAWN_GROUP_3", 0.19f},
      {&GameSettings::SpawnGroup4, "SPAWN_GROUP_4", 0.15f},
      {&GameSettings::SpawnGroup5, "SPAWN_GROUP_5", 0.13f},
      {&GameSettings::SpawnGroup6, "SPAWN_GROUP_6", 0.05f},
      {&GameSettings::SpawnGroup7, "SPAWN_GROUP_7", 0.02f},
      {&GameSettings::FallSpeedMass, "FALL_MASS", 3000},
      {&GameSettings::FallSpeedMax, "FALL_MAX", 1},
      {&GameSettings::FallSpeedMin, "FALL_MIN", 0.5f},
      {&GameSettings::RiseSpeedMass, "RISE_MASS", 3000},
      {&GameSettings::RiseSpeedMax, "RISE_MAX", 1},
      {&GameSettings::RiseSpeedMin, "RISE_MIN", 0.5f},
      {&GameSettings::SplitFactor, "SPLIT_FACTOR", 2},
  };
  return rows;
}

// Each test starts from an empty in-memory store and leaves the defaults behind.
class GameSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Settings::Close(); }
  void TearDown() override {
    // The store has to be emptied before the reload; the other way round, the settings would keep
    // this test's values.
    engine::Settings::Close();
    GameSettings::Reload();
  }
};

}  // namespace

TEST_F(GameSettingsTest, EmptyStoreGivesEveryDefault) {
  GameSettings::Reload();
  float groups = 0;
  for (const Row& row : Table()) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(row.setting().Key(), row.key);
    EXPECT_FLOAT_EQ(row.setting().Get(), row.defaultValue);
    if (std::string(row.key).starts_with("SPAWN_GROUP_")) groups += row.setting().Get();
  }
  // The seven group shares add up to 1: 0.2 + 0.26 + 0.19 + 0.15 + 0.13 + 0.05 + 0.02. Changing
  // one default means rebalancing the others.
  EXPECT_FLOAT_EQ(groups, 1.0f);
  EXPECT_EQ(Table().size(), 21u);
}

TEST_F(GameSettingsTest, ValuesStoredEarlierWinOverDefaults) {
  float value = 7;
  // Gives the 21 keys the distinct values 7 to 27, none of them a default, so a setting that reads
  // another's key is caught.
  for (const Row& row : Table()) engine::Settings::SetFloat(row.key, value++);
  GameSettings::Reload();
  value = 7;
  for (const Row& row : Table()) EXPECT_EQ(row.setting().Get(), value++) << row.key;
}

TEST_F(GameSettingsTest, SetTakesEffectAtOnceAndIsStored) {
  GameSettings::Reload();
  GameSettings::RiseSpeedMax().Set(2.5f);
  EXPECT_EQ(GameSettings::RiseSpeedMax().Get(), 2.5f);
  // The fallback of -1 tells a key that was never written from one that holds 2.5.
  EXPECT_EQ(engine::Settings::GetFloat(GameSettings::RISE_MAX, -1), 2.5f);
  GameSettings::Reload();  // a later run reads it back
  EXPECT_EQ(GameSettings::RiseSpeedMax().Get(), 2.5f);
}
