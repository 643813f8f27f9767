/*
 * Checks how cameras, pinned elements and the render size adapt to the shape of the window. Tables
 * test the pure calculations first: the fitted orthographic size and field of view, the horizontal
 * half angle and the capped resolution. The scene tests then put the components on a camera,
 * change the window through Screen::SetWindowSize and run frames before they measure. Where one
 * component reacts to what another has changed, a second frame is needed. Window size, frame rate
 * and log sink are global, so a test that changes the latter two also sets them again.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "tests/ui/UiWorld.h"
#include "ui/AlignToCamera.h"
#include "ui/ViewShapeScanner.h"
#include "ui/FOVLocker.h"
#include "ui/OrthoSizeLocker.h"
#include "core/ResolutionSetter.h"

using CoreResolution = Orvane::Core::Display::ResolutionSetter;
using Orvane::UI::CameraAspectRatioScanner;
using Orvane::UI::FOVLocker;
using Orvane::UI::OrthoSizeLocker;

namespace {

// The field current is the size in force before the fit. It lets a case start from an earlier
// adjustment and not just from the desired size.
struct LockCase {
  const char* name;
  float aspect;
  bool allowSmaller;
  float current;
  float expected;
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class OrthoLock : public ::testing::TestWithParam<LockCase> {};
TEST_P(OrthoLock, KeepsTheDesiredWidthInView) {
  const LockCase& c = GetParam();
  EXPECT_NEAR(OrthoSizeLocker::Fitted(c.aspect, 16, 9, 5, c.allowSmaller, c.current), c.expected, 1e-3f);
}
// The width in view is size times aspect. At 4:3 the size grows to 5 * (16/9) / (4/3) = 6.6667,
// and at 21:9 it could shrink to 3.8095, which happens only if smaller sizes are allowed. The last
// case starts at 6.6667 and must return to 5, so the current size must not act as a lower limit.
INSTANTIATE_TEST_SUITE_P(
    Screens, OrthoLock,
    ::testing::Values(LockCase{"SameAspect", 16.0f / 9, false, 5, 5},
                      LockCase{"NarrowerScreenGrows", 4.0f / 3, false, 5, 6.6667f},
                      LockCase{"WiderScreenKeepsTheDesiredSize", 21.0f / 9, false, 5, 5},
                      LockCase{"WiderScreenShrinksWhenAllowed", 21.0f / 9, true, 5, 3.8095f},
                      LockCase{"BackFromNarrowToTheDesiredSize", 16.0f / 9, false, 6.6667f, 5}),
    [](const auto& info) { return std::string(info.param.name); });

class FovLock : public ::testing::TestWithParam<LockCase> {};
TEST_P(FovLock, KeepsTheDesiredHorizontalViewInSight) {
  const LockCase& c = GetParam();
  EXPECT_NEAR(FOVLocker::Fitted(c.aspect, 16, 9, 60, c.allowSmaller, c.current), c.expected, 0.01f);
}
// Angles do not scale linearly, so the fit goes through the tangent: tan(30°) * (16/9) / (4/3) is
// about 0.77, whose arctangent is 37.59°, giving a full angle of 75.18°. The same sum for 21:9
// gives 47.48°.
INSTANTIATE_TEST_SUITE_P(
    Screens, FovLock,
    ::testing::Values(LockCase{"SameAspect", 16.0f / 9, false, 60, 60},
                      LockCase{"NarrowerScreenWidens", 4.0f / 3, false, 60, 75.18f},
                      LockCase{"WiderScreenKeepsTheDesiredView", 21.0f / 9, false, 60, 60},
                      LockCase{"WiderScreenNarrowsWhenAllowed", 21.0f / 9, true, 60, 47.48f}),
    [](const auto& info) { return std::string(info.param.name); });

// The given 60 is the full vertical angle, the result half of the horizontal one: atan(tan(30°) *
// 16 / 9) = 45.74°. In a square view both halves are equal, so 90 gives 45.
TEST(CameraAspectRatioScanner, HalfHorizontalAngleOfTheView) {
  EXPECT_NEAR(CameraAspectRatioScanner::HalfHorizontalAngle(16.0f / 9, 60), 45.74f, 0.01f);
  EXPECT_NEAR(CameraAspectRatioScanner::HalfHorizontalAngle(1, 90), 45, 0.01f);
}

struct CapCase {
  const char* name;
  int width, height, maxWidth, maxHeight;
  CoreResolution::Size expected;
};
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }

class ResolutionCap : public ::testing::TestWithParam<CapCase> {};
TEST_P(ResolutionCap, KeepsTheShapeWithinTheCap) {
  const CapCase& c = GetParam();
  EXPECT_EQ(CoreResolution::Capped(c.width, c.height, c.maxWidth, c.maxHeight), c.expected);
}
// One side decides. Landscape and square sizes are limited by width alone, which is why 1280 x 720
// passes a height cap of 540, and 1024 x 768 becomes 960 x 720. Portrait sizes are limited by
// height: 1080 * 540 / 1920 = 303.75, cut to 303 and not rounded up. Sizes already within the
// limit are not enlarged.
INSTANTIATE_TEST_SUITE_P(
    Screens, ResolutionCap,
    ::testing::Values(CapCase{"LargeLandscape", 2560, 1440, 960, 540, {960, 540}},
                      CapCase{"AtTheCapUnchanged", 1280, 720, 1280, 540, {1280, 720}},
                      CapCase{"FourByThreeTruncated", 1024, 768, 960, 540, {960, 720}},
                      CapCase{"SquareCountsAsLandscape", 1000, 1000, 960, 540, {960, 960}},
                      CapCase{"TallPortraitByHeight", 1080, 1920, 960, 540, {303, 540}},
                      CapCase{"SmallScreenUnchanged", 800, 450, 960, 540, {800, 450}}),
    [](const auto& info) { return std::string(info.param.name); });

class ScreenFittingTest : public UiWorldTest {
 protected:
  engine::Camera* camera() const { return Get<engine::Camera>("Camera"); }
  // Builds a sprite that is aligned by its own bounds and moves itself, since container and anchor
  // refer to the same object. It starts at (3, 3), away from the places the tests expect, so an
  // axis that is left alone can be recognised by its 3.
  static nlohmann::json Pinned(const std::string& name, float x, float y, const char* h, const char* v) {
    return {{"name", name},
            {"position", {3, 3, 0}},
            {"components",
             {{{"type", "SpriteRenderer"}, {"sprite", {{"resource", "Sprites/UI/ButtonRound"}}}},
              {{"type", "AlignToCamera"}, {"AlignCamera", {{"ref", "Camera:Camera"}}}, {"_container", {{"ref", name}}},
               {"ScreenXPercentage", x}, {"ScreenYPercentage", y}, {"HorizontalAlignment", h},
               {"VerticalAlignment", v}, {"AlignmentAnchor", {{"ref", name + ":SpriteRenderer"}}}}}}};
  }
};

// The round button is 1 unit wide and 1.0625 high; the 16:9 view is 17.78 x 10 units.
TEST_F(ScreenFittingTest, PinnedElementsTouchTheirEdgesAndFollowAResize) {
  nlohmann::json cam = Camera();
  cam["components"].push_back({{"type", "AlignManager"}, {"CameraList", {{{"ref", "Camera:Camera"}}}}});
  Build({cam, Pinned("Left", 0, 0.5f, "LEFT", "CENTER"), Pinned("Right", 1, 0.5f, "RIGHT", "CENTER"),
         Pinned("Top", 0.5f, 1, "CENTER", "TOP"), Pinned("Bottom", 0.5f, 0, "CENTER", "BOTTOM"),
         Pinned("Centre", 0.5f, 0.5f, "CENTER", "CENTER"), Pinned("KeepsX", 0, 0, "NONE", "BOTTOM")});
  world.RunFrame(0.02f);
  struct Expect {
    const char* name;
    float x, y;
  };
  // The half width serves just the failure message, to tell the check before the resize from the
  // one after it.
  auto check = [&](float halfWidth, const std::vector<Expect>& expected) {
    for (const Expect& e : expected) {
      const engine::Vec3 p = root->FindChild(e.name)->Position();
      EXPECT_NEAR(p.x, e.x, 1e-3f) << e.name << " at half width " << halfWidth;
      EXPECT_NEAR(p.y, e.y, 1e-3f) << e.name << " at half width " << halfWidth;
      EXPECT_FLOAT_EQ(p.z, 0) << e.name;
    }
  };
  // Half the view is 5 * 16 / 9 = 8.889 wide. The button is centred on its position, so touching
  // the left edge means standing half its width inside, at -8.389; at the top it is 5 - 0.53125.
  const float w = 5 * 16.0f / 9;
  check(w, {{"Left", -w + 0.5f, 0}, {"Right", w - 0.5f, 0}, {"Top", 0, 5 - 0.53125f}, {"Bottom", 0, -5 + 0.53125f},
            {"Centre", 0, 0}, {"KeepsX", 3, -5 + 0.53125f}});

  engine::Screen::SetWindowSize(1024, 768);  // the window turns 4:3
  world.RunFrame(0.02f);  // the manager sees the change
  world.RunFrame(0.02f);  // the elements re-align
  // The camera keeps its height, so the narrower window moves the side edges in to 6.667 and
  // leaves the top where it was.
  const float w43 = 5 * 4.0f / 3;
  check(w43, {{"Left", -w43 + 0.5f, 0}, {"Right", w43 - 0.5f, 0}, {"Top", 0, 5 - 0.53125f}});
}

TEST_F(ScreenFittingTest, LockedCameraAndSnappedBoundsFollowTheWindowShape) {
  nlohmann::json cam = Camera();
  // Continuous lets the locker fit the camera again after the start, which the resize later in
  // this test depends on.
  cam["components"].push_back({{"type", "OrthoSizeLocker"}, {"_camera", {{"ref", "Camera:Camera"}}}, {"Continuous", true}});
  // The two positions are viewport points: x 0 and 1 are the side edges, y 0.5 is the middle, and
  // 10 is the distance from the camera.
  cam["components"].push_back({{"type", "OrthoBoundsSnapper"}, {"_camera", {{"ref", "Camera:Camera"}}},
                               {"_left", {{"ref", "LeftEdge"}}}, {"_right", {{"ref", "RightEdge"}}},
                               {"_leftPos", {0, 0.5, 10}}, {"_rightPos", {1, 0.5, 10}}});
  Build({cam, {{"name", "LeftEdge"}}, {{"name", "RightEdge"}}});
  world.RunFrame(0.02f);
  EXPECT_FLOAT_EQ(camera()->OrthographicSize(), 5);
  EXPECT_NEAR(root->FindChild("LeftEdge")->Position().x, -5 * 16.0f / 9, 1e-3f);
  EXPECT_NEAR(root->FindChild("LeftEdge")->Position().z, 0, 1e-3f);  // 10 in front of the camera

  engine::Screen::SetWindowSize(1024, 768);
  world.RunFrame(0.02f);
  // The second frame lets the snapper measure with the size the locker has set, whichever of the
  // two runs first within a frame.
  world.RunFrame(0.02f);
  // At this size the half width is 6.6667 * 4 / 3 = 8.889, the same as 5 * 16 / 9 before the
  // resize.
  EXPECT_NEAR(camera()->OrthographicSize(), 6.6667f, 1e-3f);
  // The desired 16:9 width is still exactly the view's width.
  EXPECT_NEAR(root->FindChild("RightEdge")->Position().x, 5 * 16.0f / 9, 1e-3f);
}

TEST_F(ScreenFittingTest, GameResolutionSetterPacesAt50AndCapsEveryNewWindowSize) {
  // Starting from 30 makes sure that the 50 read below comes from the component and is not left
  // over from earlier.
  engine::Time::SetTargetFrameRate(30);
  engine::Screen::SetWindowSize(2560, 1440);
  Build({{{"name", "Display"}, {"components", {{{"type", "ResolutionSetter"}}}}}});
  EXPECT_EQ(engine::Time::TargetFrameRate(), 50);
  EXPECT_EQ(engine::Screen::Width(), 960);
  EXPECT_EQ(engine::Screen::Height(), 540);
  // No frame runs between the resize and the checks, so the cap has to act on the size change
  // itself.
  engine::Screen::SetWindowSize(1080, 1920);
  EXPECT_EQ(engine::Screen::Width(), 303);
  EXPECT_EQ(engine::Screen::Height(), 540);

  // The core variant leaves the frame rate alone; once gone, nothing caps a resize.
  engine::Time::SetTargetFrameRate(30);
  world.Destroy(root);
  // The frame lets the destruction finish before the second variant is built; otherwise the first
  // one could still answer the next resize and hide what the second does.
  world.RunFrame(0.02f);
  Build({{{"name", "Display"}, {"components", {{{"type", "Display.ResolutionSetter"}}}}}});
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
  world.Destroy(root);
  world.RunFrame(0.02f);
  engine::Screen::SetWindowSize(2560, 1440);
  EXPECT_EQ(engine::Screen::Width(), 2560);
  // The frame rate outlives the scene, so the test puts it at 50 instead of leaving its own 30
  // behind.
  engine::Time::SetTargetFrameRate(50);
}

TEST_F(ScreenFittingTest, SortingLayerByNameAndUnknownNamesFallBackToDefault) {
  std::vector<std::string> log;
  // The sink writes into a local vector by reference, so it must be replaced before that vector
  // goes out of scope.
  auto previous = engine::SetLogSink([&](std::string_view line) { log.emplace_back(line); });
  auto labelled = [](const std::string& name, const std::string& layer) {
    // The label starts on sorting layer 3, which neither check expects. The 0 of the unknown name
    // is therefore a real fallback and not a value left untouched.
    return nlohmann::json{{"name", name},
                          {"components",
                           {{{"type", "TextLabel"}, {"text", "7"}, {"sortingLayer", 3}},
                            {{"type", "SetSortingLayer"}, {"SortingLayerName", layer}, {"SortingOrder", 4}}}}};
  };
  Build({labelled("Ui", "UI"), labelled("Odd", "Nowhere")});
  // Restored ahead of the checks, because a failing ASSERT returns at once and would leave the
  // sink pointing at a vector that no longer exists.
  engine::SetLogSink(previous);
  EXPECT_EQ(Get<engine::Drawable>("Ui")->SortingLayer(), 20);
  EXPECT_EQ(Get<engine::Drawable>("Ui")->SortingOrder(), 4);
  EXPECT_EQ(Get<engine::Drawable>("Odd")->SortingLayer(), 0);
  // Exactly one line: the known name must stay silent. The check also guards the access to the
  // first entry below.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("Nowhere"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(ScreenFittingTest, ScannerRecordsTheViewAngleWhenTheAspectChanges) {
  nlohmann::json cam = Camera();
  // Relies on the helper listing the Camera component first. The view is made perspective because
  // the scanner works from the field of view.
  cam["components"][0]["orthographic"] = false;
  cam["components"].push_back({{"type", "CameraAspectRatioScanner"}, {"_camera", {{"ref", "Camera:Camera"}}},
                               {"_cameraBorderLeft", {{"ref", "Left"}}}, {"_cameraBorderRight", {{"ref", "Right"}}}});
  Build({cam, {{"name", "Left"}, {"rotation", 15}}, {{"name", "Right"}}});
  auto* scanner = Get<CameraAspectRatioScanner>("Camera");
  world.RunFrame(0.02f);
  EXPECT_NEAR(scanner->Angle, 45.74f, 0.01f);
  EXPECT_FLOAT_EQ(scanner->FieldOfView, 60);
  // Index 1 is the turn about y. The border stores the very same float as the scanner, so they are
  // compared exactly.
  EXPECT_EQ(Fields(*scanner)["_RightBorderRotation"][1], scanner->Angle);
  EXPECT_FLOAT_EQ(root->FindChild("Left")->Rotation(), 15);  // its turn about z is kept

  engine::Screen::SetWindowSize(1024, 768);
  world.RunFrame(0.02f);
  EXPECT_NEAR(scanner->AspectRatio, 4.0f / 3, 1e-4f);
  // With the field of view still at 60, the narrower window gives atan(tan(30°) * 4 / 3) = 37.59°.
  EXPECT_NEAR(scanner->Angle, 37.59f, 0.01f);
}

}  // namespace
