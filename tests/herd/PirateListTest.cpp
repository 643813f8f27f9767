// The template cache: one template per frame after Go(), ready on the ninth update, missing
// templates reported only when needed, and the reincarnation table it fills when constructed.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "herd/PirateList.h"
#include "herd/ReincarnationList.h"
#include "tests/support/GameWorldTest.h"

namespace {

// Drives the template cache and the reincarnation table the way the game does. An object gets a
// list component, Go() starts the loading and stepped frames carry it on. Templates, readiness and
// table are all reached through static members, so a test clears or puts back what it relies on.
// The fixture collects the engine's log lines, which lets a test count how often something is
// reported. The table's own test needs no world: constructing a list is enough to fill it.
class PirateListTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    // The line arrives as a view, so a copy of it is stored.
    previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override {
    // The sink captures this fixture and has to go before the fixture does; otherwise a later log
    // line would write into a destroyed vector.
    engine::SetLogSink(previousSink);
    GameWorldTest::TearDown();
  }
  engine::LogSink previousSink;
  std::vector<std::string> logged;
};

}  // namespace

TEST_F(PirateListTest, AMissingTemplateIsReportedOnceWhenNeededNotWhenLoading) {
  world.CreateObject("Pirates")->AddComponent<PirateList>();
  PirateList::Go();
  for (int update = 0; update < 10; ++update) world.RunFrame(engine::Time::kPhysicsStep);
  ASSERT_TRUE(PirateList::IsReady());
  // The message is evaluated only when the check fails, that is when there is a first line to
  // show.
  EXPECT_TRUE(logged.empty()) << logged.front();
  // A loaded template comes back as its plain pointer and logs nothing; the count of one line
  // further down includes this call.
  EXPECT_EQ(PirateList::Need(PirateList::ZombiePrefab), PirateList::ZombiePrefab.get());
  // The template is static and shared with later tests, so the test holds on to it while the slot
  // is emptied.
  const PirateList::Prefab kept = PirateList::BombPrefab;
  PirateList::BombPrefab.reset();
  EXPECT_EQ(PirateList::Need(PirateList::BombPrefab), nullptr);
  // The repeated request gives null again but adds no second line.
  EXPECT_EQ(PirateList::Need(PirateList::BombPrefab), nullptr);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], "PirateList: the template Prefabs/Bonetide/Bomb is missing; nothing is made from it");
  PirateList::BombPrefab = kept;
}

TEST_F(PirateListTest, GoWithoutALiveListDoesNothing) {
  PirateList::Go();
  EXPECT_FALSE(PirateList::IsReady());
  // The earlier Go() is not remembered: a list made after it stays unready, even over twelve
  // updates where nine would do.
  auto* list = world.CreateObject("Pirates")->AddComponent<PirateList>();
  for (int i = 0; i < 12; ++i) world.RunFrame(engine::Time::kPhysicsStep);
  EXPECT_FALSE(PirateList::IsReady());
  engine::Destroy(&list->Object());
  world.RunFrame(engine::Time::kPhysicsStep);
  EXPECT_FALSE(PirateList::IsReady());
}

TEST_F(PirateListTest, LoadsOneTemplatePerFrameAndIsReadyOnTheNinthUpdate) {
  world.CreateObject("Pirates")->AddComponent<PirateList>();
  // An earlier test may have left this slot filled, and the check at update 4 needs it empty.
  PirateList::ZombiePrefab.reset();
  PirateList::Go();
  std::vector<bool> ready;
  for (int update = 1; update <= 10; ++update) {
    world.RunFrame(engine::Time::kPhysicsStep);
    // Index 0 holds update 1, so the first true at index 8 is the ninth update.
    ready.push_back(PirateList::IsReady());
    if (update == 4) {
      EXPECT_FALSE(PirateList::ZombiePrefab) << "the zombie template is the fourth to load";
    }
    // The fourth template arrives on update 5, so template n comes with update n + 1.
    if (update == 5) {
      EXPECT_EQ(PirateList::ZombiePrefab, engine::Template::Load("Prefabs/Bonetide/ZombieCell"));
    }
  }
  EXPECT_EQ(ready, (std::vector<bool>{false, false, false, false, false, false, false, false, true, true}));

  // A later Go() on the same instance has no effect; a new list starts over.
  PirateList::Go();
  world.RunFrame(engine::Time::kPhysicsStep);
  EXPECT_TRUE(PirateList::IsReady());
  world.Clear();
  // This list gets no Go() of its own, and readiness does not carry over from the list that was
  // cleared away.
  world.CreateObject("Pirates")->AddComponent<PirateList>();
  world.RunFrame(engine::Time::kPhysicsStep);
  EXPECT_FALSE(PirateList::IsReady());
}

TEST(ReincarnationListTest, HerdedPiratesBecomeZombiesAndEverythingElseACircle) {
  using SHAPE = CellShapeList::SHAPE;
  ReincarnationList::ReincarnatedShape[1][3] = SHAPE::STAR;  // construction replaces old entries
  ReincarnationList list;
  const std::vector<std::pair<SHAPE, SHAPE>> herded = {
      {SHAPE::PIRATE_1_SWORD, SHAPE::ZOMBIE_1_2}, {SHAPE::PIRATE_2_SWORD, SHAPE::ZOMBIE_1_3},
      {SHAPE::PIRATE_3_GUN, SHAPE::ZOMBIE_1_4},   {SHAPE::PIRATE_4, SHAPE::ZOMBIE_1_1},
      {SHAPE::PIRATE_5_SWORD, SHAPE::ZOMBIE_1_9}, {SHAPE::PIRATE_6_GUN, SHAPE::ZOMBIE_1_6},
      {SHAPE::PIRATE_1, SHAPE::ZOMBIE_1_7},       {SHAPE::PIRATE_2, SHAPE::ZOMBIE_1_8},
      {SHAPE::PIRATE_5, SHAPE::ZOMBIE_1_5}};
  int mapped = 0;
  for (int set = 0; set < ReincarnationList::SETS; ++set) {
    for (int i = 0; i < ReincarnationList::TOTAL_SHAPES; ++i) {
      const SHAPE got = ReincarnationList::ReincarnatedShape[set][i];
      SHAPE expected = SHAPE::CIRCLE;
      // Just set 0 expects zombies. PIRATE_4 expects ZOMBIE_1_1 there, while the same index in
      // another set expects a circle.
      for (const auto& [from, to] : herded)
        if (set == 0 && static_cast<int>(from) == i) expected = to;
      EXPECT_EQ(got, expected) << "set " << set << " shape " << i;
      if (got != SHAPE::CIRCLE) ++mapped;
    }
  }
  // Nine pairs must give nine changed entries; a source listed twice, or one outside the table,
  // would make the count fall short.
  EXPECT_EQ(mapped, 9);
  EXPECT_EQ(ReincarnationList::Reincarnate(0, SHAPE::PIRATE_4), SHAPE::ZOMBIE_1_1);
  // The table has no look for an animal; the herd gives it the plain zombie look.
  EXPECT_EQ(ReincarnationList::ReincarnatedShape[0][static_cast<int>(SHAPE::PIG)], SHAPE::CIRCLE);
  // Callers should ask Reincarnate() instead of indexing the table, since it turns the circle
  // stored for PIG into a zombie.
  EXPECT_EQ(ReincarnationList::Reincarnate(0, SHAPE::PIG), SHAPE::ZOMBIE_1_1);
  EXPECT_EQ(ReincarnationList::Reincarnate(0, SHAPE::CHICKEN), SHAPE::ZOMBIE_1_1);
  EXPECT_EQ(ReincarnationList::Reincarnate(0, static_cast<SHAPE>(64)), SHAPE::ZOMBIE_1_1);
  EXPECT_EQ(ReincarnationList::Reincarnate(2, SHAPE::PIRATE_4), SHAPE::ZOMBIE_1_1);
}
