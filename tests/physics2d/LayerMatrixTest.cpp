/*
 * Checks which pairs of layers may meet, first in the matrix alone and then through a physics
 * step. The table test parses small JSON texts and compares both the answer for one pair and the
 * number of messages logged. The two world tests hand a matrix to the physics system, put
 * overlapping shapes at the origin so that only their layers can keep them apart, and count the
 * messages recorded in a step.
 */
#include <nlohmann/json.hpp>

#include "engine/physics2d/LayerMatrix.h"

#include <string_view>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "tests/physics2d/PhysicsWorld.h"

namespace {

TEST(LayerMatrix, ReadsIgnoredPairsAndSkipsBadOnes) {
  struct Case {
    const char* json;
    int a, b;
    bool collides;
    int logged;
  };
  // A bad entry costs one message and spoils nothing else: of the four entries in the longest row
  // three are logged, and the good pair after them still counts. Layer 32 is dropped rather than
  // clamped, so 11 still meets 31. A missing list is silent, while a list or root of the wrong
  // type is logged once.
  const Case cases[] = {
      {R"({"ignore": []})", 11, 12, true, 0},
      {R"({"ignore": [[11, 12]]})", 11, 12, false, 0},
      {R"({"ignore": [[11, 12]]})", 12, 11, false, 0},
      {R"({"ignore": [[11, 12]]})", 11, 11, true, 0},
      {R"({"ignore": [[11, 11]]})", 11, 11, false, 0},
      {R"({"ignore": [[11, 32], [3], "x", [1, 2]]})", 1, 2, false, 3},
      {R"({"ignore": [[11, 32]]})", 11, 31, true, 1},
      {R"({"ignore": 5})", 0, 0, true, 1},
      {R"([1, 2])", 1, 2, true, 1},
      {R"({})", 31, 31, true, 0},
  };
  for (const Case& c : cases) {
    int logged = 0;
    // The sink refers to this pass's counter, so the previous sink must be back before logged goes
    // out of scope.
    auto previous = engine::SetLogSink([&logged](std::string_view) { ++logged; });
    const auto matrix = engine::LayerMatrix::FromJson(nlohmann::json::parse(c.json), "test.json");
    engine::SetLogSink(previous);
    EXPECT_EQ(matrix.Collides(c.a, c.b), c.collides) << c.json << " " << c.a << "/" << c.b;
    EXPECT_EQ(logged, c.logged) << c.json;
  }
  EXPECT_TRUE(engine::LayerMatrix::Load().Collides(0, 0));  // the shipped matrix
}

// Ignored layers never pair, whether Box2D finds the pair (a dynamic body) or the kinematic
// search does; a layer changed at run time takes effect at the next step.
TEST_F(PhysicsWorld, IgnoredLayersNeverPair) {
  engine::LayerMatrix layers;
  layers.SetCollides(16, 11, false);
  physics->SetLayerMatrix(layers);
  physics->SetGravity({0, 0});
  engine::SceneObject* zone = Object("Zone", {0, 0});
  zone->SetLayer(16);
  Box(zone, {4, 4}, true);
  for (const bool kinematic : {true, false}) {
    for (const int layer : {11, 12}) {
      engine::SceneObject* cell = Object("Cell" + std::to_string(layer), {0, 0});
      cell->SetLayer(layer);
      Body(cell, kinematic);
      Circle(cell, 0.3f, false);
    }
    const Lines step = Step();
    const std::string kind = kinematic ? "kinematic" : "dynamic";
    EXPECT_EQ(std::count(step.begin(), step.end(), "Zone begin Cell12"), 1) << kind;
    EXPECT_EQ(std::count(step.begin(), step.end(), "Zone begin Cell11"), 0) << kind;
    engine::SceneObject* cell12 = world.FindObject("Cell12");
    // The shapes still overlap, so only the new layer can end the pair.
    cell12->SetLayer(11);
    const Lines changed = Step();
    EXPECT_EQ(std::count(changed.begin(), changed.end(), "Zone end Cell12"), 1) << kind;
    world.Destroy(cell12);
    world.Destroy(world.FindObject("Cell11"));
    // Both passes use the same cell names. Running a frame here keeps what the removals cause out
    // of the next pass's counts, since the next Step() clears the log.
    Step();
  }
}

// A kinematic trigger whose layer meets no other kinematic trigger's still finds the static
// zone and the kinematic collider on layers it meets, and never the ones it does not.
TEST_F(PhysicsWorld, KinematicTriggerFindsOnlyPartnersOnLayersItMeets) {
  engine::LayerMatrix layers;
  layers.SetCollides(10, 10, false);
  layers.SetCollides(10, 11, false);
  physics->SetLayerMatrix(layers);
  physics->SetGravity({0, 0});
  const auto place = [&](const char* name, int layer, bool body) {
    engine::SceneObject* o = Object(name, {0, 0});
    o->SetLayer(layer);
    if (body) Body(o, true);
    Circle(o, 1, true);
  };
  place("Drive", 10, true);
  place("OtherDrive", 10, true);
  place("Follower", 11, true);
  place("Zone", 20, false);
  place("Enemy", 9, true);
  const Lines step = Step();
  const Lines drive = Only(step, "Drive");
  EXPECT_EQ(std::count(drive.begin(), drive.end(), "Drive begin Zone"), 1);
  EXPECT_EQ(std::count(drive.begin(), drive.end(), "Drive begin Enemy"), 1);
  EXPECT_EQ(std::count(drive.begin(), drive.end(), "Drive begin OtherDrive"), 0);
  EXPECT_EQ(std::count(drive.begin(), drive.end(), "Drive begin Follower"), 0);
}

}  // namespace
