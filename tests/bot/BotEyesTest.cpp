// The bot's eyes remember each object's components between frames: whatever happens to the
// objects (components added or destroyed, objects destroyed and new ones made, layers, names,
// parents and activity changed), what they read is what a fresh look at the world reads.
#include "bot/BotEyes.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Template.h"
#include "herd/Cell.h"
#include "tests/support/GameWorldTest.h"
#include "world/Bullet.h"

namespace {

using nlohmann::json;

// The view becomes JSON text, so one string comparison covers it and a mismatch prints both sides
// readably. Enemies and dangers keep the order they were read in, so the eyes must also list them
// in the order a fresh look does. A field left out here is not compared.
std::string Describe(const BotView& v) {
  // The player counts by presence and the herd's cells by number, since object addresses would say
  // nothing useful in a failure message.
  json j = {{"game", v.hasGame}, {"state", static_cast<int>(v.state)}, {"leader", v.hasLeader}, {"herd", v.herdSize},
            {"top", v.topY}, {"bottom", v.bottomY}, {"player", v.player != nullptr}, {"herdCells", v.herdCells.size()}};
  // Optional parts get a key only when present, so "no leader" differs from a leader at (0, 0).
  if (v.hasLeader) j["at"] = {v.leader.x, v.leader.y};
  for (const auto& e : v.enemies) j["enemies"].push_back({e.at.x, e.at.y, e.bonus});
  for (const auto& d : v.dangers) j["dangers"].push_back({d.minX, d.maxX, d.minY, d.maxY});
  if (v.nextLevelButton) j["next"] = {v.nextLevelButton->x, v.nextLevelButton->y};
  return j.dump();
}

// Holds one pair of eyes for a whole test and compares it with a memoryless read after each
// change.
class BotEyesTest : public GameWorldTest {
 protected:
  // Template errors become test failures here. The result is null when no template could be made,
  // so callers that need the object check it.
  engine::SceneObject* Make(const json& object, engine::SceneObject* parent = nullptr) {
    std::vector<std::string> errors;
    auto tmpl = engine::Template::FromJson(object, "boteyes.json", &errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    return tmpl ? tmpl->Instantiate(parent) : nullptr;
  }
  // Runs a frame, then compares what the eyes read with a fresh look.
  void Check(const std::string& step) {
    // The frame runs before both reads, so they look at the same world after the step's change has
    // been through a frame.
    world.RunFrame(0.02f);
    const std::string remembered = Describe(eyes.Read(world)), fresh = Describe(BotView::Read(world));
    EXPECT_EQ(remembered, fresh) << step;
    seen.push_back(fresh);
  }
  // One instance serves all the steps; a new one per step would have nothing remembered to get
  // wrong.
  BotEyes eyes;
  // One entry per step, in step order, so seen[i] belongs to steps[i].
  std::vector<std::string> seen;
};

TEST_F(BotEyesTest, ReadWhatAFreshLookReadsWhateverTheObjectsGoThrough) {
  engine::SceneObject* scene = Make(json::parse(R"({ "name": "Scene", "children": [
    { "name": "Camera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "orthographic": true, "orthographicSize": 5, "cullingMask": -33 } ] },
    { "name": "Herd", "components": [ { "type": "Player" } ], "children": [
      { "name": "Leader", "layer": 12, "position": [1, 0], "components": [ { "type": "Cell", "Group": 1 } ] } ] },
    { "name": "Pirate", "layer": 9, "position": [-4, 1], "components": [ { "type": "Cell", "Group": 2 } ] },
    { "name": "Quicksand", "layer": 16, "position": [-6, -2],
      "components": [ { "type": "BoxCollider2D", "size": [2, 1], "trigger": true } ] },
    { "name": "Campfire", "position": [-2, -3], "children": [
      { "name": "Flames", "layer": 28, "components": [ { "type": "SphereVolume", "radius": 0.4 } ] } ] }
  ]})"));
  ASSERT_TRUE(scene);
  // These pointers are taken once and used by the steps below. The pirate's is dead after the "an
  // object destroyed" step, so no later step may use it.
  engine::SceneObject* pirate = world.FindObject("Scene/Pirate");
  engine::SceneObject* quicksand = world.FindObject("Scene/Quicksand");
  engine::SceneObject* flames = world.FindObject("Scene/Campfire/Flames");
  ASSERT_TRUE(pirate && quicksand && flames);

  // The steps build on each other and must stay in this order: the first fills the eyes' memory,
  // and later ones undo or extend earlier changes.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"first look", [] {}},
      {"a component added to a seen object", [&] { pirate->AddComponent<Bullet>(); }},
      {"a remembered component destroyed", [&] { world.Destroy(pirate->GetComponent<Cell>()); }},
      {"an object destroyed", [&] { world.Destroy(pirate); }},
      {"new objects made (perhaps where old ones were)",
       [&] {
         // Several objects make it likelier that one lands at a freed address, where memory kept
         // by address alone would mistake it for the old pirate.
         for (int i = 0; i < 3; ++i)
           Make(json::parse(R"({ "name": "Pirate", "layer": 9, "position": [-3, -1],
                                 "components": [ { "type": "Cell", "Group": 3 } ] })"),
                scene);
       }},
      {"a zone's layer changed", [&] { quicksand->SetLayer(0); }},
      {"a zone's layer changed back", [&] { quicksand->SetLayer(16); }},
      {"a fire put under a herd zombie", [&] { flames->SetParent(world.FindObject("Scene/Herd/Leader")); }},
      {"a zone moved", [&] { quicksand->SetPosition({-5, 2, 0}); }},
      {"its parent made inactive", [&] { world.FindObject("Scene/Herd")->SetActive(false); }},
      {"and active again", [&] { world.FindObject("Scene/Herd")->SetActive(true); }},
      {"a herd zombie added", [&] {
         Make(json::parse(R"({ "name": "Follower", "layer": 13, "components": [ { "type": "Cell", "Group": 1 } ] })"),
              world.FindObject("Scene/Herd"));
       }}};
  for (const auto& [name, change] : steps) {
    change();
    Check(name);
  }
  // Each step changed what there is to see (so the comparison above compared something).
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]) << steps[i].first;
}

}  // namespace
