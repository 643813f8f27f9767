/*
 * Tests how a cell body moves: its speeds by mass, its vertical states, sleeping and waking, and
 * its motion in each gravity mode. Each test builds a cell from a JSON template, posts requests to
 * it and steps the world by whole physics steps. Requests are only remembered when posted and
 * served during a later frame, so the tests run one frame to get the cell out of LIMBO and another
 * before they measure. Internal flags have no getters used here and are read through the
 * component's reflected fields.
 */
#include <nlohmann/json.hpp>

#include "cellengine/CellBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/bonetide/GameSetup.h"
#include "cellengine/CellEngineTypes.h"
#include "engine/App.h"
#include "engine/Reflection.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Body2D.h"
#include "tests/support/GameWorldTest.h"

using Orvane::CellEngine::CellBase;
using MODE = CellBase::GRAVITY_MODE;
using STATE = CellBase::STATE;
using VERTICAL = CellBase::VERTICAL_STATE;

namespace {

// A frame of exactly one physics step lets the expected distances be counted in steps.
constexpr float kDt = engine::Time::kPhysicsStep;
constexpr float kGravity = -9.81f;

// One cell body per test, made from a template like the game's: a kinematic 2D body with a
// trigger circle, and CellBase with the fields given. Frames are whole physics steps.
class CellBaseTest : public GameWorldTest {
 protected:
  // The given fields are merged over the defaults, replacing those with the same key. The
  // reference in _body points at the Body2D of the same object. object and body then refer to the
  // newest cell, so after world.Clear() they must not be used until Make has run again. Returns
  // null if the template cannot be read.
  CellBase* Make(nlohmann::json fields = nlohmann::json::object()) {
    nlohmann::json cellBase = {{"type", "CellBase"}, {"_body", {{"ref", ".:Body2D"}}}};
    cellBase.update(fields);
    nlohmann::json json = {{"name", "Cell"},
                           {"position", {0, 2}},
                           {"components",
                            {{{"type", "Body2D"}, {"kinematic", true}},
                             {{"type", "CircleCollider2D"}, {"radius", 0.5}, {"trigger", true}},
                             cellBase}}};
    auto tmpl = engine::Template::FromJson(json, "cell.json");
    if (!tmpl) return nullptr;
    object = tmpl->Instantiate(engine::Vec3{0, 2, 0});
    body = object->GetComponent<engine::Body2D>();
    return object->GetComponent<CellBase>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kDt);
  }
  float Y() const { return object->Position().y; }
  // Reads a field by its serialized name, so renaming the field breaks the test at run time and
  // not when compiling.
  bool Flag(const CellBase& cell, const char* name) const {
    return engine::WriteComponentFields(cell)[name].get<bool>();
  }

  engine::SceneObject* object = nullptr;
  engine::Body2D* body = nullptr;
};

}  // namespace

// The speed goes from 3 down to 0.1 as the mass grows: mass 2500 gives 3 - 2500 / 4999 * 2.9,
// about 1.55. From 4999 on it must stay at the minimum, as the bare formula would turn negative:
// about -2.8 for mass 10000.
TEST_F(CellBaseTest, SpeedFallsLinearlyWithMassUntilTheThreshold) {
  struct Case {
    float mass;
    double expected;
    bool exact;  // at the minimum: exactly, not within rounding
  };
  const std::vector<Case> cases = {
      {1, 3 - 2.9 / 4999, false},
      {100, 3 - (100 / 4999.0) * 2.9, false},
      {2500, 3 - (2500 / 4999.0) * 2.9, false},
      {4998, 3 - (4998 / 4999.0) * 2.9, false},
      {4999, 0.1f, true},
      {5000, 0.1f, true},
      {10000, 0.1f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mass);
    CellBase* cell = Make({{"_mass", c.mass}});
    ASSERT_NE(cell, nullptr);
    // Works out all three speeds anew from the mass.
    cell->SetSpeed();
    for (float speed : {cell->RiseSpeed(), cell->DropSpeed(), cell->FallSpeed()}) {
      if (c.exact)
        EXPECT_EQ(speed, 0.1f);
      else
        EXPECT_NEAR(speed, c.expected, 1e-6);
    }
  }
}

// The setters take minimum speed, maximum speed and threshold mass, and the new speed holds at
// once without SetSpeed. The minimum mass is taken from the threshold only, not from the cell's
// mass: rising gives f = 500 / (3000 - 100), about 0.172, and a speed of about 0.914.
TEST_F(CellBaseTest, EachSpeedUsesItsOwnBoundsAndTheMinimumMass) {
  CellBase* cell = Make({{"_mass", 500}, {"_minMass", 100}});
  cell->SetRiseProperties(0.5f, 1, 3000);  // f = 500 / 2900
  cell->SetDropProperties(1, 2, 600);      // f = 500 / 500 = 1
  cell->SetFallProperties(0, 4, 400);      // at the threshold
  EXPECT_FLOAT_EQ(cell->RiseSpeed(), 1 - (500.0f / 2900) * 0.5f);
  EXPECT_FLOAT_EQ(cell->DropSpeed(), 1);
  EXPECT_FLOAT_EQ(cell->FallSpeed(), 0);
  EXPECT_EQ(cell->RiseSpeedMass(), 3000);
  EXPECT_EQ(cell->FallSpeedMax(), 4);
}

// At most one change of vertical state is made per frame, and a request that does not fit the
// current state stays posted until one that does. So up and stop posted together still give one
// frame of rising, and a stop posted before its push cuts the next drop to a single frame.
TEST_F(CellBaseTest, VerticalStateTable) {
  enum Request { UP, STOP_UP, DOWN, STOP_DOWN };
  struct Case {
    const char* name;
    std::vector<Request> before;   // brings the cell to its starting vertical state
    std::vector<Request> posted;   // in one frame
    std::vector<VERTICAL> states;  // after each following frame
  };
  // When two requests fit, the order of checking decides: down comes before stop while rising, and
  // up comes before down while falling. The one that lost is served a frame later if it fits the
  // new state, as in RISING followed by DROPPING.
  const std::vector<Case> cases = {
      {"push up and stop in one frame", {}, {UP, STOP_UP}, {VERTICAL::RISING, VERTICAL::FREE_FALLING}},
      {"push down while rising", {UP}, {DOWN}, {VERTICAL::DROPPING, VERTICAL::DROPPING}},
      {"stop rising", {UP}, {STOP_UP}, {VERTICAL::FREE_FALLING}},
      {"rising: push down wins over stop", {UP}, {STOP_UP, DOWN}, {VERTICAL::DROPPING, VERTICAL::DROPPING}},
      {"falling: push up wins over push down", {}, {UP, DOWN}, {VERTICAL::RISING, VERTICAL::DROPPING}},
      {"falling: a stop waits for its push", {}, {STOP_DOWN}, {VERTICAL::FREE_FALLING, VERTICAL::FREE_FALLING}},
      {"stop posted early ends the next drop", {}, {STOP_DOWN, DOWN}, {VERTICAL::DROPPING, VERTICAL::FREE_FALLING}},
      {"push up while dropping", {DOWN}, {UP}, {VERTICAL::RISING}},
      {"stop dropping", {DOWN}, {STOP_DOWN}, {VERTICAL::FREE_FALLING}},
      {"push up again while rising", {UP}, {UP}, {VERTICAL::RISING, VERTICAL::RISING}},
  };
  auto post = [](CellBase& cell, Request r) {
    switch (r) {
      case UP:
        cell.PushUp();
        break;
      case STOP_UP:
        cell.StopPushingUp();
        break;
      case DOWN:
        cell.PushDown();
        break;
      case STOP_DOWN:
        cell.StopPushingDown();
        break;
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.Clear();
    CellBase* cell = Make({{"_gravityMode", "OFF"}});
    Frames(1);  // LIMBO to IDLE
    // Each preparing request gets a frame of its own so that it is served before the next. The
    // posted ones share a frame, which is what the table is about.
    for (Request r : c.before) {
      post(*cell, r);
      Frames(1);
    }
    for (Request r : c.posted) post(*cell, r);
    for (VERTICAL expected : c.states) {
      Frames(1);
      EXPECT_EQ(cell->VerticalState(), expected);
    }
  }
}

// A push up is used up only when the cell starts to rise. One posted during the rise is kept, so
// after the stop the cell falls for one frame and then rises again by itself.
TEST_F(CellBaseTest, RepeatedPushUpWhileRisingStaysPending) {
  CellBase* cell = Make();
  Frames(1);
  cell->PushUp();
  Frames(1);
  cell->PushUp();
  Frames(1);
  EXPECT_TRUE(Flag(*cell, "_pushUp"));
  cell->StopPushingUp();
  Frames(1);
  EXPECT_EQ(cell->VerticalState(), VERTICAL::FREE_FALLING);
  Frames(1);  // the leftover push takes it up again
  EXPECT_EQ(cell->VerticalState(), VERTICAL::RISING);
}

// While asleep the body is kinematic, and neither the offset nor a request moves it. Waking
// discards the pending push up and its stop but keeps the push down, which is served in the frame
// after waking.
TEST_F(CellBaseTest, SleepingCellStaysPutAndKeepsOnlyPushDown) {
  CellBase* cell = Make({{"_gravityMode", "FAKE"}, {"WakeOnStart", false}});
  cell->Offset = {0.1f, 0.1f};
  Frames(1);
  EXPECT_EQ(cell->State(), STATE::INERT);
  EXPECT_TRUE(body->IsKinematic());
  cell->PushUp();
  cell->StopPushingUp();
  cell->PushDown();
  Frames(5);
  EXPECT_EQ(object->Position(), (engine::Vec3{0, 2, 0}));
  EXPECT_EQ(cell->VerticalState(), VERTICAL::FREE_FALLING);

  cell->WakeUp();
  Frames(1);
  EXPECT_EQ(cell->State(), STATE::IDLE);
  EXPECT_TRUE(Flag(*cell, "_awake"));
  EXPECT_FALSE(body->IsKinematic());
  // Awake but without Box2D gravity: in FAKE mode the cell does its own falling.
  EXPECT_EQ(body->GravityScale(), 0.0f);
  EXPECT_FALSE(Flag(*cell, "_pushUp"));
  EXPECT_FALSE(Flag(*cell, "_stopPushingUp"));
  EXPECT_FALSE(Flag(*cell, "_wakeUp"));
  EXPECT_TRUE(Flag(*cell, "_pushDown"));
  Frames(1);
  EXPECT_EQ(cell->VerticalState(), VERTICAL::DROPPING);

  cell->Sleep();
  Frames(1);
  EXPECT_EQ(cell->State(), STATE::INERT);
  EXPECT_FALSE(Flag(*cell, "_awake"));
  EXPECT_TRUE(body->IsKinematic());
  // Noted only after the frame that serves Sleep, since the cell may still move during that one.
  const engine::Vec3 asleep = object->Position();
  Frames(3);
  EXPECT_EQ(object->Position(), asleep);
}

// Only REAL leaves falling to the physics engine, at a tenth of its gravity, and only there does
// SetDrag reach the body. The other modes set the velocity themselves and keep the drag at 0.
TEST_F(CellBaseTest, WakingSetsGravityAndDragFollowsTheMode) {
  struct Case {
    const char* mode;
    float gravityScale, drag;
  };
  for (const Case& c : std::vector<Case>{{"REAL", 0.1f, 2.5f}, {"FAKE", 0, 0}, {"OFF", 0, 0}}) {
    SCOPED_TRACE(c.mode);
    world.Clear();
    CellBase* cell = Make({{"_gravityMode", c.mode}});
    Frames(1);
    EXPECT_TRUE(Flag(*cell, "_awake"));
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_FLOAT_EQ(body->GravityScale(), c.gravityScale);
    cell->SetDrag(2.5f);
    EXPECT_EQ(body->Drag(), c.drag);
  }
}

// Height after a number of physics steps in one vertical state, against the motion formula.
TEST_F(CellBaseTest, MotionPerModeAndVerticalState) {
  // About 2.94. Make sets no mass in this test, so the value relies on the cell's default mass of
  // 100.
  const float speed = 3 - (100.0f / 4999) * 2.9f;  // rise, drop and fall speed at mass 100
  struct Case {
    const char* name;
    const char* mode;
    bool immediate;
    std::vector<void (CellBase::*)()> requests;
    float dyPerStep;
  };
  // FAKE keeps falling while it drops, so fall and drop speed add up, and with both equal that is
  // twice the speed. While rising the fall is not subtracted. OFF has no fall of its own.
  // ImmediateControl changes the way the cell is moved but not the distance.
  const std::vector<Case> cases = {
      {"FAKE falls", "FAKE", false, {}, -speed * kDt},
      {"OFF stays", "OFF", false, {}, 0},
      {"FAKE rises", "FAKE", false, {&CellBase::PushUp}, speed * kDt},
      {"FAKE rises directly", "FAKE", true, {&CellBase::PushUp}, speed * kDt},
      {"OFF rises", "OFF", false, {&CellBase::PushUp}, speed * kDt},
      {"FAKE drops at fall plus drop speed", "FAKE", false, {&CellBase::PushDown}, -2 * speed * kDt},
      {"OFF drops", "OFF", false, {&CellBase::PushDown}, -speed * kDt},
      {"OFF drops directly", "OFF", true, {&CellBase::PushDown}, -speed * kDt},
  };
  const int steps = 25;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.Clear();
    CellBase* cell = Make({{"_gravityMode", c.mode}, {"ImmediateControl", c.immediate}});
    Frames(1);
    for (auto request : c.requests) (cell->*request)();
    Frames(1);  // the request is served at the end of this frame
    // Measured from here, because during the frame before it the cell still moved by its old
    // state.
    const float y0 = Y();
    Frames(steps);
    EXPECT_NEAR(Y() - y0, c.dyPerStep * steps, 1e-4f);
    EXPECT_EQ(object->Position().x, 0.0f);
  }
}

TEST_F(CellBaseTest, OffsetIsADisplacementPerStep) {
  CellBase* cell = Make({{"_gravityMode", "OFF"}});
  Frames(1);
  cell->Offset = {-0.01f, 0.02f};
  Frames(10);
  EXPECT_NEAR(object->Position().x, -0.1f, 1e-5f);
  EXPECT_NEAR(Y(), 2.2f, 1e-5f);
  cell->Offset = {};
  Frames(10);
  EXPECT_NEAR(Y(), 2.2f, 1e-5f);
}

TEST_F(CellBaseTest, RealModeFallsUnderATenthOfGravityAndPushesAreForces) {
  CellBase* cell = Make({{"_gravityMode", "REAL"}});
  Frames(1);
  // Box2D integrates velocity first, then position: after n steps from rest the drop is
  // a·dt²·n(n+1)/2.
  auto travelled = [](float acceleration, int n) { return acceleration * kDt * kDt * n * (n + 1) / 2.0f; };
  // For 30 steps the factor n(n+1)/2 is 465, against 450 for the continuous formula, a gap that
  // the check would notice.
  const int n = 30;
  Frames(n);
  EXPECT_NEAR(Y() - 2, travelled(0.1f * kGravity, n), 1e-4f);
  EXPECT_EQ(cell->VerticalState(), VERTICAL::FREE_FALLING);

  world.Clear();
  cell = Make({{"_gravityMode", "REAL"}, {"_pushUpForce", 4}});
  Frames(1);
  cell->PushUp();
  Frames(1);  // still falling during this frame's step
  // The cell has already fallen for a moment, so its speed at this point adds n * kDt * v0 to the
  // expected path. From here on the push and the reduced gravity act together.
  const float y0 = Y(), v0 = body->Velocity().y;
  Frames(n);
  // The push is a force, so it is divided by the body's mass, while gravity acts alike on any
  // mass.
  EXPECT_NEAR(Y() - y0, n * kDt * v0 + travelled(4 / body->Mass() + 0.1f * kGravity, n), 1e-4f);
  EXPECT_EQ(engine::WriteComponentFields(*cell)["_pushForce"], nlohmann::json::parse("[0.0, 4.0]"));
}
