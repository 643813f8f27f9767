/*
 * Checks a timer that moves through LIMBO, IDLE, ACTIVE and COOLING_DOWN as scene time advances.
 * Go(), Abort() and ReInitialize() leave requests that a later OnFrame() acts on, while SetState()
 * switches at once. FrameAt() sets the shared scene clock, runs one update and returns the events
 * it raised, so each test reads as a list of times and expected events.
 */
#include "core/CooldownTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"

using Orvane::Core::CooldownTimer;
using STATE = CooldownTimer::STATE;

namespace {

// A timer driven frame by frame at chosen scene times, with its events written to a log.
class CooldownTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    timer.OnReady.Subscribe([this] { events.push_back("ready"); });
    timer.OnStart.Subscribe([this] { events.push_back("start"); });
    timer.OnStop.Subscribe([this] { events.push_back("stop"); });
  }
  // The scene clock is shared by the whole program, so the times set here must not leak into other
  // tests.
  void TearDown() override { engine::Time::ResetAll(); }
  // One update at scene time t; returns the events it raised.
  std::vector<std::string> FrameAt(float t) {
    // Drops events raised earlier by direct calls or other frames, leaving only those of this
    // update.
    events.clear();
    engine::Time::SetSceneTimeForTest(t);
    timer.OnFrame();
    return events;
  }
  void ExpectFlags(bool ready, bool active, bool coolingDown) {
    EXPECT_EQ(timer.Ready, ready);
    EXPECT_EQ(timer.Active, active);
    EXPECT_EQ(timer.CoolingDown, coolingDown);
  }
  CooldownTimer timer;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(CooldownTimerTest, NeverInitialisedIgnoresGo) {
  timer.Go();
  // Without Init() the timer never leaves LIMBO, however late the frame.
  for (float t : {0.0f, 1.0f, 10.0f, 100.0f}) EXPECT_TRUE(FrameAt(t).empty());
  EXPECT_EQ(timer.State(), STATE::LIMBO);
  ExpectFlags(false, false, false);
}

TEST_F(CooldownTimerTest, BoostCycleWithoutCooldownFrameByFrame) {
  timer.Init(4, 0);
  timer.Go();  // made in LIMBO: survives the initialisation and starts a frame later
  struct Step {
    float time;
    Events events;
    STATE state;
  };
  // Even a cooldown of 0 takes one update of its own: the timer stops at 4.25 and isn't ready
  // until the next frame, at 4.50.
  const std::vector<Step> steps = {
      {0.00f, {"ready"}, STATE::IDLE}, {0.25f, {"start"}, STATE::ACTIVE},  // due at 4.25
      {2.00f, {}, STATE::ACTIVE},      {4.24f, {}, STATE::ACTIVE},        {4.25f, {"stop"}, STATE::COOLING_DOWN},
      {4.50f, {"ready"}, STATE::IDLE}, {5.00f, {}, STATE::IDLE},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.time);
    EXPECT_EQ(FrameAt(s.time), s.events);
    EXPECT_EQ(timer.State(), s.state);
  }
  ExpectFlags(true, false, false);
}

TEST_F(CooldownTimerTest, CooldownEndsAtItsDueTime) {
  // Active for 1 and cooling down for 2: started by the frame at 0.5, it stops at 1.5 and is ready
  // at 3.5.
  timer.Init(1, 2);
  FrameAt(0);
  timer.Go();
  FrameAt(0.5f);
  EXPECT_EQ(FrameAt(1.5f), Events{"stop"});
  ExpectFlags(false, false, true);
  EXPECT_TRUE(FrameAt(3.49f).empty());
  EXPECT_EQ(FrameAt(3.5f), Events{"ready"});
}

TEST_F(CooldownTimerTest, GoWhileActiveNeitherExtendsNorRepeats) {
  timer.Init(4, 0);
  FrameAt(0);
  timer.Go();
  FrameAt(1);  // active until 5
  timer.Go();
  EXPECT_TRUE(FrameAt(3).empty());
  // The end stays at 1 + 4 = 5. Had the second Go() restarted the period in the frame at 3, it
  // would end at 7.
  EXPECT_EQ(FrameAt(5), Events{"stop"});
  EXPECT_EQ(FrameAt(5.02f), Events{"ready"});  // the second Go() was dropped here
  EXPECT_TRUE(FrameAt(5.04f).empty());
  EXPECT_EQ(timer.State(), STATE::IDLE);
}

TEST_F(CooldownTimerTest, ReInitializeWhileActiveIsReadyWithoutStop) {
  timer.Init(4, 5);
  FrameAt(0);
  timer.Go();
  FrameAt(0.02f);
  // Jumps straight to ready, past the rest of the active period and the cooldown of 5. Listeners
  // therefore can't count on a stop for every start.
  timer.ReInitialize();
  EXPECT_EQ(FrameAt(0.04f), Events{"ready"});
  ExpectFlags(true, false, false);
}

TEST_F(CooldownTimerTest, AbortOutsideActiveEndsTheNextPeriodAtOnce) {
  timer.Init(4, 0);
  FrameAt(0);
  timer.Abort();  // idle: stays pending
  EXPECT_TRUE(FrameAt(0.02f).empty());
  timer.Go();
  // The frame at 0.02 did not use up the abort. It waits through the start and ends the period one
  // frame later, at 0.06 instead of 4.04.
  EXPECT_EQ(FrameAt(0.04f), Events{"start"});
  EXPECT_EQ(FrameAt(0.06f), Events{"stop"});
}

TEST_F(CooldownTimerTest, SetStateRaisesTheTargetEventAtOnce) {
  struct Case {
    STATE state;
    Events events;
    bool ready, active, coolingDown;
  };
  const std::vector<Case> cases = {
      {STATE::ACTIVE, {"start"}, false, true, false},
      {STATE::COOLING_DOWN, {"stop"}, false, false, true},
      {STATE::IDLE, {"ready"}, true, false, false},
      {STATE::LIMBO, {}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    events.clear();
    // Works on a timer that was never initialised and without a frame; the flags follow the state
    // in the same call.
    timer.SetState(c.state);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(timer.State(), c.state);
    ExpectFlags(c.ready, c.active, c.coolingDown);
  }
  // An unknown value changes the state only.
  timer.SetState(STATE::IDLE);
  events.clear();
  // The flags checked below are still those of IDLE, as no known state replaced them.
  timer.SetState(static_cast<STATE>(7));
  EXPECT_TRUE(events.empty());
  ExpectFlags(true, false, false);
  EXPECT_TRUE(FrameAt(1).empty());  // and the update does nothing in it
}
