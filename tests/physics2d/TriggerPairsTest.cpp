// Trigger pairs between moving bodies: kept out of Box2D's own contacts, and followed through
// the changes that make a pair leave, come back or change hands.
#include <functional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "tests/physics2d/PhysicsWorld.h"
#include "tests/support/CaseName.h"

namespace {

// Box2D keeps the solid pair only; the trigger pairs are still found and reported.
TEST_F(PhysicsWorld, TriggerPairsAreNoBox2DContacts) {
  physics->SetGravity({0, 0});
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
  EXPECT_EQ(physics->PairCount(), 3u);
  EXPECT_EQ(physics->SolverContactCount(), 1u);
}

struct PairCase {
  const char* what;
  // Runs before every step (counted from 1); A and B are found by name.
  std::function<void(int step, engine::World& world)> change;
  std::vector<std::string> seenByA;  // A's messages of steps 1 to 6, one string a step
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.what; }
class TriggerPair : public PhysicsWorld, public ::testing::WithParamInterface<PairCase> {};

engine::Collider2D& ColliderOf(engine::SceneObject& o) { return *o.GetComponent<engine::Collider2D>(); }
engine::Body2D& BodyOf(engine::SceneObject& o) { return *o.GetComponent<engine::Body2D>(); }

// Two dynamic trigger circles drift slowly side by side while they overlap, so Box2D's broad
// phase moves their boxes now and then; the change must end, keep or restart the pair as stated.
TEST_P(TriggerPair, FollowsTheChange) {
  const PairCase& c = GetParam();
  engine::LayerMatrix layers;
  layers.SetCollides(1, 2, false);
  physics->SetLayerMatrix(layers);
  physics->SetGravity({0, 0});
  engine::SceneObject* a = Object("A", {0, 0});
  engine::SceneObject* b = Object("B", {0.6f, 0});
  for (engine::SceneObject* o : {a, b}) {
    o->SetLayer(1);
    Body(o, false)->SetVelocity({0, 2});
    Circle(o, 0.5f, true);
  }
  std::vector<std::string> seen;
  for (int n = 1; n <= 6; ++n) {
    if (c.change) c.change(n, world);
    std::string line;
    for (const std::string& l : Only(Step(), "A")) line += (line.empty() ? "" : ", ") + l.substr(2);
    seen.push_back(line);
  }
  EXPECT_EQ(seen, c.seenByA) << c.what;
}

using engine::World;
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
                   if (step == 3) B(world).SetPosition(B(world).Position() + engine::Vec3{5, 0, 0});
                   if (step == 5) B(world).SetPosition(B(world).Position() - engine::Vec3{5, 0, 0});
                 },
                 kApartAtThreeBackAtFive},
        PairCase{"other side turned solid",
                 [](int step, World& world) {
                   if (step == 3) ColliderOf(B(world)).SetTrigger(false);
                 },
                 kAlwaysTogether},
        PairCase{"both turned solid",
                 [](int step, World& world) {
                   if (step != 3) return;
                   ColliderOf(A(world)).SetTrigger(false);
                   ColliderOf(B(world)).SetTrigger(false);
                 },
                 {"begin B, stay B", "stay B", "end B, contact-begin B, contact-stay B", "contact-stay B",
                  "contact-stay B", "contact-stay B"}},
        PairCase{"collider disabled and enabled again in one frame",
                 [](int step, World& world) {
                   if (step != 3) return;
                   ColliderOf(B(world)).SetEnabled(false);
                   ColliderOf(B(world)).SetEnabled(true);
                 },
                 {"begin B, stay B", "stay B", "end B, begin B, stay B", "stay B", "stay B", "stay B"}},
        PairCase{"other side replaced in the same place",
                 [](int step, World& world) {
                   if (step != 3) return;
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
        PairCase{"one body turned kinematic",
                 [](int step, World& world) {
                   if (step == 3) BodyOf(A(world)).SetKinematic(true);
                 },
                 kAlwaysTogether},
        PairCase{"both bodies turned kinematic, then dynamic again",
                 [](int step, World& world) {
                   for (engine::SceneObject* o : {&A(world), &B(world)}) {
                     if (step == 3) BodyOf(*o).SetKinematic(true);
                     if (step == 5) BodyOf(*o).SetKinematic(false);
                   }
                 },
                 kAlwaysTogether}),
    [](const auto& info) { return testcase::CaseName(info.param.what); });

}  // namespace
