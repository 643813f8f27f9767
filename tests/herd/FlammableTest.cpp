// A flammable object: flames while burning, the sprite darkening towards black over the fire
// resistance time (drawn no darker than charred), one OnBurned at the end, and no second fire.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "herd/Flammable.h"
#include "tests/herd/CombatWorld.h"

namespace {

using FlammableWorld = CombatWorld;

TEST_F(FlammableWorld, DarkensOverItsResistanceTimeAndBurnsUpOnce) {
  engine::SceneObject* object = Make({{"name", "Torch"},
                                      {"components",
                                       {{{"type", "SpriteRenderer"}},
                                        {{"type", "Flammable"},
                                         {"FireResistantTime", 1},
                                         {"Renderer", {{"ref", ".:SpriteRenderer"}}},
                                         {"_burnPrefab", {{{"resource", "Prefabs/Bonetide/Flame"}}}}}}}});
  auto* fire = object->GetComponent<Flammable>();
  auto* renderer = object->GetComponent<engine::SpriteRenderer>();
  int burned = 0;
  fire->OnBurned.Subscribe([&] { ++burned; });

  fire->Burn();
  Run(1);
  ASSERT_TRUE(fire->IsOnFire());
  ASSERT_EQ(object->Children().size(), 1u);  // the flame
  const engine::Ref<engine::SceneObject> flame(object->Children().front());
  const float end = Field(*fire, "_timeToBurnUp").get<float>();

  Run(25);
  fire->Burn();  // already burning: the end time stays
  Run(1);
  EXPECT_FLOAT_EQ(Field(*fire, "_timeToBurnUp").get<float>(), end);
  EXPECT_NEAR(renderer->GetColor().r, 0.5f, 0.03f);
  EXPECT_EQ(renderer->GetColor().g, renderer->GetColor().r);
  EXPECT_EQ(renderer->GetColor().a, 1);

  Run(20);
  EXPECT_GE(renderer->GetColor().r, 0.3f) << "charred, never a black silhouette";
  EXPECT_LE(renderer->GetColor().r, 0.4f);
  Run(10);
  EXPECT_EQ(fire->State(), Flammable::STATE::BURNED);
  EXPECT_EQ(burned, 1);
  EXPECT_FALSE(flame);
  fire->Burn();  // a burnt object never burns again
  Run(5);
  EXPECT_EQ(fire->State(), Flammable::STATE::BURNED);
  EXPECT_EQ(burned, 1);
}

}  // namespace
