/*
 * Puts single calls of WalkPause::Step against fixed due times and checks both the change it
 * returns and the two due times it writes through its arguments. While pausing only timeToWalk
 * matters, while walking only timeToPause. A switch draws the end of the spell that begins and
 * leaves the other time as it was. A last test chains two calls, so the time drawn by the first
 * decides the second.
 */
#include "core/WalkPause.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Random.h"

using Orvane::Core::WalkPause;

namespace {

struct StepCase {
  const char* name;
  bool walking;
  float now;
  WalkPause::CHANGE change;
  // The due time the step draws: within [now + min, now + max] of the spell that begins.
  float drawnMin, drawnMax;
};
// gtest picks this overload up by argument-dependent lookup and prints the case name instead of
// the struct's raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

constexpr float kWalkDue = 10, kPauseDue = 20;  // timeToWalk, timeToPause before the step
constexpr WalkPause::Span kWalk{1, 2}, kPause{3, 5};

class WalkPauseSteps : public ::testing::TestWithParam<StepCase> {};
TEST_P(WalkPauseSteps, SwitchSpellsOnlyWhenTheRunningOneIsDue) {
  const StepCase& c = GetParam();
  // A fixed seed makes the draws repeat from run to run; the checks below still accept the whole
  // span.
  engine::Random::Seed(7);
  float timeToWalk = kWalkDue, timeToPause = kPauseDue;
  EXPECT_EQ(WalkPause::Step(c.walking, c.now, timeToWalk, timeToPause, kWalk, kPause), c.change);
  switch (c.change) {
    case WalkPause::CHANGE::NONE:
      EXPECT_EQ(timeToWalk, kWalkDue);
      EXPECT_EQ(timeToPause, kPauseDue);
      break;
    case WalkPause::CHANGE::WALK:  // the walk's end is drawn, the old walk time stays
      EXPECT_EQ(timeToWalk, kWalkDue);
      EXPECT_GE(timeToPause, c.now + c.drawnMin);
      EXPECT_LE(timeToPause, c.now + c.drawnMax);
      break;
    // Pausing at 20 with the span 3 to 5 must put timeToWalk between 23 and 25.
    case WalkPause::CHANGE::PAUSE:
      EXPECT_EQ(timeToPause, kPauseDue);
      EXPECT_GE(timeToWalk, c.now + c.drawnMin);
      EXPECT_LE(timeToWalk, c.now + c.drawnMax);
      break;
  }
}
INSTANTIATE_TEST_SUITE_P(
    Spells, WalkPauseSteps,
    ::testing::Values(StepCase{"PausingBeforeItsEndGoesOn", false, 9.9f, WalkPause::CHANGE::NONE, 0, 0},
                      StepCase{"PausingAtItsEndWalksForAWalkSpan", false, 10, WalkPause::CHANGE::WALK, 1, 2},
                      StepCase{"PausingLongPastItsEndWalks", false, 15, WalkPause::CHANGE::WALK, 1, 2},
                      StepCase{"WalkingBeforeItsEndGoesOn", true, 19.9f, WalkPause::CHANGE::NONE, 0, 0},
                      StepCase{"WalkingAtItsEndPausesForAPauseSpan", true, 20, WalkPause::CHANGE::PAUSE, 3, 5},
                      StepCase{"WalkingPastThePauseTimeStillWalksUntilItsOwnEnd", true, 12, WalkPause::CHANGE::NONE, 0,
                               0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WalkPause, AFixedSpanLastsExactlyThatLong) {
  float timeToWalk = 0, timeToPause = 0;
  ASSERT_EQ(WalkPause::Step(false, 4, timeToWalk, timeToPause, {1.5f, 1.5f}, {2, 2}), WalkPause::CHANGE::WALK);
  EXPECT_FLOAT_EQ(timeToPause, 5.5f);
  // Now equals the timeToPause just drawn, 4 + 1.5 = 5.5, and that already counts as due; the
  // pause then ends at 5.5 + 2 = 7.5.
  ASSERT_EQ(WalkPause::Step(true, 5.5f, timeToWalk, timeToPause, {1.5f, 1.5f}, {2, 2}), WalkPause::CHANGE::PAUSE);
  EXPECT_FLOAT_EQ(timeToWalk, 7.5f);
}

}  // namespace
