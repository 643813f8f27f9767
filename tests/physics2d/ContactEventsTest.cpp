#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "tests/physics2d/PhysicsWorld.h"
#include "tests/support/CaseName.h"

using engine::Vec2;

namespace {

enum class MOVE { MOVE_POSITION, TRANSFORM, VELOCITY };
enum class KIND { STATIC, KINEMATIC, DYNAMIC };

struct PassCase {
  const char* what;
  KIND moverKind;
  MOVE move;
  bool moverTrigger;
  KIND zoneKind;
  bool zoneTrigger;
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.what; }

class ContactPass : public PhysicsWorld, public ::testing::WithParamInterface<PassCase> {};

// A circle of radius 0.25 crosses a unit box at 0.1 per step from x = -2: it overlaps while
// |x| < 0.75, i.e. on the 15 steps from x = -0.7 to 0.7, whichever side is the trigger and
// whether Box2D or the kinematic search finds the pair.
TEST_P(ContactPass, BeginOnceStayEveryStepEndOnce) {
  const PassCase& c = GetParam();
  physics->SetGravity({0, 0});
  engine::SceneObject* zone = Object("Zone", {0, 0});
  if (c.zoneKind != KIND::STATIC) Body(zone, c.zoneKind == KIND::KINEMATIC);
  Box(zone, {1, 1}, c.zoneTrigger);
  engine::SceneObject* mover = Object("Mover", {-2, 0});
  engine::Body2D* body = Body(mover, c.moverKind == KIND::KINEMATIC);
  Circle(mover, 0.25f, c.moverTrigger);
  if (c.move == MOVE::VELOCITY) body->SetVelocity({5, 0});

  Lines seen;
  for (int n = 1; n <= 40; ++n) {
    const Vec2 target{-2 + 0.1f * static_cast<float>(n), 0};
    if (c.move == MOVE::MOVE_POSITION) body->MovePosition(target);
    if (c.move == MOVE::TRANSFORM) mover->SetPosition(target);
    const Lines step = Step();
    seen.insert(seen.end(), step.begin(), step.end());
    EXPECT_NEAR(mover->Position().x, target.x, 1e-5f) << "step " << n;
  }
  for (const char* self : {"Zone", "Mover"}) {
    const std::string other = std::string(self) == "Zone" ? "Mover" : "Zone";
    Lines expected = {std::string(self) + " begin " + other};
    expected.insert(expected.end(), 15, std::string(self) + " stay " + other);
    expected.push_back(std::string(self) + " end " + other);
    EXPECT_EQ(Only(seen, self), expected) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Physics2D, ContactPass,
                         ::testing::Values(PassCase{"kinematic trigger moved by request through a static trigger",
                                                    KIND::KINEMATIC, MOVE::MOVE_POSITION, true, KIND::STATIC, true},
                                           PassCase{"kinematic trigger moved by its transform", KIND::KINEMATIC,
                                                    MOVE::TRANSFORM, true, KIND::STATIC, true},
                                           PassCase{"kinematic solid circle through a static trigger", KIND::KINEMATIC,
                                                    MOVE::MOVE_POSITION, false, KIND::STATIC, true},
                                           PassCase{"kinematic trigger through a static solid box", KIND::KINEMATIC,
                                                    MOVE::MOVE_POSITION, true, KIND::STATIC, false},
                                           PassCase{"kinematic trigger through a kinematic trigger", KIND::KINEMATIC,
                                                    MOVE::MOVE_POSITION, true, KIND::KINEMATIC, true},
                                           PassCase{"dynamic trigger flying through a static trigger", KIND::DYNAMIC,
                                                    MOVE::VELOCITY, true, KIND::STATIC, true},
                                           PassCase{"dynamic solid circle flying through a kinematic trigger",
                                                    KIND::DYNAMIC, MOVE::VELOCITY, false, KIND::KINEMATIC, true}),
                         [](const auto& info) { return testcase::CaseName(info.param.what); });

// A solid crate dropped on solid ground: one begin on each side with the impact, a stay on
// every step while it rests (asleep too), no end.
TEST_F(PhysicsWorld, CrateLandsStaysInContactAndSleeps) {
  engine::SceneObject* ground = Object("Ground", {0, -0.5f});
  Box(ground, {10, 1}, false);
  engine::SceneObject* crate = Object("Crate", {0, 2});
  engine::Body2D* body = Body(crate, false);
  Box(crate, {1, 1}, false);

  Lines seen;
  for (int n = 0; n < 150; ++n) {
    const Lines step = Step();
    seen.insert(seen.end(), step.begin(), step.end());
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Crate contact-begin Ground"), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Ground contact-begin Crate"), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Crate contact-end Ground"), 0);
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_NEAR(crate->Position().y, 0.5f, 0.02f);
  EXPECT_EQ(Step(), (Lines{"Ground contact-stay Crate", "Crate contact-stay Ground"}));

  const engine::Collision2D& hit = recorders[1]->firstContact;  // the crate's view
  EXPECT_EQ(hit.object, ground);
  EXPECT_EQ(hit.body, nullptr);
  EXPECT_EQ(hit.pointCount, 2);
  EXPECT_NEAR(hit.normal.x, 0, 1e-4f);
  EXPECT_NEAR(hit.normal.y, -1, 1e-4f);
  EXPECT_NEAR(hit.points[0].y, 0, 0.02f);
  EXPECT_GT(hit.relativeVelocity.y, 4.5f);  // it fell 1.5 m: about 5.4 m/s
  EXPECT_NEAR(recorders[0]->firstContact.relativeVelocity.y, -hit.relativeVelocity.y, 1e-5f);
}

// A collider that leaves ends its pairs: the side still present hears the end (at the latest
// before the leaver is freed), the leaver only if its object is still active.
enum class LEAVE { DESTROY_OBJECT, DESTROY_LATER, DESTROY_COLLIDER, DISABLE_COLLIDER, DEACTIVATE_OBJECT };
struct LeaveCase {
  const char* what;
  LEAVE how;
  int visitorEnds;
  int staysBeforeLeaving;  // steps run before it is gone
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.what; }
class ContactLeave : public PhysicsWorld, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ContactLeave, TheOtherSideGetsOneEnd) {
  const LeaveCase& c = GetParam();
  Box(Object("Zone", {0, 0}), {1, 1}, true);
  engine::SceneObject* visitor = Object("Visitor", {0.2f, 0});
  Body(visitor, true);
  engine::CircleCollider2D* circle = Circle(visitor, 0.25f, false);
  ASSERT_EQ(Step(), (Lines{"Zone begin Visitor", "Visitor begin Zone", "Zone stay Visitor", "Visitor stay Zone"}));

  bool done = false;
  recorders[0]->onFrame = [&] {
    if (done) return;
    done = true;
    switch (c.how) {
      case LEAVE::DESTROY_OBJECT:
        world.Destroy(visitor);
        break;
      case LEAVE::DESTROY_LATER:
        world.Destroy(visitor, 0.01f);
        break;
      case LEAVE::DESTROY_COLLIDER:
        world.Destroy(circle);
        break;
      case LEAVE::DISABLE_COLLIDER:
        circle->SetEnabled(false);
        break;
      case LEAVE::DEACTIVATE_OBJECT:
        visitor->SetActive(false);
        break;
    }
  };
  Lines seen;
  for (int n = 0; n < 3; ++n) {
    const Lines step = Step();
    seen.insert(seen.end(), step.begin(), step.end());
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Zone end Visitor"), 1) << c.what;
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Visitor end Zone"), c.visitorEnds) << c.what;
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Zone stay Visitor"), c.staysBeforeLeaving) << c.what;
  EXPECT_EQ(physics->PairCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Physics2D, ContactLeave,
                         ::testing::Values(LeaveCase{"object destroyed", LEAVE::DESTROY_OBJECT, 0, 1},
                                           LeaveCase{"object destroyed a frame later", LEAVE::DESTROY_LATER, 0, 2},
                                           LeaveCase{"collider destroyed", LEAVE::DESTROY_COLLIDER, 1, 1},
                                           LeaveCase{"collider disabled", LEAVE::DISABLE_COLLIDER, 1, 1},
                                           LeaveCase{"object deactivated", LEAVE::DEACTIVATE_OBJECT, 0, 1}),
                         [](const auto& info) { return testcase::CaseName(info.param.what); });

// A begin handler destroys the visitor and creates a replacement in the same place: nothing
// more reaches the destroyed one, the zone hears its end, the newcomer begins at the next step.
TEST_F(PhysicsWorld, HandlerMayDestroyAndCreateObjects) {
  Box(Object("Zone", {0, 0}), {1, 1}, true);
  engine::SceneObject* visitor = Object("Visitor", {0.2f, 0});
  Body(visitor, true);
  Circle(visitor, 0.25f, true);
  recorders[0]->onBegin = [&](engine::Collider2D& other) {
    if (other.Object().Name() != "Visitor") return;
    world.Destroy(&other.Object());
    engine::SceneObject* newcomer = Object("Newcomer", {0.2f, 0});
    Body(newcomer, true);
    Circle(newcomer, 0.25f, true);
  };
  EXPECT_EQ(Step(), (Lines{"Zone begin Visitor", "Zone end Visitor"}));
  EXPECT_EQ(Step(), (Lines{"Zone begin Newcomer", "Newcomer begin Zone", "Zone stay Newcomer", "Newcomer stay Zone"}));
}

// A collider on a child object belongs to the ancestor's body: it moves with it, its offset
// and radius scale with its lossy scale, and its messages reach the child and the body's object.
TEST_F(PhysicsWorld, ChildColliderJoinsTheAncestorsBody) {
  Box(Object("Zone", {3, 0}), {1, 1}, true);  // x from 2.5 to 3.5
  engine::SceneObject* cell = Object("Cell", {0, 0});
  engine::Body2D* body = Body(cell, true);
  engine::SceneObject* shape = Object("Shape", {1, 0}, cell);
  shape->SetLocalScale({2, 2, 1});
  engine::CircleCollider2D* circle = Circle(shape, 0.25f, true);
  circle->SetOffset({0.1f, 0});
  EXPECT_EQ(Step(), Lines{});
  EXPECT_EQ(circle->AttachedBody(), body);

  body->MovePosition({1.1f, 0});  // centre 1.1 + 1 + 0.2 = 2.3, radius 0.5: reaches 2.8
  const Lines moved = Step();
  EXPECT_EQ(std::count(moved.begin(), moved.end(), "Shape begin Zone"), 1);
  EXPECT_EQ(std::count(moved.begin(), moved.end(), "Cell begin Zone"), 1);
  EXPECT_EQ(std::count(moved.begin(), moved.end(), "Zone begin Shape"), 1);

  shape->SetLocalScale({1, 1, 1});  // centre 2.2, radius 0.25: reaches 2.45
  const Lines shrunk = Step();
  EXPECT_EQ(std::count(shrunk.begin(), shrunk.end(), "Zone end Shape"), 1);
  EXPECT_EQ(std::count(shrunk.begin(), shrunk.end(), "Cell end Zone"), 1);
}

}  // namespace

namespace {
// Handles overlap stays only, counting them.
class StayCounter : public engine::Component {
 public:
  int stays = 0;
  void OnOverlapStay2D(engine::Collider2D& /*other*/) override { ++stays; }
};
}  // namespace

// Messages stop reaching the components that ignore them, and keep reaching those that handle
// them, on every step, with the ignoring ones before and after them on the object.
TEST_F(PhysicsWorld, ContactMessagesReachOnlyComponentsThatHandleThem) {
  physics->SetGravity({0, 0});
  engine::SceneObject* zone = Object("Zone", {0, 0});
  Box(zone, {2, 2}, true);
  engine::SceneObject* mover = world.CreateObject("Mover");
  auto* before = mover->AddComponent<engine::Component>();
  Body(mover, true);
  Circle(mover, 0.25f, true);
  auto* counter = mover->AddComponent<StayCounter>();
  for (int n = 0; n < 5; ++n) Step();
  EXPECT_EQ(counter->stays, 5);
  EXPECT_TRUE(counter->Handles(engine::Component::OVERLAP_STAY_2D));
  EXPECT_FALSE(counter->Handles(engine::Component::OVERLAP_BEGIN_2D));
  EXPECT_FALSE(before->Handles(engine::Component::OVERLAP_STAY_2D));
  EXPECT_FALSE(before->Handles(engine::Component::OVERLAP_BEGIN_2D));
  EXPECT_TRUE(before->Handles(engine::Component::CONTACT_STAY_2D));  // no solid contact was sent
}
