// The cell's life: mass application, splitting, snoozing on a victim, corpses that end by
// themselves, burning and blinking.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "herd/Cell.h"
#include "herd/Flammable.h"
#include "tests/herd/CombatWorld.h"

using nlohmann::json;
using STATE = Cell::STATE;

namespace {

// Holds the mass that is set, the mass after bounding to 1 to 10000, and the look that follows
// from the bounded mass: scale is sqrt(mass) x 0.1 and the label is mass / 10 as a percentage. For
// 20000 that is 10000, sqrt(10000) x 0.1 = 10 and 1000.00%.
struct MassCase {
  float mass;
  float applied;
  float scale;
  const char* label;
};

// GoogleTest finds this by argument type; without it a failing case would be printed as raw bytes.
void PrintTo(const MassCase& c, std::ostream* os) { *os << "mass " << c.mass << " shown as " << c.label; }

class CellMass : public CombatWorld, public ::testing::WithParamInterface<MassCase> {};

TEST_P(CellMass, AppliesBoundsScaleAndLabelAtTheNextActiveUpdate) {
  const MassCase& c = GetParam();
  // The extra pair of braces round the component makes a JSON array holding one object; with one
  // pair fewer it would be the object itself.
  json label = {{"name", "Label"}, {"components", {{{"type", "TextLabel"}}}}};
  Cell* cell = MakeCell("Cell", {{"_percentageText", {{"ref", "Label:TextLabel"}}}}, {}, 9, json::array(), json::array({label}));
  Run(2);
  ASSERT_TRUE(cell->IsActive());
  int changes = 0;
  // Subscribed after the cell has become active, so changes from its start are not counted.
  cell->OnMassChange.Subscribe([&](Cell*) { ++changes; });
  cell->SetMass(c.mass);
  // SetMass only stores the value: the getter returns it unbounded until the next update, which
  // bounds it, scales the object, writes the label and raises the event once.
  EXPECT_FLOAT_EQ(cell->Mass(), c.mass);  // read back at once
  EXPECT_EQ(changes, 0);
  Run(1);
  EXPECT_FLOAT_EQ(cell->Mass(), c.applied);
  EXPECT_NEAR(cell->Object().LocalScale().x, c.scale, 1e-5);
  EXPECT_EQ(cell->Object().FindChild("Label")->GetComponent<engine::TextLabel>()->Text(), c.label);
  EXPECT_EQ(changes, 1);
}

INSTANTIATE_TEST_SUITE_P(Cells, CellMass,
                         ::testing::Values(MassCase{20000, 10000, 10, "1000.00%"}, MassCase{0.5f, 1, 0.1f, "0.10%"},
                                           MassCase{500, 500, std::sqrt(500.0f) * 0.1f, "50.00%"},
                                           MassCase{200, 200, 1.4142135f, "20.00%"}),
                         [](const auto& info) {
                           const MassCase& c = info.param;
                           // Test names must be unique and made of letters, digits and
                           // underscores, so 0.5 is spelled out. Mass 20000 gives
                           // Mass20000CutToMax and 500, which is within bounds, just Mass500.
                           const char* bound = c.applied < c.mass ? "CutToMax" : c.applied > c.mass ? "RaisedToMin" : "";
                           const std::string mass = c.mass >= 1 ? std::to_string(static_cast<int>(c.mass)) : "BelowOne";
                           return "Mass" + mass + bound;
                         });

using CellLife = CombatWorld;

// Split() only starts the split. The cell stays in SPLITTING until the halves are far enough
// apart, then announces them and dies. Both handlers write to one list, so that its order proves
// which came first.
TEST_F(CellLife, ASplitMakesTwoSleepingHalvesAnnouncedBeforeTheCellDies) {
  Cell* cell = MakeCell("Cell", {{"Group", 2}, {"_splitPrefab", "Prefabs/AICell"}, {"_shape", "PIRATE_4"}}, {1, 2});
  Run(2);
  cell->SetMass(300);
  Run(1);
  std::vector<std::string> events;
  std::vector<Cell*> halves;
  // The halves are checked inside the handler because their sleep is short: they are active two
  // frames after the split has ended.
  cell->OnSplit.Subscribe([&](Cell* a, Cell* b) {
    events.push_back("split");
    halves = {a, b};
    for (Cell* half : halves) {
      EXPECT_FLOAT_EQ(half->Mass(), 150);
      EXPECT_EQ(half->State(), STATE::INERT);
      // The base class keeps a state of its own under the same name, so the call has to be
      // qualified to reach it.
      EXPECT_EQ(half->CellBase::State(), Cell::CellBase::STATE::INERT);  // asleep
      EXPECT_EQ(half->Group, 2);
      EXPECT_EQ(half->GetShape(), Cell::SHAPE::PIRATE_4);
      EXPECT_EQ(half->Object().Parent(), nullptr);
    }
  });
  cell->OnDie.Subscribe([&](Cell*) { events.push_back("die"); });
  cell->Split();
  Run(1);
  ASSERT_EQ(cell->State(), STATE::SPLITTING);
  // The limit of 200 frames, 4 s, turns a split that never ends into a failed check instead of a
  // hanging test.
  int frames = 0;
  while (cell->State() == STATE::SPLITTING && frames++ < 200) Run(1);
  EXPECT_EQ(events, (std::vector<std::string>{"split", "die"}));
  EXPECT_EQ(cell->State(), STATE::DYING);
  ASSERT_EQ(halves.size(), 2u);
  // Apart by more than sqrt(150) x 0.04 x SplitFactor, moving at 0.75 each way.
  EXPECT_GT(engine::Vec3::Distance(halves[0]->Object().Position(), halves[1]->Object().Position()),
            std::sqrt(150.0f) * 0.04f * Field(*cell, "_splitFactor").get<float>());
  Run(2);
  for (Cell* half : halves) EXPECT_TRUE(half->IsActive());
}

TEST_F(CellLife, ABurningCellWithNoFireResistanceDiesTheFrameAfterCatchingFire) {
  json fire = {{"type", "Flammable"}, {"FireResistantTime", 0}};
  // The Flammable goes in as an earlier component of the same object, where the reference
  // ".:Flammable" looks for it.
  Cell* cell = MakeCell("Cell", {{"Group", 2}, {"_ignitable", {{"ref", ".:Flammable"}}}}, {}, 9, json::array({fire}));
  Run(2);
  auto* flammable = cell->Object().GetComponent<Flammable>();
  cell->Burn();
  // Burn() takes two frames to kill here. In the first the cell catches fire and is still ACTIVE;
  // in the second the resistance of 0 s is used up, the Flammable turns BURNED and the cell starts
  // dying.
  Run(1);
  EXPECT_TRUE(cell->Burning());
  EXPECT_EQ(cell->State(), STATE::ACTIVE);
  EXPECT_FLOAT_EQ(Field(*flammable, "_burnColorStep").get<float>(), 0.1f);
  Run(1);
  EXPECT_EQ(flammable->State(), Flammable::STATE::BURNED);
  EXPECT_EQ(cell->State(), STATE::DYING);
}

// A new herd zombie waits on its victim's corpse: until the death animation is done, then two
// seconds of snoozing, then it rises where the corpse lies and the corpse goes.
class Snoozing : public CombatWorld {
 protected:
  // A victim whose animator plays the zombie animations; a looping one never finishes dying.
  void Start(bool deathLoops) {
    // Comes first because the victim's animator names these animations. The helper runs frames
    // itself until the library is ready, so it must finish before the timing of a death begins.
    LoadZombieAnimations();
    json look = {{"name", "Look"},
                 {"components",
                  {{{"type", "SpriteRenderer"}},
                   {{"type", "SpriteAnimator"},
                    {"AutoLoop", deathLoops},
                    {"Animations", {"ZOMBIE1_1_IDLE", "ZOMBIE1_1_WALK", "ZOMBIE1_1_ATTACK", "ZOMBIE1_1_DIE"}}}}}};
    victim = MakeCell("Victim", {{"Group", 2}}, {-4, 1}, 9, json::array(), json::array({look}));
    // With WakeOnStart off the zombie stays INERT, so that WakeOnDone alone decides when it gets
    // up.
    zombie = MakeCell("Zombie", {{"Group", 1}, {"WakeOnStart", false}}, {0, 0}, 11);
    Run(2);
    victim->Die();
    zombie->WakeOnDone(victim);
    Run(1);
  }
  Cell* victim = nullptr;
  Cell* zombie = nullptr;
};

// A death animation that never reports its end holds the recruit seven seconds, no more.
TEST_F(Snoozing, StopsWaitingOnACorpseThatNeverFinishesDying) {
  Start(true);
  Run(340);
  EXPECT_FALSE(victim->DieAnmationDone);
  EXPECT_EQ(zombie->State(), STATE::INERT);
  Run(20);
  EXPECT_EQ(zombie->State(), STATE::SNOOZING);
  Run(105);
  EXPECT_EQ(zombie->State(), STATE::ACTIVE);
  EXPECT_EQ(zombie->Object().Position(), (engine::Vec3{-4, 1, 0}));
}

// The world carries an awaited corpse out of the play area: it goes, and the recruit rises.
TEST_F(Snoozing, ACorpseCarriedOutOfThePlayAreaGoesAndTheRecruitWakes) {
  Start(true);
  const engine::Ref<Cell> corpse(victim);
  EnvironmentSettings::Speed = 20;  // 25 units in about 1.3 s
  Run(70);
  EnvironmentSettings::Speed = 0;
  EXPECT_FALSE(corpse);
  Run(3);
  EXPECT_EQ(zombie->State(), STATE::ACTIVE);
}

TEST_F(Snoozing, RisesFromTheCorpseTwoSecondsAfterItsDeathAnimation) {
  Start(false);
  // The reference turns false once the corpse is destroyed; the raw victim pointer would dangle by
  // the time of the last check.
  const engine::Ref<Cell> corpse(victim);
  int frames = 0;
  while (!victim->DieAnmationDone && frames++ < 100) Run(1);
  ASSERT_TRUE(victim->DieAnmationDone);  // the death animation's 0.7 s are over
  // 0.7 s are 35 frames. The fixture has already run one frame since the death, which the
  // tolerance of 0.05 s, two and a half frames, absorbs.
  EXPECT_NEAR(frames * kFrame, 0.7f, 0.05f);
  Run(1);
  ASSERT_EQ(zombie->State(), STATE::SNOOZING);
  // Two seconds are 100 frames. After 98 the zombie must still be snoozing, and the five after
  // that carry it past the mark to 103.
  Run(98);
  EXPECT_EQ(zombie->State(), STATE::SNOOZING);
  Run(5);
  EXPECT_EQ(zombie->State(), STATE::ACTIVE);
  EXPECT_TRUE(zombie->IsInvincible());
  // The zombie was made at the origin, so this position can only come from the victim.
  EXPECT_EQ(zombie->Object().Position(), (engine::Vec3{-4, 1, 0}));
  EXPECT_FALSE(corpse);
}

// With the corpse gone there is nothing to wait for: the zombie is up within three frames, without
// the two seconds of snoozing, and stays at its own position.
TEST_F(Snoozing, WakesWhereItIsWhenTheVictimDisappears) {
  Start(false);
  engine::Destroy(&victim->Object());
  Run(3);
  EXPECT_EQ(zombie->State(), STATE::ACTIVE);
  EXPECT_EQ(zombie->Object().Position(), (engine::Vec3{0, 0, 0}));
}

// A corpse nothing rises from ends by itself: after its death animation, after a fall and a
// fade when its look has none, or once the world has carried it out of the play area.
struct CorpseCase {
  const char* name;
  const char* deathAnimation;  // slot 3 of the look's animator
  float worldSpeed;
  // An upper limit; the test also wants the end no more than 0.3 s earlier. For 1.55 the corpse
  // must go between 1.25 and 1.55 s.
  float endsBy;  // seconds after the death
};

void PrintTo(const CorpseCase& c, std::ostream* os) { *os << c.name; }

class Corpses : public CombatWorld, public ::testing::WithParamInterface<CorpseCase> {};

TEST_P(Corpses, EndWithoutAnyoneCallingDoneDying) {
  const CorpseCase& c = GetParam();
  LoadZombieAnimations();
  // A static setting shared by all worlds; the fixture's TearDown puts it back to 0.
  EnvironmentSettings::Speed = c.worldSpeed;
  json look = {{"name", "Look"},
               {"components",
                {{{"type", "SpriteRenderer"}},
                 {{"type", "SpriteAnimator"},
                  {"Animations", {"ZOMBIE1_1_IDLE", "ZOMBIE1_1_WALK", "ZOMBIE1_1_ATTACK", c.deathAnimation}}}}}};
  Cell* cell = MakeCell("Cell", {{"Group", 2}}, {0, 0}, 9, json::array(), json::array({look}));
  auto* renderer = cell->Object().FindChild("Look")->GetComponent<engine::SpriteRenderer>();
  Run(2);
  cell->Die();
  // Taken before another frame runs, while the cell still exists. It ends the loop below and
  // guards the renderer, which is destroyed together with the corpse.
  const engine::Ref<Cell> corpse(cell);
  int frames = 0;
  float alphaHalfway = 1;
  while (corpse && frames < 500) {
    Run(1);
    ++frames;
    // Keeps the last alpha seen in the first half of the time allowed. For 1.55 s that is up to
    // frame 38 (0.76 s), so a fade that began too early would leave it below 1.
    if (corpse && frames * kFrame <= c.endsBy / 2) alphaHalfway = renderer->GetColor().a;
  }
  EXPECT_FALSE(corpse);
  EXPECT_LE(frames * kFrame, c.endsBy) << frames << " frames";
  EXPECT_GE(frames * kFrame, c.endsBy - 0.3f) << frames << " frames";
  EXPECT_EQ(alphaHalfway, 1) << "whole until its end draws near";
}

INSTANTIATE_TEST_SUITE_P(Cells, Corpses,
                         ::testing::Values(CorpseCase{"AfterTheDeathAnimation", "ZOMBIE1_1_DIE", 0, 0.8f},
                                           CorpseCase{"FallsAndFadesWithoutOne", "NONE", 0, 1.55f},
                                           CorpseCase{"CarriedOutOfThePlayArea", "NONE", 40, 0.7f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The animator has no animations at all, so the corpse falls back to tipping over. The rotation is
// read from the child that carries the sprite, not from the cell's own object.
TEST_F(CellLife, ACorpseWithoutADeathAnimationTipsOverAndFades) {
  json look = {{"name", "Look"}, {"components", {{{"type", "SpriteRenderer"}}, {{"type", "SpriteAnimator"}}}}};
  Cell* cell = MakeCell("Cell", {{"Group", 2}}, {0, 0}, 9, json::array(), json::array({look}));
  engine::SceneObject* sprite = cell->Object().FindChild("Look");
  Run(2);
  cell->Die();
  Run(52);  // over 1 s: lying
  EXPECT_FLOAT_EQ(sprite->LocalRotation(), -90);
  EXPECT_EQ(cell->State(), STATE::DYING);
  // 52 + 11 = 63 frames, 1.26 s after the death. With a fall of 1 s that is 0.26 s into the fade,
  // and an alpha near 0.5 there means a fade of about half a second.
  Run(11);  // halfway through the fade
  EXPECT_NEAR(sprite->GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.5f, 0.06f);
}

// Burning up while invincible (the herd standing still, for instance) is a death that waits:
// the cell can never burn again, so it dies once its invincibility is over.
TEST_F(CellLife, ABurnDeathDuringInvincibilityIsTakenWhenItEnds) {
  json fire = {{"type", "Flammable"}, {"FireResistantTime", 0}};
  Cell* zombie = MakeCell("Zombie", {{"Group", 1}, {"_ignitable", {{"ref", ".:Flammable"}}}}, {}, 11, json::array({fire}));
  Run(2);
  // Guards the premise: without invincibility the cell would die in the second frame, as in the
  // burning test above.
  ASSERT_TRUE(zombie->IsInvincible());
  zombie->Burn();
  Run(3);
  EXPECT_EQ(zombie->Object().GetComponent<Flammable>()->State(), Flammable::STATE::BURNED);
  EXPECT_EQ(zombie->State(), STATE::ACTIVE);
  int frames = 0;
  while (zombie->State() == STATE::ACTIVE && frames++ < 200) Run(1);
  EXPECT_EQ(zombie->State(), STATE::DYING);
  // The 5 are the frames run before the count, two to start and three after Burn(). The whole
  // should come to about 100 frames, give or take three.
  EXPECT_NEAR((frames + 5) * kFrame, 2.0f, 3 * kFrame) << "dies as the two seconds of invincibility end";
}

TEST_F(CellLife, AWokenHerdZombieBlinksForTwoSeconds) {
  json look = {{"name", "Look"}, {"components", {{{"type", "SpriteRenderer"}}}}};
  Cell* zombie = MakeCell("Zombie", {{"Group", 1}, {"_shape", "CIRCLE"}}, {}, 11, json::array(), json::array({look}));
  auto* renderer = zombie->Object().FindChild("Look")->GetComponent<engine::SpriteRenderer>();
  Run(2);
  ASSERT_TRUE(zombie->IsInvincible());
  // Runs of frames shown (true) and hidden, in order.
  std::vector<std::pair<bool, int>> runs;
  for (int i = 0; i < 120; ++i) {
    Run(1);
    // A new run opens whenever the sprite's visibility flips; otherwise the frame lengthens the
    // current one.
    if (runs.empty() || runs.back().first != renderer->Enabled()) runs.push_back({renderer->Enabled(), 0});
    ++runs.back().second;
  }
  // Shown 0.1 s (5 frames), hidden 0.2 s (10 frames): six whole cycles in the 2 s, then shown.
  ASSERT_GE(runs.size(), 13u);
  // Even runs are shown and odd ones hidden, starting with shown. One frame of slack allows for
  // rounding at each switch.
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(runs[i].first, i % 2 == 0);
    EXPECT_NEAR(runs[i].second, runs[i].first ? 5 : 10, 1) << "run " << i;
  }
  EXPECT_TRUE(runs.back().first);
  // Six cycles of 15 frames take 90 of the 120, leaving about 30 shown. Ten or more in a row is
  // longer than a blink's 5, so the blinking must have stopped.
  EXPECT_GE(runs.back().second, 10);
  EXPECT_FALSE(zombie->IsInvincible());
}

}  // namespace
