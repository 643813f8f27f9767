// The ad-free window: its end in the settings store, what is left of it, and how buying
// again extends it.
#include "services/AdPostponer.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/SettingsStore.h"
#include "engine/Time.h"

using Orvane::Advertisements::AdPostponer;
using namespace std::chrono;

namespace {

// Each test starts with an empty settings store and a clock fixed at ten in the morning. The clock
// lambda reads the member now at each call, so a test moves time by changing that field.
class AdPostponerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::Store().DeleteAll();
    SetNow("2026-03-01 10:00:00");
  }
  void TearDown() override {
    // The clock lambda holds this, so it is dropped before the fixture goes away.
    engine::Time::SetUtcClock({});
    engine::Settings::Store().DeleteAll();
  }
  void SetNow(const char* text) {
    now = *AdPostponer::FromText(text);
    engine::Time::SetUtcClock([this] { return now; });
  }
  system_clock::time_point now;
};

TEST_F(AdPostponerTest, NoStoredEndMeansNoWindow) { EXPECT_LE(AdPostponer::Postponed().count(), 0); }

TEST_F(AdPostponerTest, BuyingAtTenOpensAWindowUntilTwentyTwo) {
  AdPostponer::Postpone(12);
  EXPECT_EQ(engine::Settings::GetString(AdPostponer::TIME_STAMP), "2026-03-01 22:00:00");
  now += seconds(1);
  EXPECT_EQ(AdPostponer::Postponed(), hours(11) + minutes(59) + seconds(59));
}

TEST_F(AdPostponerTest, ARunningWindowIsExtendedFromItsEnd) {
  AdPostponer::Postpone(2);
  AdPostponer::Postpone(12);
  EXPECT_EQ(AdPostponer::Postponed(), hours(14));
}

// The window ended at 11:00 and it is now 13:00, so two hours are missing. The new twelve hours
// count from 13:00, not from the old end, which would leave ten.
TEST_F(AdPostponerTest, AnExpiredWindowStartsAgainFromNow) {
  AdPostponer::Postpone(1);
  now += hours(3);
  EXPECT_LT(AdPostponer::Postponed().count(), 0);
  AdPostponer::Postpone(12);
  EXPECT_EQ(AdPostponer::Postponed(), hours(12));
}

// The stored end is an absolute time, 22:00 on March 1, so from 10:00 on February 28 it is 36
// hours away.
TEST_F(AdPostponerTest, AClockMovedBackADayMakesTheWindowADayLonger) {
  AdPostponer::Postpone(12);
  now -= hours(24);
  EXPECT_EQ(AdPostponer::Postponed(), hours(36));
}

// An unreadable end gives exactly zero, unlike an expired one, which gives a negative rest.
TEST_F(AdPostponerTest, AnUnreadableStoredEndMeansNoWindow) {
  for (const char* text : {"tomorrow", "2026-13-01 00:00:00", "2026-02-30 10:00:00", "2026-03-01 10:00:00x", "2999-01-01 00:00:00"}) {
    engine::Settings::SetString(AdPostponer::TIME_STAMP, text);
    EXPECT_EQ(AdPostponer::Postponed().count(), 0) << text;
  }
}

}  // namespace
