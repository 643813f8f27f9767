/*
 * Checks that CellSkin swaps the sprite of its renderer only for an index inside its skin list.
 * One test builds the object from a JSON template with both references filled in; the other adds
 * bare components, so there is nothing to swap.
 */
#include <nlohmann/json.hpp>

#include "cellengine/CellSkin.h"

#include <gtest/gtest.h>

#include <string>

#include "apps/bonetide/GameSetup.h"
#include "cellengine/CellEngineTypes.h"
#include "engine/App.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"

using Orvane::CellEngine::CellSkin;

namespace {
class CellSkinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetupGame();
    RegisterCellEngineTypes();
    // Instantiate() is given no world, so the current one is set before a test runs.
    engine::World::SetCurrent(&world);
    engine::SetupWorld(world);
  }
  void TearDown() override {
    world.Clear();
    engine::World::SetCurrent(nullptr);
  }
  engine::World world;
};
}  // namespace

TEST_F(CellSkinTest, OnlyASkinInsideTheListChangesTheLook) {
  auto tmpl = engine::Template::FromJson(nlohmann::json::parse(R"({
    "name": "Skinned",
    "components": [
      { "type": "SpriteRenderer", "sprite": { "resource": "Sprites/Shapes/Zombie1" } },
      { "type": "CellSkin", "_renderer": { "ref": ".:SpriteRenderer" },
        "_skins": [ { "resource": "Sprites/Shapes/Zombie2" }, { "resource": "Sprites/Shapes/Zombie3" } ] } ] })"),
                                         "skinned.json");
  ASSERT_NE(tmpl, nullptr);
  engine::SceneObject* object = tmpl->Instantiate(engine::Vec3{});
  auto* skin = object->GetComponent<CellSkin>();
  auto* renderer = object->GetComponent<engine::SpriteRenderer>();
  // Gives an empty string when there is no sprite, so a lost sprite shows up as a failed
  // comparison instead of a null dereference.
  auto shown = [&] { return renderer->GetSprite() ? renderer->GetSprite()->Path() : std::string(); };
  // The list has two entries: -1 lies below it, 2 is the first index past it and 100 is far
  // outside. The template's own sprite has to stay.
  for (int outside : {-1, 2, 100}) {
    skin->SetSkin(outside);
    EXPECT_EQ(shown(), "Sprites/Shapes/Zombie1") << outside;
  }
  skin->SetSkin(1);
  EXPECT_EQ(shown(), "Sprites/Shapes/Zombie3");
  skin->SetSkin(0);
  EXPECT_EQ(shown(), "Sprites/Shapes/Zombie2");
}

TEST_F(CellSkinTest, WithoutRendererOrSkinsNothingHappens) {
  engine::SceneObject* object = world.CreateObject("Bare");
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  auto* skin = object->AddComponent<CellSkin>();
  // Neither the renderer reference nor the skins were set, and index 0 is out of range for an
  // empty list.
  skin->SetSkin(0);
  EXPECT_EQ(renderer->GetSprite(), nullptr);
  EXPECT_EQ(skin->SkinCount(), 0);
}
