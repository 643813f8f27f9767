#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/SceneObject.h"
#include "tests/physics2d/PhysicsWorld.h"
#include "tests/support/CaseName.h"

using engine::Vec2;

namespace {

constexpr float kDt = engine::Time::kPhysicsStep;

// Box2D integrates velocity before position (semi-implicit Euler): after n steps from rest
// y = y0 + g dt² n(n+1)/2, with or without colliders since the mass is explicit.
TEST_F(PhysicsWorld, FreeFallFollowsTheIntegrator) {
  struct Case {
    const char* what;
    float gravityScale;
    bool collider;
  };
  const Case cases[] = {{"full gravity", 1, true},
                        {"a tenth, as cells fall", 0.1f, true},
                        {"no collider at all", 1, false},
                        {"no gravity", 0, true}};
  std::vector<engine::SceneObject*> objects;
  for (const Case& c : cases) {
    engine::SceneObject* o = Object(c.what, {static_cast<float>(objects.size()) * 5, 100});
    Body(o, false, c.gravityScale);
    if (c.collider) Circle(o, 0.5f, false);
    objects.push_back(o);
  }
  for (int n = 1; n <= 60; ++n) {
    Step();
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const float expected = 100 + cases[i].gravityScale * -9.81f * kDt * kDt * static_cast<float>(n * (n + 1)) / 2;
      ASSERT_NEAR(objects[i]->Position().y, expected, 1e-4f) << cases[i].what << ", step " << n;
    }
  }
}

// A move request lands exactly on its target after one step, for either kind of body at rest.
TEST_F(PhysicsWorld, MovePositionLandsExactlyOnTheTarget) {
  for (const bool kinematic : {true, false}) {
    engine::SceneObject* o = Object(kinematic ? "Kinematic" : "Dynamic", {kinematic ? 0.0f : -10.0f, 0});
    engine::Body2D* body = Body(o, kinematic, 0);
    Box(o, {1, 1}, false);
    Step();
    const Vec2 target{kinematic ? 3.3f : -6.1f, -1.7f};
    body->MovePosition({1, 1});
    body->MovePosition(target);  // the last request wins
    Step();
    EXPECT_EQ(o->Position().xy(), target) << o->Name();
    EXPECT_EQ(body->Velocity(), Vec2{}) << o->Name();
  }
}

// A body without colliders takes forces through its explicit mass: a one-step force gives
// dv = F/m dt once, the continuous force on every step.
TEST_F(PhysicsWorld, ForcesActThroughTheExplicitMass) {
  physics->SetGravity({0, 0});
  engine::SceneObject* o = Object("Point", {0, 0});
  engine::Body2D* body = Body(o, false);
  body->SetMass(2);
  body->AddForce({4, 0});
  Step();
  EXPECT_NEAR(body->Velocity().x, 4.0f / 2 * kDt, 1e-6f);
  EXPECT_NEAR(o->Position().x, 4.0f / 2 * kDt * kDt, 1e-7f);
  Step();
  EXPECT_NEAR(body->Velocity().x, 4.0f / 2 * kDt, 1e-6f);
  body->SetForce({0, 1});
  for (int n = 0; n < 10; ++n) Step();
  EXPECT_NEAR(body->Velocity().y, 10 * 1.0f / 2 * kDt, 1e-5f);
}

// Turning a falling body kinematic stops it where it is; turning it back lets it fall again.
TEST_F(PhysicsWorld, KinematicBodiesStayPut) {
  engine::SceneObject* o = Object("Cell", {0, 10});
  engine::Body2D* body = Body(o, false);
  Circle(o, 0.3f, true);
  for (int n = 0; n < 10; ++n) Step();
  body->SetKinematic(true);
  const float height = o->Position().y;
  for (int n = 0; n < 10; ++n) Step();
  EXPECT_EQ(o->Position().y, height);
  EXPECT_EQ(body->Velocity(), Vec2{});
  body->SetKinematic(false);
  Step();
  EXPECT_NEAR(o->Position().y, height - 9.81f * kDt * kDt, 1e-5f);
}

// Transforms moved by game code reach the body at the next step; the velocity is kept.
TEST_F(PhysicsWorld, MovedTransformsArePushed) {
  physics->SetGravity({0, 0});
  engine::SceneObject* o = Object("Crate", {0, 0});
  engine::Body2D* body = Body(o, false);
  Box(o, {1, 1}, false);
  body->SetVelocity({1, 0});
  Step();
  o->SetPosition({5, 5});
  o->SetRotation(90);
  Step();
  EXPECT_NEAR(o->Position().x, 5 + kDt, 1e-5f);
  EXPECT_EQ(o->Position().y, 5);
  EXPECT_NEAR(o->Rotation(), 90, 1e-4f);
  EXPECT_EQ(body->Velocity(), (Vec2{1, 0}));
}

}  // namespace

// A non-finite value handed to a body by code is refused: the body keeps moving as before and
// its object never takes a NaN position.
TEST_F(PhysicsWorld, NonFiniteSettersAreIgnored) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
  engine::SceneObject* o = Object("Body", {0, 10});
  engine::Body2D* body = Body(o, false, 1);
  Circle(o, 0.5f, false);
  Step();
  body->SetVelocity({nan, 0});
  body->SetForce({inf, 0});
  body->AddForce({0, -inf});
  body->SetDrag(nan);
  body->SetAngularDrag(nan);
  body->SetMass(inf);
  body->SetGravityScale(nan);
  body->MovePosition({nan, nan});
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_TRUE(engine::IsFinite(o->Position())) << o->Position().x << ", " << o->Position().y;
  EXPECT_TRUE(engine::IsFinite(body->Velocity()));
  EXPECT_EQ(body->Mass(), 1);
  EXPECT_EQ(body->Drag(), 0);
  EXPECT_LT(o->Position().y, 10);  // still falling under the old gravity scale
}

namespace {

// A body with only a trigger is stepped outside Box2D's solver; its twin with a solid collider
// (on a layer that meets nothing) is stepped by Box2D. Under the same calls each step they must
// stay equal to the bit: position, velocity and sleep.
struct TwinCase {
  const char* what;
  bool kinematic;
  bool sleeps;  // the twins must fall asleep at some step
  // Runs on each twin's body before step n (counted from 1).
  std::function<void(int n, engine::Body2D& body)> drive;
};
void PrintTo(const TwinCase& c, std::ostream* os) { *os << c.what; }
class AloneTwin : public PhysicsWorld, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(AloneTwin, MovesAsBox2DWouldMoveIt) {
  const TwinCase& c = GetParam();
  engine::LayerMatrix layers;
  layers.SetCollides(5, 5, false);
  physics->SetLayerMatrix(layers);
  std::vector<engine::Body2D*> twins;
  for (const bool solid : {false, true}) {
    engine::SceneObject* o = Object(solid ? "Solved" : "Alone", {1.25f, -3.5f});
    o->SetLayer(5);
    engine::Body2D* body = Body(o, c.kinematic, 0.3f);
    body->SetDrag(0.7f);
    body->SetMass(2.5f);
    Circle(o, 0.4f, !solid);
    twins.push_back(body);
  }
  bool slept = false;
  for (int n = 1; n <= 120; ++n) {
    for (engine::Body2D* body : twins)
      if (c.drive) c.drive(n, *body);
    Step();
    const engine::Body2D& alone = *twins[0];
    const engine::Body2D& solved = *twins[1];
    ASSERT_EQ(alone.Object().Position().x, solved.Object().Position().x) << c.what << ", step " << n;
    ASSERT_EQ(alone.Object().Position().y, solved.Object().Position().y) << c.what << ", step " << n;
    ASSERT_EQ(alone.Velocity().x, solved.Velocity().x) << c.what << ", step " << n;
    ASSERT_EQ(alone.Velocity().y, solved.Velocity().y) << c.what << ", step " << n;
    ASSERT_EQ(alone.IsSleeping(), solved.IsSleeping()) << c.what << ", step " << n;
    slept = slept || alone.IsSleeping();
  }
  EXPECT_EQ(slept, c.sleeps) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Physics2D, AloneTwin,
    ::testing::Values(
        TwinCase{"falling under gravity and drag", false, false, nullptr},
        TwinCase{"pushed by a varying force", false, false,
                 [](int n, engine::Body2D& b) { b.AddForce({std::sin(0.1f * static_cast<float>(n)) * 3, 1.5f}); }},
        TwinCase{"thrown faster than a step may carry it", false, false,
                 [](int n, engine::Body2D& b) {
                   if (n == 1) b.SetVelocity({180, -20});
                 }},
        TwinCase{"at rest without gravity sleeps, then a force wakes it", false, true,
                 [](int n, engine::Body2D& b) {
                   if (n == 1) b.SetGravityScale(0);
                   if (n == 60) b.AddForce({4, 0});
                 }},
        TwinCase{"woken every step with no force never sleeps", false, false,
                 [](int n, engine::Body2D& b) {
                   if (n == 1) b.SetGravityScale(0);
                   b.AddForce({0, 0});
                 }},
        TwinCase{"kinematic, moving then stopped, sleeps", true, true,
                 [](int n, engine::Body2D& b) {
                   if (n == 1) b.SetVelocity({2.5f, -0.75f});
                   if (n == 30) b.SetVelocity({0, 0});
                 }},
        TwinCase{"turned kinematic and back", false, false,
                 [](int n, engine::Body2D& b) {
                   if (n == 20) b.SetKinematic(true);
                   if (n == 40) b.SetVelocity({1, 1});
                   if (n == 60) b.SetKinematic(false);
                 }},
        TwinCase{"moved by its transform and by move requests", false, false,
                 [](int n, engine::Body2D& b) {
                   if (n % 25 == 0) b.Object().SetPosition({0.5f * static_cast<float>(n), 2});
                   if (n % 25 == 10) b.MovePosition({-1, static_cast<float>(n)});
                 }}),
    [](const auto& info) { return testcase::CaseName(info.param.what); });

}  // namespace
