/*
 * Checks that a mass maps to the right colour along four linear ramps, and that setting a mass
 * recolours the sprite of a loaded shape template. The first test needs no world. The second
 * registers the component types, makes its own world current and takes it down again by hand.
 */
#include "herd/CellColor.h"

#include <gtest/gtest.h>

#include <vector>

#include "apps/bonetide/GameSetup.h"
#include "cellengine/CellEngineTypes.h"
#include "engine/App.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "herd/HerdTypes.h"

namespace {
void ExpectColor(engine::Color actual, engine::Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_EQ(actual.a, 1.0f);
}
}  // namespace

TEST(CellColor, BandsWithTheDefaultSpans) {
  const CellColor color;
  struct Case {
    float mass;
    engine::Color expected;
  };
  // Between the corner masses 0, 150, 1400, 2650 and 10000 one channel moves at a time. For 775,
  // (775 - 150) / (1400 - 150) = 0.5, so green has fallen halfway.
  const std::vector<Case> cases = {
      {0, {0, 1, 0, 1}},       {75, {0, 1, 0.5f, 1}},  {149.99f, {0, 1, 149.99f / 150, 1}},
      {150, {0, 1, 1, 1}},     {775, {0, 0.5f, 1, 1}}, {1400, {0, 0, 1, 1}},
      {2025, {0.5f, 0, 1, 1}}, {2650, {1, 0, 1, 1}},   {6325, {1, 0, 0.5f, 1}},
      {10000, {1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mass);
    ExpectColor(color.ColorOf(c.mass), c.expected);
  }
}

// The tinted shape templates wire the colour to their own sprite renderer.
TEST(CellColor, SetColorTintsTheShapesRenderer) {
  SetupGame();
  RegisterCellEngineTypes();
  RegisterHerdTypes();
  engine::World world;
  engine::World::SetCurrent(&world);
  engine::SetupWorld(world);
  auto tmpl = engine::Template::Load("Prefabs/BaseCells/Virus03");
  ASSERT_NE(tmpl, nullptr);
  engine::SceneObject* shape = tmpl->Instantiate(engine::Vec3{});
  auto* color = shape->GetComponentInChildren<CellColor>();
  ASSERT_NE(color, nullptr);
  color->SetColor(1400);
  ExpectColor(shape->GetComponentInChildren<engine::SpriteRenderer>()->GetColor(), {0, 0, 1, 1});
  world.Clear();
  // The world is a local, so the global pointer must let go of it before it goes out of scope.
  engine::World::SetCurrent(nullptr);
}
