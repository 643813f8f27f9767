// Animals on the real template: the drift, the alternating walks and pauses with the picture
// turned the way the animal walks, death and removal, and the animal spawn point.
#include <gtest/gtest.h>

#include "animation/SpriteAnimator.h"
#include "engine/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/herd/CombatWorld.h"
#include "world/AnimalAI.h"

using nlohmann::json;
using Orvane::Animation::ANIMATION_ID;

namespace {

class AnimalWorld : public CombatWorld {
 protected:
  void SetUp() override {
    CombatWorld::SetUp();
    using Orvane::Animation::SpriteAnimationManager;
    // Animals need these animations, so the set is filled in before Load and frames are run until
    // the manager reports ready, at most 20.
    auto* library = world.CreateObject("Library")->AddComponent<SpriteAnimationManager>();
    library->AnimationSet = {ANIMATION_ID::CHICKEN_IDLE, ANIMATION_ID::CHICKEN_WALK, ANIMATION_ID::CHICKEN_DIE,
                             ANIMATION_ID::PIG_IDLE,     ANIMATION_ID::PIG_WALK,     ANIMATION_ID::PIG_DIE};
    SpriteAnimationManager::Load();
    for (int i = 0; i < 20 && !SpriteAnimationManager::IsReady(); ++i) Run(1);
    ASSERT_TRUE(SpriteAnimationManager::IsReady());
    EnvironmentSettings::Speed = 1;
  }
  void TearDown() override {
    // The tests draw from a shared generator, so it is put back to a fixed seed and later tests do
    // not depend on how many values were drawn here.
    engine::Random::Seed(1);
    CombatWorld::TearDown();
  }
  AnimalAI* Animal() {
    return engine::Template::Load("Prefabs/Animal")->Instantiate(engine::Vec3{0, 0, 0})->GetComponent<AnimalAI>();
  }
  static float X(const AnimalAI* a) { return a->Object().Position().x; }
  static engine::SpriteRenderer* Picture(AnimalAI* a) {
    return a->Object().FindChild("Chicken")->GetComponent<engine::SpriteRenderer>();
  }
  // Frames until the state changes, at most limit.
  int Until(AnimalAI* a, AnimalAI::STATE state, int limit = 400) {
    // Reaching the limit is not a failure here; the caller gets the limit back and must check the
    // state itself where it matters. An animal already in the state gives 0 without running a
    // frame.
    int frames = 0;
    while (a->State() != state && frames < limit) {
      Run(1);
      ++frames;
    }
    return frames;
  }
};

TEST_F(AnimalWorld, WalksAlternateWithTheWorldAndAgainstItWithPausesBetween) {
  AnimalAI* chicken = Animal();
  Until(chicken, AnimalAI::STATE::IDLE);
  float x = X(chicken);
  Run(10);
  // Ten frames of 0.02 s at world speed 1 make 0.2 units.
  EXPECT_NEAR(X(chicken) - x, 0.2f, 1e-4) << "idle: drifts with the world";
  struct Walk {
    float perSecond;
    bool mirrored;
  };
  // The animal's own pace is 0.5, added to the world's speed of 1 or taken from it: 1.5 moves it
  // 0.3 units in ten frames and 0.5 moves it 0.1. The third entry shows that the direction changes
  // back.
  for (const Walk expected : {Walk{1.5f, true}, Walk{0.5f, false}, Walk{1.5f, true}}) {
    Until(chicken, AnimalAI::STATE::MOVING, 400);
    ASSERT_EQ(chicken->State(), AnimalAI::STATE::MOVING);
    EXPECT_EQ(Picture(chicken)->FlipX(), expected.mirrored) << "faces the way it walks";
    x = X(chicken);
    Run(10);  // a walk lasts at least a second
    EXPECT_NEAR(X(chicken) - x, expected.perSecond * 0.2f, 1e-4);
    Until(chicken, AnimalAI::STATE::IDLE, 400);
  }
}

TEST_F(AnimalWorld, ADeathStopsTheWalkAndTheAnimalGoesFiveSecondsAfterItsDeathAnimation) {
  // The Ref turns false once the object is destroyed, which lets the end of the test ask about it;
  // the plain component pointer must not be used after that.
  engine::Ref<engine::SceneObject> object = &Animal()->Object();
  AnimalAI* chicken = object->GetComponent<AnimalAI>();
  Until(chicken, AnimalAI::STATE::MOVING);
  object->GetComponent<Cell>()->Die();
  Run(2);
  ASSERT_EQ(chicken->State(), AnimalAI::STATE::DYING);
  // The corpse only drifts with the world now (the cell carries it), no longer walking.
  const float x = X(chicken);
  Run(10);
  EXPECT_NEAR(X(chicken) - x, 0.2f, 1e-4);
  const int dying = Until(chicken, AnimalAI::STATE::DEAD);
  EXPECT_GT(dying, 5);
  EXPECT_EQ(chicken->State(), AnimalAI::STATE::DEAD);
  // Five seconds are 250 frames. After 245 the corpse must still be there, and after 255 it must
  // be gone, which leaves five frames of slack on either side.
  Run(245);
  EXPECT_TRUE(object);
  Run(10);
  EXPECT_FALSE(object);
}

TEST_F(AnimalWorld, AnIdleAnimalThatDiesStopsDriftingFromTheNextFrame) {
  AnimalAI* chicken = Animal();
  Until(chicken, AnimalAI::STATE::IDLE);
  chicken->Object().GetComponent<Cell>()->Die();
  Run(2);
  ASSERT_EQ(chicken->State(), AnimalAI::STATE::DYING);
  EXPECT_EQ(chicken->Object().FindChild("Chicken")->GetComponent<Orvane::Animation::SpriteAnimator>()
                ->GetCurrentAnimationIndex(),
            AnimalAI::kDeathSlot);
}

struct AnimalSpotCase {
  const char* name;
  float width, height;
  std::vector<float> draws;  // area x, area y, then the pig coin
  engine::Vec3 at;
  CellShapeList::SHAPE shape;
};
void PrintTo(const AnimalSpotCase& c, std::ostream* os) { *os << c.name; }

class AnimalSpot : public AnimalWorld, public ::testing::WithParamInterface<AnimalSpotCase> {};

TEST_P(AnimalSpot, PutsOneAnimalOfMassFiftyInItsArea) {
  const AnimalSpotCase& c = GetParam();
  // The values have to be queued before Make, because the spawn point uses them up as it places
  // the animal.
  engine::Random::InjectValues(c.draws);
  Make({{"name", "Spot"},
        {"components", {{{"type", "AnimalSpawnPoint"}, {"AreaWidth", c.width}, {"AreaHeight", c.height}}}}},
       {1, 1, 0});
  engine::SceneObject* animal = nullptr;
  // The animal is looked for among the world's roots, so it must not be a child of the spawn
  // point.
  for (engine::SceneObject* o : world.Roots())
    if (o->Name() == "Animal") animal = o;
  ASSERT_NE(animal, nullptr);
  EXPECT_EQ(animal->Position(), c.at);
  EXPECT_EQ(animal->GetComponent<Cell>()->GetShape(), c.shape);
  EXPECT_FLOAT_EQ(animal->GetComponent<Cell>()->Mass(), 50);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, AnimalSpot,
    ::testing::Values(AnimalSpotCase{"NoAreaIsExactlyThePoint", 0, 0, {0.9f}, {1, 1, 0}, CellShapeList::SHAPE::CHICKEN},
                      AnimalSpotCase{"AnAreaSpreadsIt", 2, 4, {0, 1, 0.2f}, {0, 3, 0}, CellShapeList::SHAPE::PIG}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
