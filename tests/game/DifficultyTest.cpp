// The difficulty ramp over scene time: ranges, the top of the table, a stopped clock.
#include "game/Difficulty.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "game/BinaryReader.h"
#include "game/BinaryWriter.h"
#include "game/DifficultyFile.h"

namespace {

// Moves the scene clock by hand and steps the ramp directly, so a test reaches any moment without
// running frames. Tables go through the real binary writer, reader and loader. The level, the
// table and the clock are static, so each test begins and ends with a reset, and the expected step
// times assume a ramp started with the clock at 0.
class DifficultyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Difficulty::Reset();
    engine::Time::SetSceneTimeForTest(0);
  }
  void TearDown() override {
    Difficulty::Reset();
    engine::Time::ResetAll();
  }
  // Runs the ramp's per-frame step at each time; returns the level reached at each.
  static std::vector<int> RampAt(const std::vector<float>& times) {
    std::vector<int> levels;
    for (float t : times) {
      engine::Time::SetSceneTimeForTest(t);
      Difficulty::IncreaseDifficulty();
      levels.push_back(Difficulty::CurrentDifficulty);
    }
    return levels;
  }
  static bool LoadTable(const std::vector<float>& durations) {
    BinaryWriter writer;
    DifficultyFile::Write(writer, durations);
    BinaryReader reader(writer.Bytes(), "difficulty.bytes");
    return Difficulty::Load(reader);
  }
};

}  // namespace

TEST_F(DifficultyTest, RampClimbsWithinItsRangeAndTable) {
  struct Case {
    std::vector<float> table;  // empty: the built-in one
    int start, final;
    std::vector<float> times;
    std::vector<int> levels;
  };
  // Durations add up: with 30, 45, 90 the steps fall at 30 and at 30 + 45 = 75, so 74 still gives
  // level 1. Level 2 is the last entry, and 1000 cannot pass it even though the range allows 4.
  const std::vector<Case> cases = {
      {{}, 0, 4, {0, 59.9f, 60, 119, 120, 180, 240, 1000}, {0, 0, 1, 1, 2, 3, 4, 4}},
      {{}, 2, 3, {0, 59, 60, 200, 1000}, {2, 2, 3, 3, 3}},
      {{30, 45, 90}, 0, 4, {0, 30, 74, 75, 1000}, {0, 1, 1, 2, 2}},  // a short table stops the climb
      {{30, 45, 90}, 2, 2, {0, 500}, {2, 2}},
  };
  for (const auto& c : cases) {
    // Drops the table of the preceding case, so that an empty one really means the built-in
    // durations.
    Difficulty::Reset();
    if (!c.table.empty()) {
      ASSERT_TRUE(LoadTable(c.table));
    }
    // The preceding case left the clock at its last time; the ramp has to start from 0 again.
    engine::Time::SetSceneTimeForTest(0);
    Difficulty::SetDifficultyRange(c.start, c.final);
    Difficulty::ResetDifficulty();
    EXPECT_EQ(RampAt(c.times), c.levels) << "range " << c.start << " to " << c.final;
  }
}

TEST_F(DifficultyTest, StoppedClockDelaysTheNextStep) {
  Difficulty::ResetDifficulty();
  engine::Time::SetSceneTimeForTest(10);
  Difficulty::PauseDifficultyTimer(true);
  engine::Time::SetSceneTimeForTest(20);
  Difficulty::PauseDifficultyTimer(false);
  // The 10 seconds between stop and restart do not count, so the first step moves from 60 to 70.
  EXPECT_EQ(RampAt({60, 69.9f, 70}), (std::vector<int>{0, 0, 1}));
}

TEST_F(DifficultyTest, FileCountSetsTheLevelsAndZeroKeepsTheTable) {
  ASSERT_TRUE(LoadTable({30, 45, 90}));
  EXPECT_EQ(Difficulty::DifficultyLevels, 3);
  // A count of zero sets DifficultyLevels to 0 but leaves the three durations in place.
  ASSERT_TRUE(LoadTable({}));
  EXPECT_EQ(Difficulty::DifficultyLevels, 0);
  EXPECT_EQ(Difficulty::Durations(), (std::vector<float>{30, 45, 90}));
  BinaryWriter writer;
  // Saving brings the count back in line with the durations kept.
  Difficulty::Save(writer);
  EXPECT_EQ(Difficulty::DifficultyLevels, 3);
  BinaryReader reader(writer.Bytes(), "saved");
  EXPECT_EQ(DifficultyFile::Read(reader).value_or(std::vector<float>{}), (std::vector<float>{30, 45, 90}));
}
