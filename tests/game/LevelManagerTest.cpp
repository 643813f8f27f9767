// The catalogue in play: level numbers beyond it, target sizes, progress in the settings
// store and the analytics event of an unlocked level.
#include "game/LevelManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Analytics.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "game/BinaryWriter.h"
#include "game/Difficulty.h"
#include "game/LevelFile.h"

using engine::Settings;
namespace fs = std::filesystem;

namespace {

// Checks how level numbers map to a catalogue and how progress is stored. A small catalogue is
// built in memory, turned into bytes here and loaded through the same decoding a content file
// gets. The level in play and the stored one are separate values: UnlockNextLevel writes the
// stored one and leaves play alone, while SetMostCurrentLevel brings the stored one into play.
// Catalogue, level and difficulty are static, so SetUp sets them afresh before each test.
std::vector<std::uint8_t> CatalogueBytes(const std::vector<Level>& levels) {
  BinaryWriter writer;
  LevelFile::Write(writer, levels);
  return writer.Bytes();
}

class LevelManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings::Store().DeleteAll();
    Difficulty::Reset();
    // Targets 5, 45 and 9; the first level ramps from difficulty 2 to 3 (counted from 1).
    std::vector<Level> levels = {Level(5), Level(45), Level(9)};
    levels[0].DifficultyLevelStart = 2;
    levels[0].DifficultyLevelFinal = 3;
    // A single fixed part with background 6, which lets a test recognise the entry and run it to
    // its end in two calls.
    levels[0].Sequences = {LevelSequence(LevelSequence::SEQUENCE::PREDEFINED, {{6, Hazards::HAZARD::INTRO_2}}, {}, -1)};
    ASSERT_TRUE(LevelManager::Load(CatalogueBytes(levels), "levels.bytes"));
    // The level in play is static and would otherwise be the one an earlier test left.
    LevelManager::SetLevel(0);
  }
  void TearDown() override {
    Settings::Store().DeleteAll();
    Difficulty::Reset();
    engine::Time::ResetAll();
  }
};

}  // namespace

TEST_F(LevelManagerTest, LevelNumbersMapToTheCatalogueAndTargetsAreCapped) {
  struct Case {
    int level, index, target;
  };
  // Beyond the three entries the target follows the level number: 3 gives 8, 7 gives 12, and 40
  // would give 45 but is capped at 30. Level 2 still has an entry of its own and uses its 9.
  const std::vector<Case> cases = {
      {0, 0, 5},  {1, 1, 30},                            // an entry's 45 is capped at 30
      {2, 2, 9},  {3, 2, 8},                             // beyond the catalogue: the last entry, target level + 5
      {7, 2, 12}, {25, 2, 30}, {40, 2, 30}, {-2, 0, 5},  // negative: the first entry
  };
  for (const auto& c : cases) {
    LevelManager::SetLevel(c.level);
    // The number itself is kept as set, even 40 or -2; only the index is held within the
    // catalogue.
    EXPECT_EQ(LevelManager::CurrentLevel(), c.level);
    EXPECT_EQ(LevelManager::LevelIndex(), c.index) << "level " << c.level;
    EXPECT_EQ(LevelManager::TargetHerdSize(), c.target) << "level " << c.level;
  }
  // Moving on works beyond the catalogue too, without wrapping round to its start.
  LevelManager::SetLevel(6);
  LevelManager::GoToNextLevel();
  EXPECT_EQ(LevelManager::CurrentLevel(), 7);
}

TEST_F(LevelManagerTest, UnlockRecordsTheNextLevelAndRaisesTheHighest) {
  struct Case {
    int level;
    std::optional<int> highest;  // stored before, if any
    int expectedCurrent, expectedHighest;
  };
  // The highest becomes the larger of its old value and level + 1. Level 4 gives 5, which replaces
  // 2 but not 9; level -1 gives 0 and leaves 3.
  const std::vector<Case> cases = {{4, 9, 5, 9}, {4, std::nullopt, 5, 5}, {4, 5, 5, 5}, {4, 2, 5, 5}, {-1, 3, 0, 3}};
  for (const auto& c : cases) {
    Settings::Store().DeleteAll();
    // Without a stored value the key stays absent, which is a different case from a stored 0.
    if (c.highest) Settings::SetInt(LevelManager::KEY_HIGHEST_LEVEL, *c.highest);
    LevelManager::SetLevel(c.level);
    LevelManager::UnlockNextLevel();
    EXPECT_EQ(LevelManager::CurrentLevel(), c.level);  // moving on is GoToNextLevel's job
    // The keys are spelled out so that a changed constant, which would orphan stored progress,
    // fails here. No case expects -99, so a key that was not written fails too.
    EXPECT_EQ(Settings::GetInt("BTD_CURRENT_LEVEL", -99), c.expectedCurrent);
    EXPECT_EQ(Settings::GetInt("BTD_HIGHEST_LEVEL", -99), c.expectedHighest);
  }
}

TEST_F(LevelManagerTest, UnlockSendsTheAnalyticsEvent) {
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("bt-analytics-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  engine::Analytics::SetFolder(folder);
  LevelManager::SetLevel(4);
  LevelManager::UnlockNextLevel();
  // Analytics lets go of the folder before it is read and removed.
  engine::Analytics::SetFolder({});
  std::ifstream in(folder / "analytics.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  const auto event = nlohmann::json::parse(line);
  EXPECT_EQ(event["event"], "unlock.level");
  // The event carries the level unlocked, 4 + 1, not the one just played.
  EXPECT_EQ(event["values"], (nlohmann::json{{"level", 5}}));
  // The time differs from run to run, so only its length is compared.
  EXPECT_EQ(event["time"].get<std::string>().size(), std::string("2025-01-01T00:00:00Z").size());
  // One unlock writes exactly one line.
  EXPECT_FALSE(std::getline(in, line));
  fs::remove_all(folder);
}

TEST_F(LevelManagerTest, HighestLevelFallsBackToTheCurrentKeyThenZero) {
  EXPECT_EQ(LevelManager::GetHighestLevel(), 0);
  Settings::SetInt("BTD_CURRENT_LEVEL", 3);
  EXPECT_EQ(LevelManager::GetHighestLevel(), 3);
  EXPECT_EQ(LevelManager::MostCurrentLevel(), 3);
  Settings::SetInt("BTD_HIGHEST_LEVEL", 7);
  EXPECT_EQ(LevelManager::GetHighestLevel(), 7);

  LevelManager::SetMostCurrentLevel();
  // The current key, 3, decides here and not the highest, 7.
  EXPECT_EQ(LevelManager::CurrentLevel(), 3);
  LevelManager::SetLevel(2);
  LevelManager::SaveCurrentLevel();
  EXPECT_EQ(Settings::GetInt("BTD_CURRENT_LEVEL"), 2);
  LevelManager::ResetCurrentLevel();
  // The default of -1 tells a stored 0 from a removed key.
  EXPECT_EQ(Settings::GetInt("BTD_CURRENT_LEVEL", -1), 0);
}

TEST_F(LevelManagerTest, SelectionStopsAtTheHighestUnlockedAndAtZero) {
  Settings::SetInt("BTD_HIGHEST_LEVEL", 2);
  std::vector<int> seen;
  // One call more than there are levels to climb, so the last one has to stay at 2; the way down
  // does the same at 0.
  for (int i = 0; i < 3; ++i) {
    LevelManager::SelectNextLevel();
    seen.push_back(LevelManager::CurrentLevel());
  }
  for (int i = 0; i < 3; ++i) {
    LevelManager::SelectPreviousLevel();
    seen.push_back(LevelManager::CurrentLevel());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 1, 0, 0}));
}

TEST_F(LevelManagerTest, StartLevelConfinesTheRampAndStartsTheEntry) {
  engine::Time::SetSceneTimeForTest(0);
  LevelManager::StartLevel();
  // The entry's start of 2 counts from 1, so the ramp begins at 1.
  EXPECT_EQ(Difficulty::CurrentDifficulty, 1);
  // The step at 60 reaches the entry's final level, 3 counted from 1; the two later times must not
  // climb further.
  for (float t : {60.0f, 120.0f, 500.0f}) {
    engine::Time::SetSceneTimeForTest(t);
    Difficulty::IncreaseDifficulty();
  }
  EXPECT_EQ(Difficulty::CurrentDifficulty, 2);
  auto part = LevelManager::GetNextPart(Difficulty::CurrentDifficulty);
  ASSERT_TRUE(part);
  EXPECT_EQ(part->BackgroundIndex, 6);
  // Handing out the last part does not end the level; it is done once a further call has found
  // nothing.
  EXPECT_FALSE(LevelManager::CurrentLevelDone());
  EXPECT_FALSE(LevelManager::GetNextPart(0));
  EXPECT_TRUE(LevelManager::CurrentLevelDone());
}

// Level numbers and difficulty levels at the ends of int (an edited settings store or content
// file) are held in range rather than overflowing.
TEST_F(LevelManagerTest, LevelNumbersAtTheEndsOfIntAreHeldInRange) {
  for (const int level : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    Settings::SetInt(LevelManager::KEY_CURRENT_LEVEL, level);
    LevelManager::SetMostCurrentLevel();
    // The limit is the same on both sides of zero, which leaves room to add 1 to a level without
    // overflow.
    const int expected = level > 0 ? LevelManager::kMaxLevel : -LevelManager::kMaxLevel;
    EXPECT_EQ(LevelManager::CurrentLevel(), expected);
    EXPECT_EQ(LevelManager::TargetHerdSize(), level > 0 ? 30 : 5);
    LevelManager::UnlockNextLevel();
    // At the top the next level is held at the limit, while at the bottom it moves up by one.
    EXPECT_EQ(Settings::GetInt(LevelManager::KEY_CURRENT_LEVEL), level > 0 ? LevelManager::kMaxLevel : expected + 1);
  }
  std::vector<Level> levels = {Level(5)};
  // Turning the lowest int from counting from 1 to counting from 0 would overflow; the ramp has to
  // start at 0 instead.
  levels[0].DifficultyLevelStart = std::numeric_limits<int>::min();
  levels[0].DifficultyLevelFinal = std::numeric_limits<int>::min();
  ASSERT_TRUE(LevelManager::Load(CatalogueBytes(levels), "levels.bytes"));
  LevelManager::SetLevel(0);
  LevelManager::StartLevel();
  EXPECT_EQ(Difficulty::CurrentDifficulty, 0);
}

TEST_F(LevelManagerTest, ZeroCountFileKeepsTheCatalogue) {
  LevelManager::SetLevel(9);
  // Four zero bytes are a count of zero: the load succeeds and changes nothing.
  EXPECT_TRUE(LevelManager::Load(std::vector<std::uint8_t>{0, 0, 0, 0}, "levels.bytes"));
  ASSERT_EQ(LevelManager::Levels().size(), 3u);
  EXPECT_EQ(LevelManager::Levels()[1].TargetHerdSize, 45);
  // Level 9 still maps to the last of the three entries kept.
  EXPECT_EQ(LevelManager::LevelIndex(), 2);
}
