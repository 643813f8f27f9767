// The herd's pyramid: where new slots go, how the herd fills holes and moves active zombies up,
// what each zombie follows in each formation, and where the leader aims.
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
#include "engine/Reflection.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "herd/Cell.h"
#include "herd/Herd.h"
#include "herd/HerdInstinct.h"
#include "herd/HerdNode.h"
#include "herd/PirateList.h"
#include "tests/support/GameWorldTest.h"

using SHAPE = CellShapeList::SHAPE;
using FORMATION = Herd::FORMATION;

namespace {

// Builds a herd from templates made in code, fills it through AddNode, punches holes by killing
// zombies, and then checks slot links, seating and steering targets. Tests that need zombies moved
// up run frames first, because the herd moves only active ones and does so in its update; the
// others run no frame, so holes stay where they were made. Slots are addressed by row and place,
// both counted from 1, and steering is read back from each zombie's HerdInstinct.
constexpr float kDt = engine::Time::kPhysicsStep;

// Rows 1 to 4 widen by one slot, later rows hold four.
int RowWidth(int row) { return row < 4 ? row : 4; }

class HerdFormationTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    // ZombiePrefab is static and outlives the test, so the old value is kept before it is replaced
    // and put back in TearDown. Otherwise later tests in the same process would spawn this bare
    // zombie.
    savedPrefab = PirateList::ZombiePrefab;
    // A bare zombie: body, trigger, cell and steering, awake from the start.
    const nlohmann::json zombie = {{"name", "Zombie"},
                                   {"components",
                                    {{{"type", "Body2D"}, {"kinematic", true}, {"fixedRotation", true}},
                                     {{"type", "CircleCollider2D"}, {"radius", 0.3}, {"trigger", true}},
                                     {{"type", "CellShape"}},
                                     {{"type", "Cell"},
                                      {"_body", {{"ref", ".:Body2D"}}},
                                      {"SetShapeOnWake", false},
                                      {"_gravityMode", "OFF"},
                                      {"_herdInstinct", {{"ref", ".:HerdInstinct"}}}},
                                     {{"type", "HerdInstinct"}}}}};
    std::vector<std::string> errors;
    PirateList::ZombiePrefab = engine::Template::FromJson(zombie, "zombie.json", &errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    const nlohmann::json player = {
        {"name", "Player"}, {"position", {0, -1}}, {"components", {{{"type", "Herd"}}}}};
    player_ = engine::Template::FromJson(player, "player.json", &errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    herd = player_->Instantiate(engine::Vec3{0, -1, 0})->GetComponent<Herd>();
    // The herd is made ready before the counters subscribe, so anything it raises while starting
    // is not counted. The depth test relies on this when it expects exactly 11 notifications for
    // 11 zombies.
    herd->StartReady();
    herd->OnDepthChange.Subscribe([this](int depth) { depths.push_back(depth); });
    herd->OnSizeChance.Subscribe([this] { ++sizeChanges; });
  }
  void TearDown() override {
    PirateList::ZombiePrefab = savedPrefab;
    GameWorldTest::TearDown();
  }

  // Returns the zombies in the order they were added. A full herd yields null entries, so callers
  // stay within 30 in total.
  std::vector<Cell*> Add(int n) {
    std::vector<Cell*> out;
    for (int i = 0; i < n; ++i) out.push_back(herd->AddNode(SHAPE::ZOMBIE_1_1));
    return out;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kDt);
  }
  // Slot i (from 1) of row r (from 1), walking the links from the root.
  HerdNode* Slot(int row, int i) const {
    // Goes down the left edge row - 1 times, then right i - 1 times: Slot(6, 3) takes five
    // LeftChild links and two Right links. It returns null once a link is missing, and it finds
    // slots whether or not they hold a zombie.
    HerdNode* n = herd->Root();
    for (int r = 1; n && r < row; ++r) n = n->Pyramid.LeftChild;
    for (int k = 1; n && k < i; ++k) n = n->Pyramid.Right;
    return n;
  }
  // What the slot's zombie follows, and at which offset.
  std::pair<engine::SceneObject*, engine::Vec2> Aim(const HerdNode* node) const {
    // The slot must hold a zombie, as the pointer is followed unchecked. The offset has no
    // accessor used here, so it is read from the component's serialized fields as an x, y array. A
    // null target means the zombie follows nobody, as the leader does.
    const HerdInstinct* instinct = node->Zombie->Object().GetComponent<HerdInstinct>();
    const nlohmann::json offset = engine::WriteComponentFields(*instinct)["_offset"];
    return {instinct->Target(), {offset[0].get<float>(), offset[1].get<float>()}};
  }
  void Kill(Cell* zombie) {
    // The herd lets go of the cell first, while its object still exists; destroying the object
    // comes second. The slot itself stays in the pyramid as a hole.
    herd->DeleteCell(zombie);
    engine::Destroy(&zombie->Object());
  }

  // Shared ownership keeps the replaced template alive for the length of the test.
  std::shared_ptr<const engine::Template> savedPrefab;
  std::shared_ptr<const engine::Template> player_;
  Herd* herd = nullptr;
  // One entry per OnDepthChange, including those that report the same depth again.
  std::vector<int> depths;
  int sizeChanges = 0;
};

}  // namespace

TEST_F(HerdFormationTest, SlotsFillRowTwoLeftThenRightThenRowsLeftToRightThenRowsOfFour) {
  // Thirty fills the pyramid exactly: 1 + 2 + 3 + 4 in rows 1 to 4, then five rows of four.
  const std::vector<Cell*> zombies = Add(30);
  const auto& nodes = herd->Nodes();
  ASSERT_EQ(nodes.size(), 30u);
  // In creation order: (1,1) (2,1) (2,2) (3,1) (3,2) (3,3) (4,1) .. (4,4) (5,1) .. (9,4).
  std::map<std::pair<int, int>, const HerdNode*> at;
  // k is not reset between rows, so it ties each place to its index in Nodes(). Row 3 slot 1, for
  // example, is index 3.
  std::size_t k = 0;
  for (int row = 1; row <= 9; ++row) {
    for (int i = 1; i <= RowWidth(row); ++i, ++k) {
      SCOPED_TRACE(testing::Message() << "row " << row << " slot " << i);
      const HerdNode* node = nodes[k].get();
      EXPECT_EQ(node->GetDepth(), row);
      EXPECT_EQ(node->GetLeftSize(), i - 1);
      EXPECT_EQ(node->GetRightSize(), RowWidth(row) - i);
      EXPECT_EQ(node->Zombie.Get(), zombies[k]);
      // The same node must be reached by walking the links and by creation order.
      EXPECT_EQ(Slot(row, i), node);
      at[{row, i}] = node;
    }
  }
  // Every link as the pyramid defines it.
  const auto find = [&](int row, int i) -> const HerdNode* {
    // Places outside the pyramid give null, which is also what a missing link must be. This covers
    // the edges without special cases: row 9 expects no children, and the first slot of a row
    // expects no left neighbour.
    auto it = at.find({row, i});
    return it == at.end() ? nullptr : it->second;
  };
  for (const auto& [place, node] : at) {
    const auto [row, i] = place;
    SCOPED_TRACE(testing::Message() << "links of row " << row << " slot " << i);
    const HerdNodePyramid& p = node->Pyramid;
    EXPECT_EQ(p.Left, find(row, i - 1));
    EXPECT_EQ(p.Right, find(row, i + 1));
    EXPECT_EQ(p.LeftChild, find(row + 1, i));
    // The last slot of each row from row 4 on never gets a right child.
    EXPECT_EQ(p.RightChild, row >= 4 && i == 4 ? nullptr : find(row + 1, i + 1));
    // The right parent has the same place number one row up, the left parent one less. Slot (3,2)
    // hangs between (2,2) and (2,1); (3,1) has only a right parent and (3,3) only a left one.
    EXPECT_EQ(p.RightParent, find(row - 1, i));
    EXPECT_EQ(p.LeftParent, row > 4 && i == 1 ? nullptr : find(row - 1, i - 1));
  }
  EXPECT_EQ(herd->Size(), 30);
  EXPECT_EQ(herd->Depth(), 9);
}

TEST_F(HerdFormationTest, FullHerdCreatesNothingUntilADeathLeavesAHoleItThenReuses) {
  const std::vector<Cell*> zombies = Add(30);
  const std::size_t objects = world.ObjectCount();
  const int changes = sizeChanges;
  EXPECT_EQ(herd->AddNode(SHAPE::ZOMBIE_1_1), nullptr);
  EXPECT_EQ(world.ObjectCount(), objects);
  EXPECT_EQ(sizeChanges, changes);
  // The refused call must not use up a number, since the replacement added below is expected to be
  // called Zombie30.
  EXPECT_EQ(engine::WriteComponentFields(*herd)["_nodeNumber"], 30);

  HerdNode* slot = Slot(6, 3);
  Kill(slot->Zombie.Get());
  EXPECT_EQ(herd->Size(), 29);
  // No frame has run since the kill, so the herd has not had an update in which to fill the hole
  // from the rows below.
  EXPECT_EQ(herd->FindEmptyNode(), slot);
  // A shape other than that of the first thirty shows that the requested shape reaches the new
  // zombie.
  Cell* replacement = herd->AddNode(SHAPE::ZOMBIE_1_2);
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(slot->Zombie.Get(), replacement);
  EXPECT_EQ(herd->Nodes().size(), 30u);
  EXPECT_EQ(replacement->Object().Name(), "Zombie30");
  EXPECT_EQ(replacement->Object().Parent(), &herd->Object());
  EXPECT_EQ(replacement->GetShape(), SHAPE::ZOMBIE_1_2);
  EXPECT_EQ(replacement->HerdContainer.Get(), herd);
}

TEST_F(HerdFormationTest, KilledLeaderIsReplacedByAnActiveRowTwoZombieInTheNextUpdate) {
  Add(10);
  Frames(3);  // awake and active
  for (const auto& node : herd->Nodes()) ASSERT_TRUE(node->Zombie->IsActive());
  // Recorded before the kill, because the seats change afterwards and the checks need to know who
  // sat where.
  std::vector<Cell*> leftEdge;  // rows 2 to 4, first slots
  for (int row = 2; row <= 4; ++row) leftEdge.push_back(Slot(row, 1)->Zombie.Get());
  Kill(herd->Root()->Zombie.Get());
  // A single update has to carry the hole all the way from the root to row 4, not one row per
  // frame.
  Frames(1);

  Cell* leader = herd->Root()->Zombie.Get();
  ASSERT_EQ(leader, leftEdge[0]);
  // Layer 12 marks the leader and 11 a follower, so a promotion has to change the layer as well as
  // the seat.
  EXPECT_EQ(leader->Object().Layer(), 12);
  EXPECT_EQ(Aim(herd->Root()).first, nullptr);
  EXPECT_FLOAT_EQ(Aim(herd->Root()).second.x, -4.4f);  // still four rows deep
  // The hole moved down the left edge in the same update.
  EXPECT_EQ(Slot(2, 1)->Zombie.Get(), leftEdge[1]);
  EXPECT_EQ(Slot(3, 1)->Zombie.Get(), leftEdge[2]);
  EXPECT_EQ(Slot(4, 1)->Zombie.Get(), nullptr);
  // Everyone follows the zombie now above it, on the follower layer.
  for (const auto& node : herd->Nodes()) {
    if (!node->Zombie || node.get() == herd->Root()) continue;
    // A follower prefers its right parent and falls back to the left one, which happens for the
    // last slot of rows 2 to 4.
    const HerdNode* parent = node->Pyramid.RightParent ? node->Pyramid.RightParent : node->Pyramid.LeftParent;
    engine::SceneObject* expected = parent->Zombie ? &parent->Zombie->Object() : nullptr;
    EXPECT_EQ(Aim(node.get()).first, expected) << node->Zombie->Object().Name();
    EXPECT_EQ(node->Zombie->Object().Layer(), 11);
  }
}

TEST_F(HerdFormationTest, ActiveZombiesClimbPastSleepingOnesAndTheRightOneLeadsWhenTheLeftSleeps) {
  Add(3);
  Frames(3);
  Cell* left = Slot(2, 1)->Zombie.Get();
  Cell* right = Slot(2, 2)->Zombie.Get();
  // The left zombie would be first in line to lead, as the previous test shows, so putting it to
  // sleep is what forces the choice of the right one.
  left->Sleep();
  Frames(2);
  ASSERT_FALSE(left->IsActive());
  EXPECT_EQ(Slot(2, 1)->Zombie.Get(), left);  // nothing active below it to climb past it
  Kill(herd->Root()->Zombie.Get());
  Frames(1);
  EXPECT_EQ(herd->Root()->Zombie.Get(), right);
  EXPECT_EQ(right->Object().Layer(), 12);
  EXPECT_EQ(Slot(2, 1)->Zombie.Get(), left);
  EXPECT_EQ(Slot(2, 2)->Zombie.Get(), nullptr);

  // A new active zombie seated below the sleeper climbs past it in the next update.
  Cell* fresh = Add(1).front();
  ASSERT_EQ(Slot(2, 2)->Zombie.Get(), fresh);  // the first hole
  Cell* below = Add(1).front();
  ASSERT_EQ(Slot(3, 1)->Zombie.Get(), below);
  // New zombies need a few frames to become active; only then may the one in row 3 change places
  // with the sleeper above it.
  Frames(3);
  EXPECT_EQ(Slot(2, 1)->Zombie.Get(), below);
  EXPECT_EQ(Slot(3, 1)->Zombie.Get(), left);
}

TEST_F(HerdFormationTest, DepthCountsOnlyRowsThatHoldAZombie) {
  Add(6);
  EXPECT_EQ(herd->Depth(), 3);
  Kill(Slot(2, 1)->Zombie.Get());
  Kill(Slot(2, 2)->Zombie.Get());
  // Row 3 is still occupied, but the empty row 2 does not count, so the depth is 2 and not the
  // number of the deepest row.
  EXPECT_EQ(herd->Depth(), 2);
  Kill(Slot(3, 2)->Zombie.Get());
  // Slots (3,1) and (3,3) still hold zombies, so losing the middle one leaves the row counted.
  EXPECT_EQ(herd->Depth(), 2);
}

TEST_F(HerdFormationTest, LeaderAimsFurtherForwardAsTheHerdGetsDeeper) {
  struct Case {
    int zombies;
    int depth;
    float x;
  };
  // The aim stays at -3 up to two rows and moves 0.7 further for each row after that: four rows
  // give -3 - 2 * 0.7 = -4.4.
  const std::vector<Case> cases = {{1, 1, -3}, {3, 2, -3}, {6, 3, -3.7f}, {10, 4, -4.4f}, {11, 5, -5.1f}};
  int added = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zombies);
    // The herd grows from case to case, so only the difference is added: 1, 2, 3, 4 and 1 zombies.
    Add(c.zombies - added);
    added = c.zombies;
    EXPECT_EQ(herd->Depth(), c.depth);
    EXPECT_FLOAT_EQ(herd->RootTargetPos.x, c.x);
    // No frame runs here, so the new aim must reach the leader's instinct while the zombie is
    // being added.
    EXPECT_FLOAT_EQ(Aim(herd->Root()).second.x, c.x);
    EXPECT_EQ(depths.back(), c.depth);
  }
  EXPECT_EQ(depths.size(), 11u);  // once per zombie added
  EXPECT_EQ(sizeChanges, 11);
}

TEST_F(HerdFormationTest, EachFormationGivesEveryFollowerItsParentAndOffset) {
  Add(30);
  // Place relative to the leader in the pyramid; the followed zombie is the right parent when
  // there is one, else the left parent.
  for (int row = 2; row <= 9; ++row) {
    for (int i = 1; i <= RowWidth(row); ++i) {
      SCOPED_TRACE(testing::Message() << "row " << row << " slot " << i);
      const HerdNode* node = Slot(row, i);
      const HerdNode* parent = node->Pyramid.RightParent ? node->Pyramid.RightParent : node->Pyramid.LeftParent;
      const auto [target, offset] = Aim(node);
      EXPECT_EQ(target, &parent->Zombie->Object());
      EXPECT_FLOAT_EQ(offset.x, 0.7f);
      const bool up = node->Pyramid.RightParent != nullptr;
      // True for rows 5, 7 and 9. Their slots all have a right parent, so y is 0.7 - 1.4 = -0.7,
      // while rows 6 and 8 get +0.7; the rows of four therefore zigzag instead of drifting
      // sideways.
      const bool zig = row % 2 == 1 && row >= 4;
      EXPECT_NEAR(offset.y, (up ? 0.7f : -0.7f) - (zig ? 1.4f : 0), 1e-6f);
    }
  }

  // Only the presence of a target is checked for this formation, along with the flat offset that
  // puts followers straight behind it.
  herd->ChangeFormation(FORMATION::SINGLE_FILE_MERGED);
  for (const auto& node : herd->Nodes()) {
    if (node.get() == herd->Root()) continue;
    const auto [target, offset] = Aim(node.get());
    EXPECT_NE(target, nullptr);
    EXPECT_FLOAT_EQ(offset.x, 0.7f);
    EXPECT_EQ(offset.y, 0);
  }

  // The single file chains the zombies in reading order, skipping holes.
  Kill(Slot(3, 3)->Zombie.Get());
  Kill(Slot(4, 1)->Zombie.Get());
  herd->ChangeFormation(FORMATION::SINGLE_FILE);
  // Two pairs cross the holes or a row end: (4,2) follows (3,2) because (3,3) and (4,1) are empty,
  // and (5,1) follows (4,4), the last zombie of the row before.
  const std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> follows = {
      {{2, 1}, {1, 1}}, {{2, 2}, {2, 1}}, {{3, 1}, {2, 2}}, {{3, 2}, {3, 1}}, {{4, 2}, {3, 2}}, {{5, 1}, {4, 4}}};
  for (const auto& [slot, followed] : follows) {
    SCOPED_TRACE(testing::Message() << "row " << slot.first << " slot " << slot.second);
    const auto [target, offset] = Aim(Slot(slot.first, slot.second));
    EXPECT_EQ(target, &Slot(followed.first, followed.second)->Zombie->Object());
    EXPECT_FLOAT_EQ(offset.x, 0.7f);
    EXPECT_EQ(offset.y, 0);
  }

  // BLOCK follows nothing and keeps the last offsets.
  herd->ChangeFormation(FORMATION::BLOCK);
  // The expected offset is the one SINGLE_FILE left behind, so this check depends on the formation
  // set just before.
  const auto [target, offset] = Aim(Slot(5, 1));
  EXPECT_EQ(target, nullptr);
  EXPECT_FLOAT_EQ(offset.x, 0.7f);
  EXPECT_EQ(offset.y, 0);
}
