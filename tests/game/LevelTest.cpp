// Sequences and levels handing out tiles: fixed lists, weighted random draws, timed runs and
// the jump to the final sequence.
#include "game/Level.h"

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Time.h"
#include "game/BinaryWriter.h"
#include "game/HazardSetFile.h"
#include "game/Hazards.h"

using HAZARD = Hazards::HAZARD;
using SEQUENCE = LevelSequence::SEQUENCE;

namespace {

LevelSequence Fixed(std::vector<SequencePart> parts) {
  return LevelSequence(SEQUENCE::PREDEFINED, std::move(parts), {}, -1);
}
LevelSequence Drawn(float duration, int background) {
  return LevelSequence(SEQUENCE::RANDOM, {}, {LevelPart(background, 0, {1, 1, 1})}, duration);
}

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Hazard set 0 always yields HAZARD_5.
    BinaryWriter writer;
    HazardSetFile::Write(writer, {HazardSet({HazardSpawnChance(HAZARD::HAZARD_5, {1, 1, 1})})});
    ASSERT_TRUE(Hazards::Load(writer.Bytes(), "test"));
    engine::Time::SetSceneTimeForTest(0);
  }
  void TearDown() override { engine::Time::ResetAll(); }

  // The background indices handed out by `calls` calls; -1 for none.
  static std::vector<int> Backgrounds(Level& level, int calls) {
    std::vector<int> out;
    for (int i = 0; i < calls; ++i) {
      auto part = level.GetNextPart(0);
      out.push_back(part ? part->BackgroundIndex : -1);
    }
    return out;
  }
};

}  // namespace

TEST(LevelSequenceTest, WeightedPartChoiceUsesStrictlyBelowAndFallsBackToTheFirst) {
  struct Case {
    std::vector<std::vector<float>> weights;  // per part, per difficulty
    int difficulty;
    float r;
    int chosen;
  };
  const std::vector<Case> cases = {
      {{{0}, {0.5f}, {0.5f}}, 0, 0.2f, 1},   // the zero weight is skipped
      {{{0}, {0.5f}, {0.5f}}, 0, 1.0f, 0},   // r at the total: the first part, weight 0 or not
      {{{0}, {0.5f}, {0.5f}}, 0, 0.5f, 2},   // r < sum is strict
      {{{0.3f}, {0.3f}}, 0, 0.9f, 0},        // weights below 1: the remainder falls to the first
      {{{1, 0}, {0, 1}}, 1, 0.3f, 1},        // the column of the difficulty in use
      {{{0.2f}, {0.2f, 0.9f}}, 1, 0.5f, 1},  // a part without that column is skipped
  };
  for (const auto& c : cases) {
    std::vector<LevelPart> parts;
    for (std::size_t i = 0; i < c.weights.size(); ++i) parts.emplace_back(static_cast<int>(i), 0, c.weights[i]);
    LevelSequence sequence(SEQUENCE::RANDOM, {}, parts, -1);
    engine::Random::InjectValues({c.r});
    const LevelPart* part = sequence.GetRandomPart(c.difficulty);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->BackgroundIndex, c.chosen) << "r = " << c.r << ", difficulty " << c.difficulty;
  }
  EXPECT_EQ(LevelSequence(SEQUENCE::RANDOM, {}, {}, -1).GetRandomPart(0), nullptr);
}

TEST_F(LevelTest, RandomPartsCarryAHazardFromTheirSet) {
  LevelSequence sequence = Drawn(-1, 4);
  sequence.Start();
  auto part = sequence.GetNextPart(2);
  ASSERT_TRUE(part);
  EXPECT_EQ(part->BackgroundIndex, 4);
  EXPECT_EQ(part->Hazard, HAZARD::HAZARD_5);
}

TEST_F(LevelTest, UntimedRandomSequenceRunsUntilTheJumpToTheFinalOne) {
  Level level(10);
  level.Sequences = {Drawn(-1, 7), Fixed({{1, HAZARD::HAZARD_2}, {2, HAZARD::OUTRO_1}})};
  level.Start();
  engine::Time::SetSceneTimeForTest(100000);
  EXPECT_EQ(Backgrounds(level, 3), (std::vector<int>{7, 7, 7}));
  level.GoToLastSequence();
  EXPECT_EQ(Backgrounds(level, 3), (std::vector<int>{1, 2, -1}));
  EXPECT_TRUE(level.Done());
}

TEST_F(LevelTest, SequencesFollowEachOtherOneSkipPerCall) {
  Level level;
  // Two fixed parts, a sequence with nothing to give, a timed random run, one fixed part.
  level.Sequences = {Fixed({{1, HAZARD::INTRO_1}, {2, HAZARD::HAZARD_NONE}}), Fixed({}), Drawn(30, 8),
                     Fixed({{3, HAZARD::OUTRO_1}})};
  level.Start();
  EXPECT_EQ(Backgrounds(level, 3), (std::vector<int>{1, 2, -1}));  // the empty sequence costs one call
  EXPECT_EQ(Backgrounds(level, 2), (std::vector<int>{8, 8}));
  engine::Time::SetSceneTimeForTest(29.9f);
  EXPECT_EQ(Backgrounds(level, 1), (std::vector<int>{8}));
  engine::Time::SetSceneTimeForTest(30);
  EXPECT_EQ(Backgrounds(level, 2), (std::vector<int>{3, -1}));
  EXPECT_TRUE(level.Done());
}

TEST_F(LevelTest, JumpToTheFinalSequenceRestartsItsFixedParts) {
  Level level;
  level.Sequences = {Fixed({{1, HAZARD::HAZARD_0}, {2, HAZARD::HAZARD_1}})};
  level.Start();
  EXPECT_EQ(Backgrounds(level, 1), (std::vector<int>{1}));
  level.GoToLastSequence();
  EXPECT_EQ(Backgrounds(level, 3), (std::vector<int>{1, 2, -1}));
}

TEST_F(LevelTest, LevelWithoutSequencesIsDoneAndGivesNothing) {
  Level level(5);
  level.Start();
  EXPECT_TRUE(level.Done());
  level.GoToLastSequence();
  EXPECT_TRUE(level.Done());
  EXPECT_FALSE(level.GetNextPart(0));
  // A sequence of an unknown mode never ends and gives nothing.
  LevelSequence odd(static_cast<SEQUENCE>(7), {{1, HAZARD::HAZARD_0}}, {}, 1);
  odd.Start();
  engine::Time::SetSceneTimeForTest(50);
  EXPECT_FALSE(odd.Done());
  EXPECT_FALSE(odd.GetNextPart(0));
}
