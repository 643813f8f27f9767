// The front end's small rules: the ad window's countdown text, the volume steps, the recorded
// data version and the window options kept for the next run.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "engine/WindowOptions.h"
#include "menus/LoadoutMenu.h"
#include "menus/OptionsMenu.h"
#include "menus/SplashManager.h"

namespace {

using namespace std::chrono_literals;

// Checks small front-end functions by calling them directly, with no scene or frame loop. The
// countdown text and the volume step depend on their arguments alone and run from tables of cases.
// The version and window tests share the engine's settings store: they write to it, call the code
// that reads it back, and close it at both ends. Their steps build on each other, so the order
// inside each of them matters.
struct DurationCase {
  const char* name;
  std::chrono::seconds remaining;
  const char* text;
};
void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.name; }

class AdWindowCountdown : public testing::TestWithParam<DurationCase> {};

// Two digits is the least width, not a limit: the hours are neither cut nor carried into days.
TEST_P(AdWindowCountdown, ReadsHoursMinutesSecondsInTwoDigits) {
  EXPECT_EQ(LoadoutMenu::DurationText(GetParam().remaining), GetParam().text);
}

// 3723 seconds are 1 x 3600 + 2 x 60 + 3, hence 01:02:03. Twelve hours less 53 seconds leave
// 11:59:07. A hundred hours print with three digits, and a time already past shows zeros instead
// of a minus sign.
INSTANTIATE_TEST_SUITE_P(Cases, AdWindowCountdown,
                         testing::Values(DurationCase{"OneHourTwoMinutesThreeSeconds", 3723s, "(01:02:03)"},
                                         DurationCase{"AFreshWindow", 12h - 53s, "(11:59:07)"},
                                         DurationCase{"OverADay", 100h, "(100:00:00)"},
                                         DurationCase{"RunOut", -5s, "(00:00:00)"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StepCase {
  const char* name;
  float volume;
  int direction;
  float expected;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class VolumeStep : public testing::TestWithParam<StepCase> {};

// Compared with a tolerance because tenths such as 0.3 and 0.4 have no exact float value.
TEST_P(VolumeStep, MovesOneTenthWithinTheRange) {
  EXPECT_NEAR(OptionsMenu::Step(GetParam().volume, GetParam().direction), GetParam().expected, 1e-6);
}

// A volume between two steps ends on a whole tenth: 0.73 going up gives 0.8, not 0.83. An input of
// 7.0 is first brought down to 1.0 and then lowered to 0.9. Clamping only after the step would
// give 1.0.
INSTANTIATE_TEST_SUITE_P(Cases, VolumeStep,
                         testing::Values(StepCase{"Down", 1.0f, -1, 0.9f}, StepCase{"Up", 0.3f, 1, 0.4f},
                                         StepCase{"StaysAtFull", 1.0f, 1, 1.0f}, StepCase{"StaysAtSilence", 0.0f, -1, 0.0f},
                                         StepCase{"OffGridSnapsToIt", 0.73f, 1, 0.8f},
                                         StepCase{"OutOfRangeIsClampedFirst", 7.0f, -1, 0.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The reads default to -7, a value the test never expects, so a missing key can't be mistaken for
// the -1 that RecordVersion writes when there was no earlier version. That first -1 also requires
// the store to hold no BTD_VERSION when the test begins.
TEST(SplashVersion, KeepsTheVersionFoundBeforeAChangeAndLeavesAnUnchangedOneAlone) {
  engine::Settings::Close();
  SplashManager::RecordVersion();
  EXPECT_EQ(engine::Settings::GetInt("BTD_VERSION", -7), 1);
  EXPECT_EQ(engine::Settings::GetInt("BTD_VERSION_PREV", -7), -1);  // a first start had none

  engine::Settings::SetInt("BTD_VERSION", 0);  // data of an older version
  SplashManager::RecordVersion();
  EXPECT_EQ(engine::Settings::GetInt("BTD_VERSION", -7), 1);
  EXPECT_EQ(engine::Settings::GetInt("BTD_VERSION_PREV", -7), 0);

  // 42 serves as a marker: had the third call copied the current version into this key, it would
  // now read 1.
  engine::Settings::SetInt("BTD_VERSION_PREV", 42);
  SplashManager::RecordVersion();  // already current: nothing is rewritten
  EXPECT_EQ(engine::Settings::GetInt("BTD_VERSION_PREV", -7), 42);
  engine::Settings::Close();
}

// Follows one setting from a change at run time to the next start. SetFullscreen both leaves a
// request that can be taken once and stores the choice, which Apply then copies into fresh
// options.
TEST(WindowOptionsTest, TheStoredShapeOpensTheNextRunUnlessTheCommandLineSaysOtherwise) {
  engine::Settings::Close();
  engine::WindowOptions::SetFullscreen(true);
  EXPECT_EQ(engine::WindowOptions::TakeRequest(), std::optional<bool>(true));
  EXPECT_EQ(engine::WindowOptions::TakeRequest(), std::nullopt);  // asked once
  engine::WindowOptions::RememberWindowSize(1280, 720);
  // The rejected size must leave the earlier one in place, which is why 1280 x 720 is expected
  // below.
  engine::WindowOptions::RememberWindowSize(100000, 50);  // not a window anyone can open: not kept

  engine::AppOptions stored;
  engine::WindowOptions::Apply(stored);
  EXPECT_TRUE(stored.fullscreen);
  EXPECT_EQ(stored.windowWidth, 1280);
  EXPECT_EQ(stored.windowHeight, 720);

  engine::AppOptions told;
  // The flag is needed because fullscreen being false can't tell "not mentioned" from "windowed
  // was asked for". With it set, the stored true is not applied, and the explicit 800 is kept over
  // the stored 1280.
  told.fullscreenGiven = true;  // -w
  told.windowWidth = 800;
  told.windowHeight = 600;
  engine::WindowOptions::Apply(told);
  EXPECT_FALSE(told.fullscreen);
  EXPECT_EQ(told.windowWidth, 800);
  engine::Settings::Close();
}

// The first window on a display: 16:9 at 70 % of its height, narrower on a narrow display,
// never below the least window kept.
TEST(WindowOptionsTest, TheFirstWindowIsSizedFromTheDisplay) {
  struct Case {
    int displayWidth, displayHeight, width, height;
  };
  // For 1920 x 1080, 70 % of the height is 756 and 756 x 16 / 9 is 1344. On 1280 x 1024 that rule
  // would need about 1274 of 1280 pixels, so the width is held to 90 %, 1152, and the height
  // follows as 648. In portrait 972 x 9 / 16 is 546.75, cut to 546. The tiny display would get a
  // height of 140 and is raised to 320 x 180.
  for (const Case& c : std::vector<Case>{{1920, 1080, 1344, 756},
                                         {3840, 2160, 2688, 1512},
                                         {1280, 1024, 1152, 648},    // 5:4: the width decides
                                         {1080, 1920, 972, 546},     // portrait
                                         {320, 200, 320, 180}}) {    // tiny: the least size
    EXPECT_EQ(engine::WindowOptions::FirstWindowSize(c.displayWidth, c.displayHeight), std::make_pair(c.width, c.height))
        << c.displayWidth << "x" << c.displayHeight;
  }
}

}  // namespace
