// Looking components up by type: the exact type's number and the remembered casts give the
// answers dynamic_cast gives, in the same order, whether a component's exact type is known
// (added as its type, made by the registry) or not (attached as a plain component).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "apps/bonetide/GameSetup.h"
#include "engine/Reflection.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class Shape : public Component {};
class Square : public Shape {};
class Circle : public Shape {};
class Unrelated : public Component {};
// Not a component: found by a cross cast.
class Tagged {
 public:
  virtual ~Tagged() = default;
};
class TaggedSquare : public Square, public Tagged {};

TEST(ComponentLookup, GivesTheCastsAnswersInOrderForKnownAndUnknownExactTypes) {
  SceneObject o("O");
  Square* square = o.AddComponent<Square>();
  Shape* shape = o.AddComponent<Shape>();
  auto loose = std::make_unique<Circle>();  // its exact type is not known
  Circle* circle = loose.get();
  o.AddComponent(std::move(loose));
  TaggedSquare* tagged = o.AddComponent<TaggedSquare>();
  EXPECT_GE(square->ExactType(), 0);
  EXPECT_EQ(circle->ExactType(), -1);

  // Twice: the second time every answer comes from what the first remembered.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(o.GetComponent<Shape>(), square);  // the first that is one, not the exact one
    EXPECT_EQ(o.GetComponents<Shape>(), (std::vector<Shape*>{square, shape, circle, tagged}));
    EXPECT_EQ(o.GetComponents<Square>(), (std::vector<Square*>{square, tagged}));
    EXPECT_EQ(o.GetComponent<Circle>(), circle);
    EXPECT_EQ(o.GetComponent<TaggedSquare>(), tagged);
    EXPECT_EQ(o.GetComponent<Tagged>(), static_cast<Tagged*>(tagged));
    EXPECT_EQ(o.GetComponent<Unrelated>(), nullptr);
    EXPECT_EQ(o.GetComponent<Component>(), square);
  }
}

TEST(ComponentLookup, ComponentsMadeByTheRegistryCarryTheirExactType) {
  SetupGame();  // registers every component type
  const TypeInfo* info = TypeRegistry::Instance().Find("Camera");
  ASSERT_TRUE(info && info->create);
  SceneObject o("O");
  o.AddComponent<Square>();
  Component* made = o.AddComponent(info->create());
  EXPECT_GE(made->ExactType(), 0);
  EXPECT_NE(made->ExactType(), o.GetComponent<Square>()->ExactType());
  EXPECT_EQ(o.GetComponent<Camera>(), made);
  EXPECT_EQ(o.GetComponents<Shape>().size(), 1u);
}

}  // namespace
