// The camera tracker: a dead zone of +-_lag, an exponential approach while the target stays
// on one side, borders it stops short of, and borders computed from the view's markers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"
#include "engine/Reflection.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "world/DestructableObject.h"
#include "world/KeepTargetInView.h"
#include "tests/support/GameWorldTest.h"

namespace {

constexpr float kDt = engine::Time::kPhysicsStep;

class KeepTargetInViewTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    target = world.CreateObject("Target");
  }
  // Builds a small scene around one tracker: a camera with a half-height of 5, and the markers Top
  // at y = 10 and Bottom at y = -6. It also sets the fixture's camera, so it must run before Step
  // or CameraY is used. It returns null when the template does not load.
  KeepTargetInView* MakeTracker(nlohmann::json fields) {
    nlohmann::json tracker = {{"type", "KeepTargetInView"}, {"_camera", {{"ref", "Camera:Camera"}}}};
    // Merged last, so a field given by the test replaces a default of the same name.
    tracker.update(fields);
    const nlohmann::json json = {
        {"name", "Root"},
        {"children",
         {{{"name", "Camera"},
           {"position", {0, 0, -10}},
           {"components", {{{"type", "Camera"}, {"orthographic", true}, {"orthographicSize", 5}}, tracker}}},
          {{"name", "Top"}, {"position", {0, 10}}},
          {{"name", "Bottom"}, {"position", {0, -6}}}}}};
    std::vector<std::string> errors;
    auto tmpl = engine::Template::FromJson(json, "tracker.json", &errors);
    // Load errors fail the test by themselves, even if a template still comes back.
    for (const std::string& e : errors) ADD_FAILURE() << e;
    if (!tmpl) return nullptr;
    camera = tmpl->Instantiate(engine::Vec3{})->FindChild("Camera");
    auto* keep = camera->GetComponent<KeepTargetInView>();
    keep->SetTarget(target);
    return keep;
  }
  void Step() { world.RunFrame(kDt); }
  float CameraY() const { return camera->Position().y; }
  // Reads the state by its enum name out of the component's serialized fields.
  std::string State(const KeepTargetInView& keep) const {
    return engine::WriteComponentFields(keep)["_state"].get<std::string>();
  }

  engine::SceneObject* target = nullptr;
  engine::SceneObject* camera = nullptr;
};

}  // namespace

TEST_F(KeepTargetInViewTest, TargetInsideTheDeadZoneLeavesTheCameraAlone) {
  KeepTargetInView* keep = MakeTracker({{"_lag", 0.5}});
  ASSERT_NE(keep, nullptr);
  // A gap of 0.4 is less than the lag of 0.5. Fifty steps would show even a slow drift, since the
  // camera must still be at exactly 0.
  target->SetPosition({-3, 0.4f, 0});
  for (int i = 0; i < 50; ++i) Step();
  EXPECT_EQ(CameraY(), 0);
  EXPECT_EQ(State(*keep), "IDLE");
  target->SetPosition({-3, -0.4f, 0});
  for (int i = 0; i < 50; ++i) Step();
  EXPECT_EQ(CameraY(), 0);
}

TEST_F(KeepTargetInViewTest, TrackingClosesAFractionOfTheGapEachStepUntilTheTargetCrosses) {
  KeepTargetInView* keep = MakeTracker({{"_lag", 0.5}, {"_speed", 1}});
  target->SetPosition({-3, 0.6f, 0});
  Step();  // leaves LIMBO
  Step();  // outside the dead zone: starts tracking up
  EXPECT_EQ(State(*keep), "TRACKING_UP");
  // Larger than the first possible step, which is at most 0.6 * kDt, so the first comparison in
  // the loop holds.
  float previousStep = 1;
  for (int i = 0; i < 40; ++i) {
    const float before = CameraY();
    Step();
    const float step = CameraY() - before;
    // With a speed of 1 the step is the gap left before the frame times the frame time. The camera
    // therefore nears the target without reaching it.
    ASSERT_NEAR(step, (0.6f - before) * kDt, 1e-6f) << "step " << i;
    ASSERT_LT(step, previousStep);  // ever slower, and it keeps going inside the dead zone
    previousStep = step;
  }
  // Beyond y = 0.1 the gap to the target at 0.6 is less than the lag of 0.5. Still tracking here
  // means that the lag decides only when tracking starts, not when it ends.
  EXPECT_GT(CameraY(), 0.1f);
  EXPECT_EQ(State(*keep), "TRACKING_UP");
  // The target crosses below the camera: back to idle, then down once beyond the lag.
  target->SetPosition({-3, -1, 0});
  // Changing direction takes two frames: one to notice the crossing and go idle, and one to find
  // the target beyond the lag again. The camera's movement is measured in the frame after that.
  Step();
  EXPECT_EQ(State(*keep), "IDLE");
  Step();
  EXPECT_EQ(State(*keep), "TRACKING_DOWN");
  const float before = CameraY();
  Step();
  EXPECT_NEAR(CameraY() - before, (-1 - before) * kDt, 1e-6f);
}

TEST_F(KeepTargetInViewTest, CameraStopsShortOfItsBorders) {
  MakeTracker({{"_lag", 0.1}, {"_speed", 5}, {"_maxY", 1}, {"_minY", -0.5}});
  // The target is put far outside both borders, so only the borders can hold the camera back.
  target->SetPosition({0, 30, 0});
  for (int i = 0; i < 200; ++i) Step();
  EXPECT_LT(CameraY(), 1);
  // The camera starts at 0, so the gap is at most 30 here and a single step at most 30 * 5 * kDt.
  // The camera may be left up to that far short of the border.
  EXPECT_GT(CameraY(), 1 - 30 * 5 * kDt);  // it came as near as its step allows
  target->SetPosition({0, -30, 0});
  for (int i = 0; i < 200; ++i) Step();
  EXPECT_GT(CameraY(), -0.5f);
}

TEST_F(KeepTargetInViewTest, BordersKeepTheWholeViewBetweenTheMarkers) {
  KeepTargetInView* keep = MakeTracker({{"_top", {{"ref", "Top"}}}, {"_bottom", {{"ref", "Bottom"}}}});
  // Called directly, so the borders are checked without running a frame.
  keep->RecalculateVerticalBorders();
  const nlohmann::json fields = engine::WriteComponentFields(*keep);
  // The orthographic size is half the view's height, so the camera's centre has to stay 5 inside
  // each marker: at most 10 - 5 = 5 and at least -6 + 5 = -1.
  EXPECT_FLOAT_EQ(fields["_maxY"].get<float>(), 10 - 5);
  EXPECT_FLOAT_EQ(fields["_minY"].get<float>(), -6 + 5);
}

TEST_F(KeepTargetInViewTest, TargetXShiftsTheTrackedPointSideways) {
  KeepTargetInView* keep = MakeTracker({{"_offsetX", 0.5}});
  keep->TargetX = 1.4f;
  target->SetPosition({-3, 2, 0});
  Step();
  const nlohmann::json fields = engine::WriteComponentFields(*keep);
  // TargetX is added to the target's x and _offsetX is taken off: 1.4 - 3 - 0.5 = -2.1. The y
  // passes through unchanged.
  EXPECT_FLOAT_EQ(fields["_targetPos"][0].get<float>(), 1.4f - 3 - 0.5f);
  EXPECT_FLOAT_EQ(fields["_targetPos"][1].get<float>(), 2);
  keep->SetTarget(nullptr);  // without a target it follows the origin
  Step();
  // Exactly zero, so neither TargetX nor _offsetX is applied when there is no target.
  EXPECT_EQ(engine::WriteComponentFields(*keep)["_targetPos"], nlohmann::json::array({0, 0, 0}));
}

TEST(DestructableObjectTest, HerdSizeRaisesTheDamageMultiplierByATenthPerZombie) {
  // The multiplier is 1 + (size - 1) / 10, so 30 gives 1 + 2.9 = 3.9. A size of 0 is not raised to
  // one and gives 0.9.
  const std::vector<std::pair<int, float>> cases = {{1, 1}, {2, 1.1f}, {11, 2}, {30, 3.9f}, {0, 0.9f}};
  for (const auto& [size, multiplier] : cases) {
    DestructableObject::SetHerdDamageMultiplier(size);
    EXPECT_FLOAT_EQ(DestructableObject::HerdDamageMultiplier, multiplier) << size;
  }
  // The multiplier is static and outlives the test, so it is put back to 1 for the tests that
  // follow.
  DestructableObject::SetHerdDamageMultiplier(1);
}
