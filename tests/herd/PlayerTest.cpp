// The player's herd: start-up from the tunable settings, pushes to the leader, recruiting from
// victims, the power-up operations, deaths, and the camera tracker and damage factor it keeps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/GameSettings.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "herd/AttackDrive.h"
#include "herd/Cell.h"
#include "herd/Herd.h"
#include "herd/HerdNode.h"
#include "herd/PirateList.h"
#include "herd/Player.h"
#include "herd/PlayerController.h"
#include "world/DestructableObject.h"
#include "world/KeepTargetInView.h"
#include "tests/support/GameWorldTest.h"

using SHAPE = CellShapeList::SHAPE;
using STATE = Cell::STATE;

namespace {

// Runs a real herd in a small scene built from JSON and checks how player, herd, leader and camera
// tracker change together. SetUp() builds the scene and starts the template cache, but the leader
// appears only as frames run, so tests first step on with UntilSleeping() or UntilPlaying(). Then
// they call the player, or raise a cell's events by hand, and step frames where the effect needs
// an update. Cell type, damage factor and templates are static; the cell type is set back before
// and after each test. Inner fields are read by name through reflection.
constexpr float kDt = engine::Time::kPhysicsStep;

// The player's object with its herd, the camera with its tracker and the template cache, as a
// scene holds them; the herd's zombies come from the game's zombie template.
class PlayerTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    previousSink = engine::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    Player::CellType = Player::CELL_TYPE::STANDARD;
    // References name an object, or an object and a component as in Camera:KeepTargetInView. They
    // may point forward: Player refers to Spawn, which comes after it.
    const nlohmann::json scene = {
        {"name", "Scene"},
        {"children",
         {{{"name", "Pirates"}, {"components", {{{"type", "PirateList"}}}}},
          {{"name", "Camera"},
           {"position", {0, 0, -10}},
           {"components",
            {{{"type", "Camera"}, {"orthographic", true}, {"orthographicSize", 5}},
             {{"type", "TouchInput"}, {"_camera", {{"ref", "Camera:Camera"}}}},
             {{"type", "KeepTargetInView"}, {"_camera", {{"ref", "Camera:Camera"}}}, {"_lag", 0.5}}}}},
          {{"name", "Player"},
           {"position", {0, -1}},
           {"components",
            {{{"type", "Herd"}, {"_spawnPoint", {{"ref", "Spawn"}}}},
             {{"type", "Player"}, {"_tracker", {{"ref", "Camera:KeepTargetInView"}}}}}}},
          {{"name", "Spawn"}, {"position", {1, -1}}},
          // The upper half of the view as a tap area, its controller off unless a test wants it.
          {{"name", "UpperHalf"},
           {"position", {0, 2.5, -5}},
           {"components",
            {{{"type", "BoxVolume"}, {"size", {40, 5, 1}}},
             {{"type", "Touch"}, {"Focusable", false}},
             {{"type", "PlayerController"},
              {"enabled", false},
              {"_tapArea", {{"ref", "UpperHalf:Touch"}}},
              {"_player", {{"ref", "Player:Player"}}}}}}}}}};
    std::vector<std::string> errors;
    auto tmpl = engine::Template::FromJson(scene, "player.json", &errors);
    // A parse error fails the test with its own text, so a misspelt field here does not pass as
    // odd herd behaviour later.
    for (const std::string& e : errors) ADD_FAILURE() << e;
    root = tmpl->Instantiate(engine::Vec3{});
    // These pointers are borrowed: they hold only as long as the objects stay in the world.
    player = root->FindChild("Player")->GetComponent<Player>();
    herd = root->FindChild("Player")->GetComponent<Herd>();
    tracker = root->FindChild("Camera")->GetComponent<KeepTargetInView>();
    // This has to follow Instantiate(), because Go() without a live list does nothing.
    PirateList::Go();
  }
  void TearDown() override {
    // The sink captures this fixture, so it is taken out before the fixture ends.
    engine::SetLogSink(previousSink);
    Player::CellType = Player::CELL_TYPE::STANDARD;
    GameWorldTest::TearDown();
  }
  // Each frame advances one physics step of 0.02 s, so 100 frames are 2 s of game time.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kDt);
  }
  // Until the herd has its leader and the player waits for its start.
  void UntilSleeping() {
    // The limit of 20 frames keeps a herd that never gets its leader from hanging the test; the
    // assertion then shows the state it stuck in. A failed assertion ends this helper only, not
    // the test that called it.
    for (int i = 0; i < 20 && Field(*player, "_state") != "SLEEPING"; ++i) Frames(1);
    ASSERT_EQ(Field(*player, "_state"), "SLEEPING");
  }
  void UntilPlaying() {
    UntilSleeping();
    // The player must be asleep, waiting for its start, when Go() is called, hence the step to
    // SLEEPING first.
    player->Go();
    Frames(3);  // idle, and the leader awake and active
    ASSERT_EQ(Field(*player, "_state"), "IDLE");
  }
  // Writes out the component's fields and picks one by name, which also reaches members a test
  // cannot access directly. The names are plain strings, so renaming a field breaks the tests at
  // run time, not when compiling.
  static nlohmann::json Field(const engine::Component& c, const char* name) {
    return engine::WriteComponentFields(c)[name];
  }
  // Null while the herd has no root. It reads the root's slot at the moment of the call, so a
  // pointer kept from earlier may no longer be the leader once the slot changes.
  Cell* Leader() const { return herd->Root() ? herd->Root()->Zombie.Get() : nullptr; }
  // Puts a cell of the given shape at x = -5, well away from the herd's spawn point at x = 1. The
  // shape matters because it decides which zombie rises from the cell.
  Cell* Victim(SHAPE shape) {
    auto tmpl = engine::Template::Load("Prefabs/AICell");
    Cell* victim = tmpl->Instantiate(engine::Vec3{-5, -1, 0})->GetComponent<Cell>();
    victim->SetShape(shape);
    return victim;
  }

  engine::LogSink previousSink;
  std::vector<std::string> log;
  engine::SceneObject* root = nullptr;
  Player* player = nullptr;
  Herd* herd = nullptr;
  KeepTargetInView* tracker = nullptr;
};

}  // namespace

TEST_F(PlayerTest, LeaderStartsFromTheTunableSettingsAndWakesOnGo) {
  UntilSleeping();
  Cell* leader = Leader();
  ASSERT_NE(leader, nullptr);
  EXPECT_EQ(leader->Object().Name(), "Zombie0");
  EXPECT_EQ(Field(*player, "_cells").size(), 1u);
  // Expected values are read from the settings instead of written as numbers, so tuning the game
  // does not break the test.
  EXPECT_FLOAT_EQ(leader->Mass(), GameSettings::StartMass().Get());
  EXPECT_FLOAT_EQ(leader->TargetMass(), GameSettings::TargetMass().Get());
  // Group 1 marks the player's own cells; recruited zombies and split halves are given it too.
  EXPECT_EQ(leader->Group, 1);
  EXPECT_EQ(Field(*leader, "_splitPrefab"), "Prefabs/PlayerCell");
  // Speeds of 1 whatever the mass.
  EXPECT_FLOAT_EQ(leader->RiseSpeed(), 1);
  EXPECT_FLOAT_EQ(leader->DropSpeed(), 1);
  EXPECT_FLOAT_EQ(leader->FallSpeed(), 1);
  EXPECT_FLOAT_EQ(leader->RiseSpeedMass(), GameSettings::RiseSpeedMass().Get());
  EXPECT_FALSE(leader->IsActive());  // asleep until the start
  // The camera follows nobody while the player sleeps; the target is set after Go().
  EXPECT_EQ(tracker->Target(), nullptr);

  player->Go();
  Frames(3);
  EXPECT_TRUE(leader->IsActive());
  EXPECT_EQ(tracker->Target(), &leader->Object());
  EXPECT_EQ(player->LargestMassCell.Get(), leader);
  EXPECT_FLOAT_EQ(player->GetSpeed(), 1);
}

TEST_F(PlayerTest, FastZombiesGetTwiceTheTunedSpeedBounds) {
  // Setting the type after SetUp() is early enough, as the leader is made while UntilSleeping()
  // runs its frames.
  Player::CellType = Player::CELL_TYPE::FAST;
  UntilSleeping();
  const Cell* leader = Leader();
  EXPECT_FLOAT_EQ(leader->RiseSpeedMax(), 2 * GameSettings::RiseSpeedMax().Get());
  EXPECT_FLOAT_EQ(leader->RiseSpeedMin(), 2 * GameSettings::RiseSpeedMin().Get());
  EXPECT_FLOAT_EQ(leader->FallSpeedMax(), 2 * GameSettings::FallSpeedMax().Get());
  EXPECT_FLOAT_EQ(leader->FallSpeedMin(), 2 * GameSettings::FallSpeedMin().Get());
  // Only the speed bounds double; the mass setting that goes with them stays as tuned.
  EXPECT_FLOAT_EQ(leader->FallSpeedMass(), GameSettings::FallSpeedMass().Get());
}

TEST_F(PlayerTest, PushesReachTheLeaderOnlyAndNothingWhenItsSlotIsAHole) {
  UntilPlaying();
  player->IncreaseHerd();
  Frames(3);
  Cell* leader = Leader();
  // The second zombie takes the root's left child and the third its right child.
  Cell* follower = herd->Root()->Pyramid.LeftChild->Zombie.Get();
  player->Push(true);
  // A push is acted on during an update, so a frame has to pass before the vertical state is read.
  Frames(1);
  EXPECT_EQ(leader->VerticalState(), Cell::VERTICAL_STATE::RISING);
  EXPECT_EQ(follower->VerticalState(), Cell::VERTICAL_STATE::FREE_FALLING);
  player->Stop();
  Frames(1);
  EXPECT_EQ(leader->VerticalState(), Cell::VERTICAL_STATE::FREE_FALLING);

  // The leader's slot emptied and nothing run since: no cell is pushed.
  herd->DeleteCell(leader);
  player->Push(true);
  Frames(1);
  // Looks at the stored push as well as the movement, so a push that was received but not yet
  // acted on would show too.
  EXPECT_NE(Field(*follower, "_pushUp"), true);
  EXPECT_NE(follower->VerticalState(), Cell::VERTICAL_STATE::RISING);
}

TEST_F(PlayerTest, EveryVictimRaisesAReincarnatedZombieFromItsCorpse) {
  UntilPlaying();
  Cell* leader = Leader();
  // The table turns PIRATE_1_SWORD into ZOMBIE_1_2, a look distinct from the plain ZOMBIE_1_1
  // given to shapes without an entry.
  Cell* victim = Victim(SHAPE::PIRATE_1_SWORD);
  Frames(2);
  victim->Die();
  Frames(1);
  ASSERT_EQ(victim->State(), STATE::DYING);
  // Raising the event by hand stands for the leader's kill; the herd grows within the call, before
  // another frame.
  leader->OnHerd.Raise(victim);
  ASSERT_EQ(herd->Size(), 2);
  Cell* zombie = herd->Root()->Pyramid.LeftChild->Zombie.Get();
  EXPECT_EQ(zombie->GetShape(), SHAPE::ZOMBIE_1_2);
  EXPECT_EQ(zombie->Object().Parent(), &player->Object());
  EXPECT_EQ(zombie->GravityMode(), Cell::GRAVITY_MODE::OFF);
  EXPECT_EQ(zombie->Group, 1);
  EXPECT_EQ(Field(*zombie, "_victimCell"), victim->Object().Path());
  EXPECT_EQ(Field(*player, "_cells").size(), 2u);
  // The factor is 1 plus 0.1 for each zombie beyond the first: 1.1 for two here, 1.9 for ten in a
  // later test.
  EXPECT_FLOAT_EQ(DestructableObject::HerdDamageMultiplier, 1.1f);
  // It waits on the corpse until the victim's death is over, snoozes 2 s and rises there.
  const engine::Ref<Cell> corpse(victim);
  Frames(5);
  EXPECT_EQ(zombie->State(), STATE::INERT);
  // The test sets the flag that marks the death as over; until then the zombie stays INERT.
  victim->DieAnmationDone = true;
  Frames(1);
  EXPECT_EQ(zombie->State(), STATE::SNOOZING);
  int snoozed = 0;
  engine::Vec3 corpseAt;
  // Two seconds are about 100 frames, so the limit of 200 only stops a zombie that never wakes.
  while (zombie->State() == STATE::SNOOZING && snoozed < 200) {
    // The position is taken before every frame, because the corpse may be gone after the one in
    // which the zombie rises.
    corpseAt = corpse->Object().Position();
    Frames(1);
    ++snoozed;
  }
  // Two frames of tolerance allow for the updates in which the snooze starts and ends.
  EXPECT_NEAR(snoozed * kDt, 2, 2 * kDt);
  EXPECT_NEAR(engine::Vec3::Distance(zombie->Object().Position(), corpseAt), 0, 1e-5f);
  Frames(2);
  EXPECT_TRUE(zombie->IsActive());
  EXPECT_FALSE(corpse);

  // The new zombie recruits too.
  zombie->OnHerd.Raise(Victim(SHAPE::PIRATE_4));
  EXPECT_EQ(herd->Size(), 3);
  EXPECT_EQ(herd->Root()->Pyramid.RightChild->Zombie->GetShape(), SHAPE::ZOMBIE_1_1);
}

TEST_F(PlayerTest, FullHerdLeavesTheVictimACorpse) {
  UntilPlaying();
  // 29 more and the leader make 30, the size at which the herd takes no more.
  for (int i = 0; i < 29; ++i) player->IncreaseHerd();
  ASSERT_EQ(herd->Size(), 30);
  // Lets the new zombies settle, so that the object count taken next is steady.
  Frames(3);
  const std::size_t objects = world.ObjectCount();
  Cell* victim = Victim(SHAPE::PIRATE_4);
  Frames(1);
  Leader()->OnHerd.Raise(victim);
  EXPECT_EQ(herd->Size(), 30);
  // The victim's own object and its children account for the whole difference; anything above that
  // would be a zombie made but given no place.
  EXPECT_EQ(world.ObjectCount(), objects + victim->Object().Children().size() + 1);
  EXPECT_EQ(Field(*player, "_cells").size(), 30u);
}

TEST_F(PlayerTest, DeathsEmptyTheSlotAndTheListAndTheLastOneKillsThePlayer) {
  UntilPlaying();
  player->IncreaseHerd();
  Frames(3);
  int died = 0;
  player->OnDie.Subscribe([&] { ++died; });
  Cell* leader = Leader();
  Cell* other = herd->Root()->Pyramid.LeftChild->Zombie.Get();
  // Only the event is raised and no frame runs, so the slot and the count must change inside the
  // handlers.
  leader->OnDie.Raise(leader);
  // The player's OnDie fires for each zombie lost, not just the last one; whether the player
  // itself is dead is asked with IsDead().
  EXPECT_EQ(died, 1);
  EXPECT_EQ(herd->Size(), 1);
  EXPECT_FALSE(player->IsDead());
  EXPECT_FLOAT_EQ(DestructableObject::HerdDamageMultiplier, 1);
  other->OnDie.Raise(other);  // the last zombie starts dying: its object still exists
  EXPECT_TRUE(player->IsDead());
  EXPECT_FALSE(other->IsDestroyed());
  EXPECT_EQ(player->HerdSize(), 0);
}

// Dead zombies nothing rises from end by themselves: after twenty deaths the world holds what
// it held before they were recruited.
TEST_F(PlayerTest, CorpsesOfTheHerdEndSoTwentyDeathsLeaveNoneBehind) {
  UntilPlaying();
  // Counted with the leader already present, as it survives the test and belongs to the final
  // count too.
  const std::size_t alone = world.ObjectCount();
  for (int i = 0; i < 20; ++i) player->IncreaseHerd();
  // 110 frames are 2.2 s.
  Frames(110);  // past the two seconds of invincibility
  ASSERT_EQ(herd->Size(), 21);
  ASSERT_GT(world.ObjectCount(), alone);
  std::vector<Cell*> followers;
  // A node may have an empty slot, so its zombie is tested before use. The followers are gathered
  // first because deaths empty the slots of the nodes being walked.
  for (const auto& node : herd->Nodes())
    if (node->Zombie && node->Zombie.Get() != Leader()) followers.push_back(node->Zombie.Get());
  ASSERT_EQ(followers.size(), 20u);
  for (Cell* zombie : followers) zombie->Die();
  Frames(3);
  EXPECT_EQ(herd->Size(), 1);
  Frames(400);  // 8 s: long past any death animation
  EXPECT_EQ(world.ObjectCount(), alone);
  EXPECT_FALSE(player->IsDead());
}

// However a zombie leaves the herd (a death, a removal zone touching its body, a removal zone
// seen by its attack drive), the herd shrinks, its size event fires and the player hears it;
// the last one gone leaves the player dead.
TEST_F(PlayerTest, EveryWayOutOfTheHerdUpdatesItsSize) {
  UntilPlaying();
  for (int i = 0; i < 2; ++i) player->IncreaseHerd();
  Frames(3);
  int sizeEvents = 0;
  int died = 0;
  herd->OnSizeChance.Subscribe([&] { ++sizeEvents; });
  player->OnDie.Subscribe([&] { ++died; });
  auto* zone = world.CreateObject("Removal");
  zone->SetLayer(20);
  zone->SetPosition({100, 100, 0});  // touching only what the test says it touches
  auto& collider = *zone->AddComponent<engine::BoxCollider2D>();
  // Collected up front, since the nodes let go of their zombies as the test removes them one by
  // one.
  std::vector<Cell*> zombies;
  for (const auto& node : herd->Nodes())
    if (node->Zombie) zombies.push_back(node->Zombie.Get());
  ASSERT_EQ(zombies.size(), 3u);

  zombies[0]->OnOverlapStay2D(collider);  // the body touches the removal zone
  // The body's way out is checked after frames have run, whereas the attack drive's way below must
  // show its effect within the call.
  Frames(3);
  EXPECT_EQ(player->HerdSize(), 2);
  EXPECT_EQ(sizeEvents, 1);
  // A removal raises the player's OnDie just as a death does, though two zombies are still there.
  EXPECT_EQ(died, 1);

  zombies[1]->Object().FindChild("AttackDrive")->GetComponent<AttackDrive>()->OnOverlapStay2D(collider);
  EXPECT_EQ(player->HerdSize(), 1);
  EXPECT_EQ(sizeEvents, 2);
  EXPECT_EQ(died, 2);
  EXPECT_FALSE(player->IsDead());

  zombies[2]->OnOverlapStay2D(collider);
  Frames(3);
  EXPECT_EQ(player->HerdSize(), 0);
  EXPECT_EQ(sizeEvents, 3);
  EXPECT_TRUE(player->IsDead());
}

TEST_F(PlayerTest, PositionSetBeforeTheLeaderIsKnownIsAppliedOnceIdle) {
  // There is no leader to move yet, so the position is kept and _resetPos stays true until it has
  // been applied.
  player->SetPos({-2, 1.5f, 0});
  UntilSleeping();
  EXPECT_EQ(Field(*player, "_resetPos"), true);
  EXPECT_NEAR(Leader()->Object().Position().x, 1, 1e-5f);  // still at the spawn point
  player->Go();
  Frames(2);  // idle, then the waiting position is applied
  EXPECT_EQ(Field(*player, "_resetPos"), false);
  EXPECT_NEAR(Leader()->Object().Position().x, -2, 1e-5f);
  EXPECT_NEAR(Leader()->Object().Position().y, 1.5f, 1e-5f);
  // Once the leader is known the position applies at once.
  player->SetPos({-4, 0, 0});
  // No frame runs in between, which is why the new position must show straight after the call.
  EXPECT_EQ(Leader()->Object().Position().x, -4);
}

TEST_F(PlayerTest, BerserkerMakesTheLeaderHeavyThenTheNextZombie) {
  UntilPlaying();
  player->IncreaseHerd();
  Frames(3);
  Cell* leader = Leader();
  Cell* other = herd->Root()->Pyramid.LeftChild->Zombie.Get();
  player->DoubleRootSize();
  // The first call doubles the leader from 100 to 200 and leaves the other zombie alone; the next
  // call passes over the leader, who already has 200.
  EXPECT_FLOAT_EQ(leader->Mass(), 200);
  EXPECT_EQ(leader->Health, 200);
  EXPECT_FLOAT_EQ(other->Mass(), 100);
  player->DoubleRootSize();
  EXPECT_FLOAT_EQ(other->Mass(), 200);
  EXPECT_EQ(other->Health, 200);
  player->DoubleRootSize();  // everyone has 200: nothing
  Frames(1);
  EXPECT_FLOAT_EQ(leader->Mass(), 200);
  // The scale follows the square root of the mass: 0.1 * sqrt(200) is about 1.41, where a mass of
  // 100 gives 1.
  EXPECT_NEAR(leader->Object().LocalScale().x, 0.1f * std::sqrt(200.0f), 1e-5f);
}

TEST_F(PlayerTest, BurnNextSetsTheLeaderThenTheOthersOnFire) {
  UntilPlaying();
  player->IncreaseHerd();
  player->IncreaseHerd();
  Frames(3);
  Cell* leader = Leader();
  player->BurnNext();
  Frames(1);
  EXPECT_TRUE(leader->Burning());
  int burning = 0;
  // The leader already burns, so this call must choose one of the two followers and bring the
  // count to two.
  player->BurnNext();
  Frames(1);
  for (const auto& node : herd->Nodes()) burning += node->Zombie->Burning() ? 1 : 0;
  EXPECT_EQ(burning, 2);
  // Sets the remaining zombie alight and must leave the two that already burn burning.
  player->BurnAll();
  Frames(1);
  burning = 0;
  for (const auto& node : herd->Nodes()) burning += node->Zombie->Burning() ? 1 : 0;
  EXPECT_EQ(burning, 3);
}

TEST_F(PlayerTest, DeeperHerdShiftsTheTrackerAsTheLeaderSteps) {
  UntilPlaying();
  const std::vector<std::pair<int, float>> cases = {{3, 0}, {6, 0.7f}, {10, 1.4f}};
  for (const auto& [size, targetX] : cases) {
    while (herd->Size() < size) player->IncreaseHerd();
    // The target moves by 0.7 from one case to the next and is checked with no frame run since the
    // herd grew.
    EXPECT_FLOAT_EQ(tracker->TargetX, targetX) << size;
    // The leader is looked up afresh for every size, and the tracker must follow whoever holds the
    // root slot.
    EXPECT_EQ(tracker->Target(), &Leader()->Object());
  }
  EXPECT_FLOAT_EQ(DestructableObject::HerdDamageMultiplier, 1.9f);
}

TEST_F(PlayerTest, SplitHalvesJoinThePlayerAndOnlyForeignGrowthIsReported) {
  UntilPlaying();
  int splits = 0;
  std::vector<float> grown;
  player->OnSplit.Subscribe([&] { ++splits; });
  player->OnGrow.Subscribe([&](float amount) { grown.push_back(amount); });
  Cell* leader = Leader();
  // This is the template the leader names as its _splitPrefab, so the halves are of the kind a
  // real split uses.
  auto half = engine::Template::Load("Prefabs/PlayerCell");
  Cell* a = half->Instantiate(engine::Vec3{-3, 0, 0})->GetComponent<Cell>();
  Cell* b = half->Instantiate(engine::Vec3{-3, -2, 0})->GetComponent<Cell>();
  // A foreign group shows that joining the player overwrites it with 1.
  a->SetGroup(7);
  leader->OnSplit.Raise(a, b);
  EXPECT_EQ(splits, 1);
  EXPECT_EQ(Field(*player, "_cells").size(), 3u);
  EXPECT_EQ(a->Object().Parent(), &player->Object());
  EXPECT_EQ(a->Group, 1);
  EXPECT_EQ(herd->Size(), 1);  // halves are the player's, not the herd's

  // The second argument says which group the growth comes from. The 5 from group 2 is reported,
  // the 3 from the player's own group 1 is not.
  leader->Grow(5, 2);
  Frames(1);
  leader->Grow(3, 1);
  Frames(1);
  EXPECT_EQ(grown, std::vector<float>{5});

  // A detached cell's kills no longer recruit.
  player->DetachCell(leader);
  leader->OnHerd.Raise(Victim(SHAPE::PIRATE_4));
  EXPECT_EQ(herd->Size(), 1);
}

TEST_F(PlayerTest, ControllerPushesWhileThePointerIsHeldOverItsAreaAndStopsOtherwise) {
  UntilPlaying();
  auto* controller = root->FindChild("UpperHalf")->GetComponent<PlayerController>();
  // The scene leaves the controller off so that it cannot stop the pushes other tests make by
  // hand.
  controller->SetEnabled(true);
  Cell* leader = Leader();
  struct Step {
    engine::InputEvent event;
    Cell::VERTICAL_STATE expected;
  };
  using KIND = engine::InputEvent::Kind;
  // Positions are fractions of the view with y pointing up. The camera shows y from -5 to 5 and
  // the area covers 0 to 5, so 0.8 lies inside it and 0.2 outside.
  const std::vector<Step> steps = {
      {{KIND::PointerDown, {0.5f, 0.2f}}, Cell::VERTICAL_STATE::FREE_FALLING},  // lower half: not its area
      {{KIND::PointerUp, {0.5f, 0.2f}}, Cell::VERTICAL_STATE::FREE_FALLING},
      {{KIND::PointerDown, {0.5f, 0.8f}}, Cell::VERTICAL_STATE::RISING},
      {{KIND::PointerUp, {0.5f, 0.8f}}, Cell::VERTICAL_STATE::FREE_FALLING}};
  for (const Step& step : steps) {
    // Opens a new input frame before the event goes in, so every step handles just its own press
    // or release.
    engine::Input::BeginFrame();
    engine::Input::Apply(step.event);
    Frames(3);
    EXPECT_EQ(controller->IsDown(), step.event.kind == KIND::PointerDown && step.event.position.y > 0.5f);
    EXPECT_EQ(leader->VerticalState(), step.expected);
  }
  // Input is shared by the whole program; the reset keeps pointer state out of later tests.
  engine::Input::Reset();
}
