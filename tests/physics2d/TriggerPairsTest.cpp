// Trigger pairs between moving bodies: kept out of Box2D's own contacts, and followed through
// the changes that make a pair leave, come back or change hands.
#include <box2d/box2d.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "tests/physics2d/PhysicsWorld.h"
#include "tests/support/CaseName.h"

namespace {

// Asks for the base class, so circles and boxes both answer. The object must have a collider, as
// the result is not checked.
engine::Collider2D& ColliderOf(engine::SceneObject& o) { return *o.GetComponent<engine::Collider2D>(); }
engine::Body2D& BodyOf(engine::SceneObject& o) { return *o.GetComponent<engine::Body2D>(); }

// Box2D keeps the solid pair only; the trigger pairs are still found and reported.
TEST_F(PhysicsWorld, TriggerPairsAreNoBox2DContacts) {
  physics->SetGravity({0, 0});
  // Two radii of 0.4 reach 0.8: neighbours 0.5 apart overlap, the outer two at 1.0 do not, which
  // makes two pairs.
  for (const float x : {0.0f, 0.5f, 1.0f}) {
    engine::SceneObject* o = Object("Trigger", {x, 0});
    Body(o, false);
    Circle(o, 0.4f, true);
  }
  Step();
  EXPECT_EQ(physics->PairCount(), 2u);
  EXPECT_EQ(physics->SolverContactCount(), 0u);
  engine::SceneObject* a = Object("SolidA", {10, 0});
  Body(a, false);
  Circle(a, 0.4f, false);
  engine::SceneObject* b = Object("SolidB", {10.5f, 0});
  Body(b, false);
  Circle(b, 0.4f, false);
  Step();
  // The two trigger pairs and the new solid one. The solid circles stand at x = 10, out of reach
  // of the triggers, and theirs is the only pair the solver gets.
  EXPECT_EQ(physics->PairCount(), 3u);
  EXPECT_EQ(physics->SolverContactCount(), 1u);
}

// A crowd of every kind of collider jumps about for 60 steps while some leave, come back, come
// new or change layer; the trigger pairs reported at each step must be exactly the pairs whose
// shapes overlap, worked out here pair by pair.
TEST_F(PhysicsWorld, AMovingCrowdPairsExactlyAsTheShapesOverlap) {
  physics->SetGravity({0, 0});
  engine::LayerMatrix layers;
  // Members are spread over layers 1 to 3, so some overlapping pairs must stay silent because of
  // this rule alone.
  layers.SetCollides(1, 3, false);
  physics->SetLayerMatrix(layers);
  unsigned seed = 11;
  // A small generator with a fixed seed, so a failing step fails again on the next run. The shift
  // binds before the mask: 16 middle bits give 0 to 65535, and the result lies from 0 up to but
  // not including range. The first draw is 34190, so next(12) gives about 6.26. Unsigned overflow
  // wraps and is part of the sequence.
  const auto next = [&seed](float range) {
    seed = seed * 1103515245u + 12345u;
    return range * static_cast<float>(seed >> 8 & 0xffff) / 65536.0f;
  };
  struct Member {
    engine::SceneObject* object;
    int kind;
  };
  std::vector<Member> crowd;
  // Kinds: a dynamic trigger circle, a kinematic trigger box turned 30 degrees, a static trigger
  // circle, a dynamic solid circle and a static solid box.
  const auto add = [&](int kind) {
    // Braced initialisers are evaluated left to right, so x takes the first draw and y the second.
    // Adding or reordering calls to next() changes the whole run.
    engine::SceneObject* o = Object("M" + std::to_string(crowd.size()), {next(12), next(3)});
    o->SetLayer(1 + static_cast<int>(crowd.size()) % 3);
    if (kind == 0 || kind == 3) Body(o, false);
    if (kind == 1) Body(o, true);
    if (kind == 1) o->SetRotation(30);
    if (kind == 0 || kind == 2 || kind == 3) Circle(o, kind == 2 ? 0.3f : 0.4f, kind != 3);
    if (kind == 1 || kind == 4) Box(o, kind == 1 ? engine::Vec2{0.8f, 0.5f} : engine::Vec2{0.6f, 0.6f}, kind == 1);
    crowd.push_back({o, kind});
  };
  for (int i = 0; i < 40; ++i) add(i % 5);
  // Rebuilds the shape from the kind alone, so the expected pairs owe nothing to the engine's
  // colliders. The numbers must follow those in add(): SetAsBox takes half extents, so the 0.8 by
  // 0.5 box becomes 0.4 and 0.25.
  const auto shapeOf = [](const Member& m) -> std::unique_ptr<b2Shape> {
    if (m.kind == 1 || m.kind == 4) {
      auto box = std::make_unique<b2PolygonShape>();
      if (m.kind == 1) box->SetAsBox(0.4f, 0.25f);
      else box->SetAsBox(0.3f, 0.3f);
      return box;
    }
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = m.kind == 2 ? 0.3f : 0.4f;
    return circle;
  };
  for (int step = 1; step <= 60; ++step) {
    // About a third of the crowd jumps before each step, and which third changes with the step:
    // indices 2, 5, 8 and so on at step 1, then 1, 4, 7 at step 2.
    for (std::size_t i = 0; i < crowd.size(); ++i)
      if ((i + static_cast<std::size_t>(step)) % 3 == 0) crowd[i].object->SetPosition({next(12), next(3)});
    if (step % 7 == 0) {
      // Destroy and erase must work out the same index, so both come before the size changes. At
      // step 7 member 7 of 40 goes; of the 39 left, number 21 has its collider switched and number
      // 35 moves to layer 2.
      world.Destroy(crowd[static_cast<std::size_t>(step) % crowd.size()].object);
      crowd.erase(crowd.begin() + static_cast<long>(static_cast<std::size_t>(step) % crowd.size()));
      engine::Collider2D& toggled = ColliderOf(*crowd[static_cast<std::size_t>(step * 3) % crowd.size()].object);
      toggled.SetEnabled(!toggled.Enabled());
      crowd[static_cast<std::size_t>(step * 5) % crowd.size()].object->SetLayer(1 + step % 3);
    }
    // Steps 10 to 60 add kinds 1, 2, 3, 4, 0 and 1.
    if (step % 10 == 0) add(step / 10 % 5);
    std::set<std::pair<std::string, std::string>> reported, expected;
    for (const std::string& line : Step()) {
      // The word between the first and last space is the kind, so object names must hold no
      // spaces. Only "stay" is kept: it comes on every step of an overlap, the first included,
      // while solid pairs say "contact-stay".
      const auto space = line.find(' '), last = line.rfind(' ');
      if (line.substr(space + 1, last - space - 1) != "stay") continue;
      // Sorting the names makes "M3 stay M7" and "M7 stay M3" one entry. std::minmax returns
      // references to the temporary strings, so the insert has to copy them within this statement.
      reported.insert(std::minmax(line.substr(0, space), line.substr(last + 1)));
    }
    for (std::size_t i = 0; i < crowd.size(); ++i)
      for (std::size_t j = i + 1; j < crowd.size(); ++j) {
        const Member& a = crowd[i];
        const Member& b = crowd[j];
        // One trigger side is enough; kinds 3 and 4 are the solid ones.
        const bool trigger = a.kind <= 2 || b.kind <= 2;
        const auto isStatic = [](const Member& m) { return m.kind == 2 || m.kind == 4; };
        // Kinds 2 and 4 have no body, and two colliders without one are not expected to pair even
        // when they overlap.
        const bool bothStatic = isStatic(a) && isStatic(b);
        if (!trigger || bothStatic || !ColliderOf(*a.object).Enabled() || !ColliderOf(*b.object).Enabled() ||
            !layers.Collides(a.object->Layer(), b.object->Layer()))
          continue;
        b2Transform xa, xb;
        // Read after the step, so a solid circle pushed by the solver is tested where the step
        // left it. Box2D wants the angle in radians.
        xa.Set({a.object->Position().x, a.object->Position().y}, a.object->Rotation() * engine::kDegToRad);
        xb.Set({b.object->Position().x, b.object->Position().y}, b.object->Rotation() * engine::kDegToRad);
        if (b2TestOverlap(shapeOf(a).get(), 0, shapeOf(b).get(), 0, xa, xb))
          expected.insert(std::minmax(a.object->Name(), b.object->Name()));
      }
    ASSERT_EQ(reported, expected) << "step " << step;
    // Keeps the comparison from passing on empty sets: at least four pairs must overlap at each
    // step.
    ASSERT_GT(expected.size(), 3u) << "step " << step;
  }
}

// One scenario for the pair A and B. A step in which A hears nothing is an empty string in
// seenByA, not a missing entry.
struct PairCase {
  const char* what;
  // Runs before every step (counted from 1); A and B are found by name.
  std::function<void(int step, engine::World& world)> change;
  std::vector<std::string> seenByA;  // A's messages of steps 1 to 6, one string a step
};
// GoogleTest finds this by argument lookup and prints the description instead of the raw bytes of
// the struct.
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.what; }
class TriggerPair : public PhysicsWorld, public ::testing::WithParamInterface<PairCase> {};


// Two dynamic trigger circles drift slowly side by side while they overlap, so Box2D's broad
// phase moves their boxes now and then; the change must end, keep or restart the pair as stated.
TEST_P(TriggerPair, FollowsTheChange) {
  const PairCase& c = GetParam();
  engine::LayerMatrix layers;
  layers.SetCollides(1, 2, false);
  physics->SetLayerMatrix(layers);
  physics->SetGravity({0, 0});
  engine::SceneObject* a = Object("A", {0, 0});
  // Radii of 0.5 reach 1.0 and the centres are 0.6 apart. Both get the same velocity, so the gap
  // holds and only the change can break the pair.
  engine::SceneObject* b = Object("B", {0.6f, 0});
  for (engine::SceneObject* o : {a, b}) {
    o->SetLayer(1);
    Body(o, false)->SetVelocity({0, 2});
    Circle(o, 0.5f, true);
  }
  std::vector<std::string> seen;
  for (int n = 1; n <= 6; ++n) {
    // Runs before the step, so its effect shows in the same entry of seen. The check is needed
    // because calling an empty std::function throws.
    if (c.change) c.change(n, world);
    std::string line;
    // Cuts the leading "A " and joins the rest: "A begin B" and "A stay B" become "begin B, stay
    // B".
    for (const std::string& l : Only(Step(), "A")) line += (line.empty() ? "" : ", ") + l.substr(2);
    seen.push_back(line);
  }
  EXPECT_EQ(seen, c.seenByA) << c.what;
}

using engine::World;
// Looked up by name on each call, because a case may replace the object and leave an older pointer
// dangling.
engine::SceneObject& A(World& world) { return *world.FindObject("A"); }
engine::SceneObject& B(World& world) { return *world.FindObject("B"); }
const std::vector<std::string> kAlwaysTogether = {"begin B, stay B", "stay B", "stay B", "stay B", "stay B", "stay B"};
const std::vector<std::string> kApartAtThreeBackAtFive = {"begin B, stay B", "stay B", "end B", "",
                                                          "begin B, stay B", "stay B"};

INSTANTIATE_TEST_SUITE_P(
    Physics2D, TriggerPair,
    ::testing::Values(
        PairCase{"left alone", nullptr, kAlwaysTogether},
        PairCase{"layer moved to one it does not meet and back",
                 [](int step, World& world) {
                   if (step == 3) B(world).SetLayer(2);
                   if (step == 5) B(world).SetLayer(1);
                 },
                 kApartAtThreeBackAtFive},
        PairCase{"moved away by its transform and back",
                 [](int step, World& world) {
                   // B ends up 5.6 from A, far beyond the reach of 1.0. Shifting from the current
                   // position keeps the drift made so far, so the way back restores the gap.
                   if (step == 3) B(world).SetPosition(B(world).Position() + engine::Vec3{5, 0, 0});
                   if (step == 5) B(world).SetPosition(B(world).Position() - engine::Vec3{5, 0, 0});
                 },
                 kApartAtThreeBackAtFive},
        PairCase{"other side turned solid",
                 [](int step, World& world) {
                   // A is still a trigger, so this remains a trigger pair and must neither end nor
                   // begin anew.
                   if (step == 3) ColliderOf(B(world)).SetTrigger(false);
                 },
                 kAlwaysTogether},
        PairCase{"both turned solid",
                 [](int step, World& world) {
                   if (step != 3) return;
                   // With no trigger left the overlap has to end and the solid contact begin
                   // within the same step.
                   ColliderOf(A(world)).SetTrigger(false);
                   ColliderOf(B(world)).SetTrigger(false);
                 },
                 {"begin B, stay B", "stay B", "end B, contact-begin B, contact-stay B", "contact-stay B",
                  "contact-stay B", "contact-stay B"}},
        PairCase{"collider disabled and enabled again in one frame",
                 [](int step, World& world) {
                   if (step != 3) return;
                   // Nothing has moved by the next step, yet the pair must not pass as unbroken: A
                   // hears the end and a new begin together.
                   ColliderOf(B(world)).SetEnabled(false);
                   ColliderOf(B(world)).SetEnabled(true);
                 },
                 {"begin B, stay B", "stay B", "end B, begin B, stay B", "stay B", "stay B", "stay B"}},
        PairCase{"other side replaced in the same place",
                 [](int step, World& world) {
                   if (step != 3) return;
                   // Copied before B is destroyed. The newcomer takes the same name, layer, place
                   // and velocity, so only its identity differs, and A must still hear the old one
                   // end.
                   const engine::Vec3 at = B(world).Position();
                   world.Destroy(&B(world));
                   engine::SceneObject* other = world.CreateObject("B");
                   other->SetPosition(at);
                   other->SetLayer(1);
                   other->AddComponent<engine::Body2D>()->SetVelocity({0, 2});
                   auto* circle = other->AddComponent<engine::CircleCollider2D>();
                   circle->SetRadius(0.5f);
                   circle->SetTrigger(true);
                 },
                 {"begin B, stay B", "stay B", "end B, begin B, stay B", "stay B", "stay B", "stay B"}},
        PairCase{"body disabled, its trigger left static and moved away, then body back",
                 [](int step, World& world) {
                   // Without its body A's trigger counts as static, and it still pairs with B,
                   // whose body is dynamic. The pair therefore lasts through step 3 and ends only
                   // with the move at step 4.
                   if (step == 3) BodyOf(A(world)).SetEnabled(false);
                   if (step == 4) A(world).SetPosition(A(world).Position() + engine::Vec3{5, 0, 0});
                   if (step == 5) {
                     A(world).SetPosition(A(world).Position() - engine::Vec3{5, 0, 0});
                     BodyOf(A(world)).SetEnabled(true);
                   }
                 },
                 {"begin B, stay B", "stay B", "stay B", "end B", "begin B, stay B", "stay B"}},
        PairCase{"one body turned kinematic",
                 [](int step, World& world) {
                   if (step == 3) BodyOf(A(world)).SetKinematic(true);
                 },
                 kAlwaysTogether},
        PairCase{"both bodies turned kinematic, then dynamic again",
                 [](int step, World& world) {
                   // Box2D makes no contact between two kinematic bodies, so the pair has to pass
                   // to the kinematic search at step 3 and back at step 5 without an end or a
                   // second begin.
                   for (engine::SceneObject* o : {&A(world), &B(world)}) {
                     if (step == 3) BodyOf(*o).SetKinematic(true);
                     if (step == 5) BodyOf(*o).SetKinematic(false);
                   }
                 },
                 kAlwaysTogether}),
    [](const auto& info) { return testcase::CaseName(info.param.what); });

}  // namespace
