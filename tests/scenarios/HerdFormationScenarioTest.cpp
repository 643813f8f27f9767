// The herd over simulated time, with the game's zombie template: ten zombies settle into the
// pyramid's steady-state places, collapse into the merged single file, and follow the leader
// up with a lag when it is pushed.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "herd/Cell.h"
#include "herd/Herd.h"
#include "herd/HerdNode.h"
#include "herd/PirateList.h"
#include "herd/Player.h"
#include "herd/WanderAroundPoint.h"
#include "tests/support/GameWorldTest.h"

namespace {

constexpr float kDt = engine::Time::kPhysicsStep;
constexpr int kFramesPerSecond = 50;

// Steady-state places relative to the leader, by row and slot.
const std::map<std::pair<int, int>, engine::Vec2> kPyramid = {
    {{1, 1}, {0, 0}},        {{2, 1}, {0.7f, 0.7f}},  {{2, 2}, {0.7f, -0.7f}}, {{3, 1}, {1.4f, 1.4f}},
    {{3, 2}, {1.4f, 0}},     {{3, 3}, {1.4f, -1.4f}}, {{4, 1}, {2.1f, 2.1f}},  {{4, 2}, {2.1f, 0.7f}},
    {{4, 3}, {2.1f, -0.7f}}, {{4, 4}, {2.1f, -2.1f}}};

class HerdFormationScenario : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    previousSink = engine::SetLogSink([](std::string_view) {});  // templates of other kinds are missing here
    const nlohmann::json scene = {
        {"name", "Scene"},
        {"children",
         {{{"name", "Pirates"}, {"components", {{{"type", "PirateList"}}}}},
          {{"name", "Player"},
           {"position", {0, -1}},
           {"components", {{{"type", "Herd"}, {"_spawnPoint", {{"ref", "Spawn"}}}}, {{"type", "Player"}}}}},
          {{"name", "Spawn"}, {"position", {1, -1}}}}}};
    auto tmpl = engine::Template::FromJson(scene, "formation.json");
    ASSERT_TRUE(tmpl);
    engine::SceneObject* root = tmpl->Instantiate(engine::Vec3{});
    player = root->FindChild("Player")->GetComponent<Player>();
    herd = root->FindChild("Player")->GetComponent<Herd>();
    PirateList::Go();
    Seconds(0.5f);
    player->Go();
    Seconds(0.1f);
  }
  void TearDown() override {
    engine::SetLogSink(previousSink);
    GameWorldTest::TearDown();
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * kFramesPerSecond + 0.5f); ++i) world.RunFrame(kDt);
  }
  HerdNode* Slot(int row, int i) const {
    HerdNode* n = herd->Root();
    for (int r = 1; n && r < row; ++r) n = n->Pyramid.LeftChild;
    for (int k = 1; n && k < i; ++k) n = n->Pyramid.Right;
    return n;
  }
  engine::Vec3 At(int row, int i) const { return Slot(row, i)->Zombie->Object().Position(); }
  engine::Vec2 RelativeToLeader(int row, int i) const { return (At(row, i) - At(1, 1)).xy(); }
  // Nine more zombies, walking from the spawn point, their jitter off: the formation alone.
  void AddNine() {
    for (int k = 0; k < 9; ++k) player->IncreaseHerd();
    ASSERT_EQ(herd->Size(), 10);
    for (const auto& node : herd->Nodes())
      if (auto* wander = node->Zombie->Object().GetComponent<WanderAroundPoint>()) wander->SetEnabled(false);
  }

  engine::LogSink previousSink;
  Player* player = nullptr;
  Herd* herd = nullptr;
};

}  // namespace

TEST_F(HerdFormationScenario, NineZombiesSettleIntoThePyramidThenTheMergedFile) {
  AddNine();
  Seconds(20);
  EXPECT_NEAR(At(1, 1).x, -4.4f, 0.05f);  // four rows: the leader stands forward
  for (const auto& [slot, place] : kPyramid) {
    SCOPED_TRACE(testing::Message() << "row " << slot.first << " slot " << slot.second);
    const engine::Vec2 seen = RelativeToLeader(slot.first, slot.second);
    EXPECT_NEAR(seen.x, place.x, 0.05f);
    EXPECT_NEAR(seen.y, place.y, 0.05f);
  }

  player->ChangeFormation(Herd::FORMATION::SINGLE_FILE_MERGED);
  Seconds(20);
  for (const auto& [slot, place] : kPyramid) {
    SCOPED_TRACE(testing::Message() << "merged, row " << slot.first << " slot " << slot.second);
    const engine::Vec2 seen = RelativeToLeader(slot.first, slot.second);
    EXPECT_NEAR(seen.x, 0.7f * static_cast<float>(slot.first - 1), 0.05f);
    EXPECT_NEAR(seen.y, 0, 0.05f);
  }
}

TEST_F(HerdFormationScenario, HeldUpRaisesTheLeaderByItsRiseSpeedAndTheFollowersLag) {
  AddNine();
  Seconds(20);
  std::map<std::pair<int, int>, float> before;
  for (const auto& [slot, place] : kPyramid) before[slot] = At(slot.first, slot.second).y;
  const float leaderBefore = before[{1, 1}];
  const float riseSpeed = Slot(1, 1)->Zombie->RiseSpeed();
  ASSERT_GT(riseSpeed, 0);

  // Held Up, as the controls push every frame while the key or a tap area is down.
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    player->Push(true);
    world.RunFrame(kDt);
  }
  // The request turns the body to rising in the first frame's update, after that frame's step.
  const float leaderRise = At(1, 1).y - leaderBefore;
  EXPECT_NEAR(leaderRise, riseSpeed * 1.0f, riseSpeed * kDt + 1e-4f);
  std::map<int, float> rowRise;  // the least a zombie of each row has risen
  for (const auto& [slot, place] : kPyramid) {
    if (slot.first == 1) continue;
    SCOPED_TRACE(testing::Message() << "row " << slot.first << " slot " << slot.second);
    const float rise = At(slot.first, slot.second).y - before[slot];
    EXPECT_GT(rise, 0.01f);
    EXPECT_LT(rise, riseSpeed * 1.0f - 0.2f);  // behind the leader
    rowRise[slot.first] = rowRise.count(slot.first) ? std::min(rowRise[slot.first], rise) : rise;
  }
  EXPECT_GT(rowRise[2], rowRise[3]);  // each row lags its parents
  EXPECT_GT(rowRise[3], rowRise[4]);

  // Released: stopped every frame, as the controls do without input. Herd zombies have no
  // gravity, so the leader stays up and the herd catches up with it.
  for (int frame = 0; frame < 20 * kFramesPerSecond; ++frame) {
    player->Stop();
    world.RunFrame(kDt);
  }
  EXPECT_NEAR(At(1, 1).y - leaderBefore, riseSpeed * 1.0f, 2 * riseSpeed * kDt + 1e-4f);
  for (const auto& [slot, place] : kPyramid) {
    const engine::Vec2 seen = RelativeToLeader(slot.first, slot.second);
    EXPECT_NEAR(seen.y, place.y, 0.05f) << slot.first << "," << slot.second;
  }
}
