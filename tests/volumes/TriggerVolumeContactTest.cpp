/*
 * Checks the begin, stay and end messages between overlapping trigger volumes. The tests place
 * spheres and boxes, run physics steps through Step and compare the lines logged in that step,
 * where "A begin B" means that A was told about B. They cover the overlap geometry, volumes that
 * are disabled, deactivated or destroyed, and handlers that change the world while messages are
 * being delivered. Ignored pairs, volumes sharing an object and loading from a template come last.
 * Loops over cases clear the world after each one, so that names and pairs do not carry over.
 */
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/Reflection.h"
#include "engine/Template.h"
#include "tests/volumes/VolumeWorld.h"

using engine::Vec3;

namespace {

// The sphere reaches x 0.5 and the box is 0.5 wide on each side, so they overlap while x is below
// 1. At 0.9 the near face is at 0.4 and the pair begins; at 1.2 it is at 0.7 and the pair ends.
TEST_F(VolumeWorld, BeginStayEndOverAScriptedPass) {
  Sphere("A", {0, 0, 0}, 0.5f);
  engine::BoxVolume* b = Box("B", {3, 0, 0}, {1, 1, 1});
  struct StepCase {
    float x;
    Lines expected;
  };
  const std::vector<StepCase> steps = {
      {3.0f, {}},
      {0.9f, {"A begin B", "B begin A"}},
      {0.4f, {"A stay B", "B stay A"}},
      {0.0f, {"A stay B", "B stay A"}},
      {1.2f, {"A end B", "B end A"}},
      {3.0f, {}},
  };
  for (const auto& s : steps) {
    b->Object().SetPosition({s.x, 0, 0});
    EXPECT_EQ(Step(), s.expected) << "box at x = " << s.x;
  }
  // Stay comes on every physics step, also when one frame runs several.
  b->Object().SetPosition({0, 0, 0});
  // This step delivers the begin, and its lines are cleared so that the count below sees only the
  // frame that follows.
  Step();
  log.clear();
  // One frame lasting five physics steps must give five stay messages, not one.
  world.RunFrame(5 * engine::Time::kPhysicsStep);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A stay B"), 5);
}

// Sizes follow the object's scale, centres its transform; boxes stay axis aligned.
TEST_F(VolumeWorld, OverlapFollowsShapeScaleAndOffset) {
  enum class SHAPE { SPHERE, BOX };
  struct Case {
    const char* what;
    SHAPE first;
    // Scale, centre and rotation go to the first shape only. The second is a plain shape moved to
    // its position.
    Vec3 scale, centre;
    float rotation;
    SHAPE second;
    Vec3 position;
    bool overlaps;
  };
  const Vec3 one{1, 1, 1};
  // Touching at distance 1.0 = 0.5 + 0.5 does not count as overlap. Scale {1, 3, 1} makes the
  // radius 1.5, which with 0.5 reaches past 1.8. Centre 1 at scale 2 lies at 2 with radius 1, so
  // 3.4 is 1.4 away, under 1.5. Beyond the box corner at (0.5, 0.5), a sphere at (0.8, 0.8) is
  // 0.42 away and overlaps, while at (0.9, 0.9) it is 0.57 away and does not. Turning by 90
  // degrees takes centre (2, 0) to (0, 2), but the wide box still spans x -2 to 2.
  const std::vector<Case> cases = {
      {"spheres apart", SHAPE::SPHERE, one, {}, 0, SHAPE::SPHERE, {1.1f, 0}, false},
      {"spheres touching", SHAPE::SPHERE, one, {}, 0, SHAPE::SPHERE, {1.0f, 0}, false},
      {"spheres overlapping", SHAPE::SPHERE, one, {}, 0, SHAPE::SPHERE, {0.9f, 0}, true},
      {"spheres at another depth", SHAPE::SPHERE, one, {}, 0, SHAPE::SPHERE, {0, 0, 1.2f}, false},
      {"sphere scaled by its largest axis", SHAPE::SPHERE, {1, 3, 1}, {}, 0, SHAPE::SPHERE, {1.8f, 0}, true},
      {"sphere centre offset and scaled", SHAPE::SPHERE, {2, 2, 2}, {1, 0, 0}, 0, SHAPE::SPHERE, {3.4f, 0}, true},
      {"boxes overlapping", SHAPE::BOX, one, {}, 0, SHAPE::BOX, {0.9f, 0.9f}, true},
      {"boxes apart in y", SHAPE::BOX, one, {}, 0, SHAPE::BOX, {0.9f, 1.1f}, false},
      {"box scaled on x", SHAPE::BOX, {4, 1, 1}, {}, 0, SHAPE::SPHERE, {2.3f, 0}, true},
      {"sphere near a box corner", SHAPE::BOX, one, {}, 0, SHAPE::SPHERE, {0.8f, 0.8f}, true},
      {"sphere beyond a box corner", SHAPE::BOX, one, {}, 0, SHAPE::SPHERE, {0.9f, 0.9f}, false},
      {"rotation moves the centre", SHAPE::BOX, one, {2, 0, 0}, 90, SHAPE::SPHERE, {0, 2.2f}, true},
      {"rotation does not turn the box", SHAPE::BOX, {4, 0.2f, 1}, {}, 90, SHAPE::SPHERE, {1.5f, 0}, true},
  };
  for (const auto& c : cases) {
    auto add = [&](SHAPE shape, const std::string& name, Vec3 position) -> engine::TriggerVolume* {
      if (shape == SHAPE::SPHERE) return Sphere(name, position, 0.5f);
      return Box(name, position, {1, 1, 1});
    };
    engine::TriggerVolume* first = add(c.first, "A", {});
    first->Object().SetLocalScale(c.scale);
    first->Object().SetLocalRotation(c.rotation);
    first->SetCentre(c.centre);
    add(c.second, "B", c.position);
    // Any message at all means that the pair overlapped; which one does not matter here.
    EXPECT_EQ(!Step().empty(), c.overlaps) << c.what;
    world.Clear();
  }
}

TEST_F(VolumeWorld, PairEndsWhenAVolumeLeaves) {
  enum class HOW { DISABLE_VOLUME, DEACTIVATE_OBJECT, DESTROY_OBJECT, DESTROY_VOLUME };
  struct Case {
    HOW how;
    Lines atOnce;    // during the call
    Lines nextStep;  // at the step after it
  };
  // A disabled volume still hears its own end, a deactivated object does not, and both ends wait
  // for the next step. Destroying the object or just the volume tells A during the call and B
  // nothing.
  const std::vector<Case> cases = {
      {HOW::DISABLE_VOLUME, {}, {"A end B", "B end A"}},
      {HOW::DEACTIVATE_OBJECT, {}, {"A end B"}},
      {HOW::DESTROY_OBJECT, {"A end B"}, {}},
      {HOW::DESTROY_VOLUME, {"A end B"}, {}},
  };
  for (const auto& c : cases) {
    Sphere("A", {0, 0, 0}, 0.5f);
    engine::SphereVolume* b = Sphere("B", {0.5f, 0, 0}, 0.5f);
    Step();
    // Drops the begin lines, so that the log shows only what the call itself sends.
    log.clear();
    switch (c.how) {
      case HOW::DISABLE_VOLUME: b->SetEnabled(false); break;
      case HOW::DEACTIVATE_OBJECT: b->Object().SetActive(false); break;
      case HOW::DESTROY_OBJECT: world.Destroy(&b->Object()); break;
      case HOW::DESTROY_VOLUME: world.Destroy(b); break;
    }
    EXPECT_EQ(log, c.atOnce) << static_cast<int>(c.how);
    EXPECT_EQ(Step(), c.nextStep) << static_cast<int>(c.how);
    // A second quiet step shows that the end is not sent twice.
    EXPECT_EQ(Step(), Lines{}) << static_cast<int>(c.how);
    EXPECT_EQ(system->PairCount(), 0u);
    world.Clear();
  }
}

TEST_F(VolumeWorld, ReenabledVolumeBeginsAgain) {
  Sphere("A", {0, 0, 0}, 0.5f);
  engine::SphereVolume* b = Sphere("B", {0.5f, 0, 0}, 0.5f);
  Step();
  b->SetEnabled(false);
  // The end is delivered in this step, so the overlap found after enabling is a new pair and gives
  // begin, not stay.
  Step();
  b->SetEnabled(true);
  EXPECT_EQ(Step(), (Lines{"A begin B", "B begin A"}));
}

// Handlers run after all pairs are known, so they may destroy and create volumes.
class DestroyOnBegin : public engine::Component {
 public:
  std::string victim;  // name of the object to destroy on touching B
  void OnVolumeBegin(engine::TriggerVolume& other) override {
    // Without this check the begin with Spawned in the next step would spawn and destroy again.
    if (other.Object().Name() != "B") return;
    engine::SceneObject* spawned = engine::CreateObject("Spawned");
    spawned->SetPosition(Object().Position());
    spawned->AddComponent<engine::SphereVolume>();
    // This comes last because the victim may be this component's own object, which the lines above
    // still use.
    engine::Destroy(Object().OwnerWorld()->FindObject(victim));
  }
};

TEST_F(VolumeWorld, HandlersMayDestroyAndCreateVolumes) {
  struct Case {
    const char* victim;
    Lines firstStep, secondStep;
  };
  const std::vector<Case> cases = {
      // B is gone before it hears the begin; A hears the end at once.
      {"B", {"A begin B", "A end B"}, {"A begin Spawned"}},
      // A destroys itself: B still hears the begin of this step, then the end.
      {"A", {"A begin B", "B begin A", "B end A"}, {"B begin Spawned"}},
  };
  for (const auto& c : cases) {
    Sphere("A", {0, 0, 0}, 0.5f)->Object().AddComponent<DestroyOnBegin>()->victim = c.victim;
    Sphere("B", {0.5f, 0, 0}, 0.5f);
    // Spawned is created during this step's messages, so it is first met in the second step.
    EXPECT_EQ(Step(), c.firstStep) << c.victim;
    EXPECT_EQ(Step(), c.secondStep) << c.victim;
    EXPECT_EQ(world.FindObject(c.victim), nullptr);
    world.Clear();
  }
}

// Destroys the object named "R" when its object keeps touching anything.
class DestroyROnStay : public engine::Component {
 public:
  void OnVolumeStay(engine::TriggerVolume&) override {
    // Q goes on touching P after R is gone, so the lookup finds nothing in later steps.
    if (engine::SceneObject* r = Object().OwnerWorld()->FindObject("R")) engine::Destroy(r);
  }
};

TEST_F(VolumeWorld, DestroyedVolumeStillEndsAPairThatEndedInTheSameStep) {
  Sphere("P", {0, 0, 0}, 0.5f);
  Sphere("Q", {0.5f, 0, 0}, 0.5f)->Object().AddComponent<DestroyROnStay>();
  // R overlaps P but not Q: their centres are 1.0 apart, which is only touching for two radii of
  // 0.5.
  engine::SphereVolume* r = Sphere("R", {-0.5f, 0, 0}, 0.5f);
  Step();
  r->Object().SetPosition({-3, 0, 0});  // P and R part; Q then destroys R before that end is delivered
  // P still hears the end of its pair with R, but R, already destroyed, hears nothing.
  EXPECT_EQ(Step(), (Lines{"P stay Q", "Q stay P", "P end R"}));
  EXPECT_EQ(Step(), (Lines{"P stay Q", "Q stay P"}));
}

TEST_F(VolumeWorld, VolumesOfOneObjectNeverPair) {
  engine::SphereVolume* a = Sphere("A", {0, 0, 0}, 0.5f);
  // The default box sits on the same object as the sphere, and still no message may come.
  a->Object().AddComponent<engine::BoxVolume>();
  EXPECT_EQ(Step(), Lines{});
}

TEST_F(VolumeWorld, IgnoredPairsEndAndStaySilent) {
  engine::SphereVolume* a = Sphere("A", {0, 0, 0}, 0.5f);
  engine::SphereVolume* b = Sphere("B", {0.5f, 0, 0}, 0.5f);
  // B and C are 1.0 apart and only touch, so A is in both of the pairs that exist at the start.
  engine::SphereVolume* c = Sphere("C", {-0.5f, 0, 0}, 0.5f);
  Step();
  system->IgnoreContacts(a, b);
  // Ignoring a pair that already overlaps ends it in the next step as if the two had parted. The
  // pair of A and C is not affected.
  EXPECT_EQ(Step(), (Lines{"A end B", "B end A", "A stay C", "C stay A"}));
  EXPECT_EQ(Step(), (Lines{"A stay C", "C stay A"}));
  // The arguments are swapped on purpose of the check: the order of the two volumes makes no
  // difference. Passing false lifts the rule, and the pair starts over with begin.
  system->IgnoreContacts(b, a, false);
  EXPECT_EQ(Step(), (Lines{"A begin B", "B begin A", "A stay C", "C stay A"}));
  // Ignored before they ever meet: no messages at all.
  system->IgnoreContacts(b, c);
  // C now lies exactly on B and still overlaps A, so only the silence between B and C is new.
  c->Object().SetPosition({0.5f, 0, 0});
  EXPECT_EQ(Step(), (Lines{"A stay B", "B stay A", "A stay C", "C stay A"}));
}

TEST_F(VolumeWorld, TemplatesConfigureVolumesAndDumpTheirFields) {
  std::vector<std::string> errors;
  auto tmpl = engine::Template::FromJson(
      nlohmann::json::parse(R"({ "name": "T", "components": [
        { "type": "SphereVolume", "centre": [1, 2, 3], "radius": 0.25 },
        { "type": "BoxVolume", "size": [2, 3, 4], "enabled": false } ] })"),
      "volume test", &errors);
  ASSERT_TRUE(tmpl) << (errors.empty() ? "" : errors.front());
  engine::SceneObject* o = tmpl->Instantiate({0, 0, 0});
  const auto* sphere = o->GetComponent<engine::SphereVolume>();
  const auto* box = o->GetComponent<engine::BoxVolume>();
  ASSERT_TRUE(sphere && box);
  // The dump holds the shape fields only: the box's "enabled" is absent, and its centre, not given
  // in the template, comes out as zero.
  EXPECT_EQ(engine::WriteComponentFields(*sphere), nlohmann::json::parse(R"({"centre": [1, 2, 3], "radius": 0.25})"));
  EXPECT_EQ(engine::WriteComponentFields(*box), nlohmann::json::parse(R"({"centre": [0, 0, 0], "size": [2, 3, 4]})"));
  EXPECT_EQ(system->EnabledCount(), 1u);  // the disabled box is not listed
}

}  // namespace
