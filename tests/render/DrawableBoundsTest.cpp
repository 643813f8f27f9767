/*
 * Checks a sprite's rectangle in its object's own units as its pivot and flips change, then the
 * world bounds after the object is moved, scaled and turned.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/render/TempResources.h"

namespace {

TEST(DrawableBounds, FollowTheSpritePivotFlipsAndTheObjectTransform) {
  TempResources files;
  files.WritePng("Sprites/Plank", 128, 64, {200, 120, 40, 255});  // 1 x 0.5 units
  files.WriteText("Sprites/Plank.sprite.json", R"({"pivot": [0.25, 0]})");
  engine::World world;
  auto* object = world.CreateObject("Plank");
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  EXPECT_EQ(renderer->LocalRect(), (engine::Rect{0, 0, 0, 0}));  // nothing to draw yet
  renderer->SetSprite(engine::Resources::Load<engine::Sprite>("Sprites/Plank"));
  // The pivot lies a quarter of the way along a width of 1, so the left edge is at -0.25 and the
  // right at 0.75; mirroring swaps them to -0.75 and 0.25.
  EXPECT_EQ(renderer->LocalRect(), (engine::Rect{-0.25f, 0, 1, 0.5f}));
  renderer->SetFlipX(true);  // mirrored about the pivot
  EXPECT_EQ(renderer->LocalRect(), (engine::Rect{-0.75f, 0, 1, 0.5f}));
  renderer->SetFlipY(true);
  EXPECT_EQ(renderer->LocalRect(), (engine::Rect{-0.75f, -0.5f, 1, 0.5f}));

  renderer->SetFlipX(false);
  renderer->SetFlipY(false);
  object->SetPosition({2, 1, 3});
  object->SetLocalScale({2, 2, 1});
  object->SetRotation(90);  // x of the image now runs up
  // Scaled by 2, x runs from -0.5 to 1.5 and y from 0 to 1. The quarter turn makes that x from -1
  // to 0 and y from -0.5 to 1.5, and the position (2, 1) is added last.
  const auto bounds = renderer->WorldBounds();
  EXPECT_NEAR(bounds.min.x, 1, 1e-5f);
  EXPECT_NEAR(bounds.max.x, 2, 1e-5f);
  EXPECT_NEAR(bounds.min.y, 0.5f, 1e-5f);
  EXPECT_NEAR(bounds.max.y, 2.5f, 1e-5f);
  EXPECT_NEAR(bounds.min.z, 3, 1e-5f);
}

}  // namespace
