#include "engine/render/RenderList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Standing.h"
#include "engine/render/TextLabel.h"
#include "tests/support/GameWorldTest.h"

namespace {

class DrawOrder : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    list = engine::RenderList::Of(&world);
    auto* cameraObject = world.CreateObject("Camera");
    // From z -10, an object with a larger z is farther away, so z 4 is drawn before z -1.
    cameraObject->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
  }
  // Sets two unrelated layers: the sorting layer places the drawable in the order, while
  // objectLayer is the object's own, which the camera's culling mask tests.
  template <class T>
  T* Add(const std::string& name, int layer, int order, float z, int objectLayer = 0) {
    auto* object = world.CreateObject(name);
    object->SetPosition({0, 0, z});
    object->SetLayer(objectLayer);
    auto* d = object->AddComponent<T>();
    d->SetSortingLayer(layer);
    d->SetSortingOrder(order);
    return d;
  }
  std::vector<std::string> Names() {
    std::vector<engine::Drawable*> order;
    list->DrawOrder(*camera, order);
    std::vector<std::string> names;
    for (auto* d : order) names.push_back(d->Object().Name());
    return names;
  }
  engine::RenderList* list = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(DrawOrder, ByLayerThenOrderThenFartherFirst) {
  Add<engine::SpriteRenderer>("top", 2, -5, 0);
  Add<engine::TextLabel>("text", 1, 3, 0);
  Add<engine::SpriteRenderer>("near", 1, 0, -1);
  Add<engine::SpriteRenderer>("far", 1, 0, 4);
  Add<engine::SpriteRenderer>("low", 0, 99, 0);
  Add<engine::SpriteRenderer>("same1", 1, 0, 1);
  Add<engine::SpriteRenderer>("same2", 1, 0, 1);  // ties keep the order they came in
  // The layer outweighs the order: "low" comes first in layer 0 despite order 99, and "top" last
  // in layer 2 despite -5. Within layer 1, "text" follows the sprites by its order 3, though it is
  // a different kind of drawable.
  EXPECT_EQ(Names(), (std::vector<std::string>{"low", "far", "same1", "same2", "near", "text", "top"}));
}

TEST_F(DrawOrder, CullingMaskAndEnabledStateDecideWhatIsDrawn) {
  Add<engine::SpriteRenderer>("onLayer5", 0, 0, 0, 5);
  auto* off = Add<engine::SpriteRenderer>("disabled", 0, 1, 0);
  auto* inactive = Add<engine::SpriteRenderer>("inactive", 0, 2, 0);
  Add<engine::SpriteRenderer>("shown", 0, 3, 0);
  off->SetEnabled(false);
  inactive->Object().SetActive(false);
  // Clears bit 5 alone, which hides objects on layer 5; the -1 further down has every bit set and
  // shows them again.
  camera->SetCullingMask(~(1 << 5));
  EXPECT_EQ(Names(), (std::vector<std::string>{"shown"}));
  camera->SetCullingMask(-1);
  off->SetEnabled(true);
  world.Destroy(&inactive->Object());
  EXPECT_EQ(Names(), (std::vector<std::string>{"onLayer5", "disabled", "shown"}));
}

TEST_F(DrawOrder, CamerasDrawByDepth) {
  auto* overlay = world.CreateObject("Overlay")->AddComponent<engine::Camera>();
  overlay->SetDepth(-1);
  auto* hud = world.CreateObject("Hud")->AddComponent<engine::Camera>();
  hud->SetDepth(5);
  // The fixture's camera keeps its default depth, which has to lie between -1 and 5 for this order
  // to hold.
  EXPECT_EQ(list->CamerasInDrawOrder(), (std::vector<engine::Camera*>{overlay, camera, hud}));
  overlay->SetEnabled(false);
  EXPECT_EQ(list->CamerasInDrawOrder(), (std::vector<engine::Camera*>{camera, hud}));
}

// Things on the sand by their feet: the lower on screen, the later drawn (the nearer); what is
// not standing keeps its own order around them, and a standing thing's own drawables stay
// together in their own order.
struct Stander {
  const char* name;
  float y;      // the object's height
  float feet;   // its feet below its origin
  int order;    // the drawable's own sorting order
};

class StandingDrawOrder : public DrawOrder {
 protected:
  engine::SpriteRenderer* Stand(const Stander& s) {
    auto* d = Add<engine::SpriteRenderer>(s.name, 0, s.order, 0);
    d->Object().SetPosition({0, s.y, 0});
    d->Object().AddComponent<engine::Standing>()->SetFeet(s.feet);
    return d;
  }
};

TEST_F(StandingDrawOrder, ByTheirFeetAmongWhatLiesAroundThem) {
  // A rock with a high sorting order and a zombie with a low one: their feet decide.
  const Stander table[] = {
      {"zombieInFront", -2.0f, -0.45f, 1},   // feet at -2.45
      {"rockBehind", -1.0f, -0.4f, 42},      // feet at -1.4
      {"bigRockInFront", -1.5f, -1.2f, 18},  // origin higher, feet lower: -2.7
      {"zombieBehind", -0.5f, -0.45f, 1},    // feet at -0.95
      {"crateLevel", -1.95f, -0.5f, 3},      // feet at -2.45 too: its own order comes after
  };
  for (const Stander& s : table) Stand(s);
  Add<engine::SpriteRenderer>("quicksand", 0, -50, 0);  // on the ground, below everything standing
  Add<engine::SpriteRenderer>("bubble", 0, 30, 0);      // above everything standing
  Add<engine::SpriteRenderer>("groundAtSameOrder", 0, 10, 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"quicksand", "groundAtSameOrder", "zombieBehind", "rockBehind",
                                               "zombieInFront", "crateLevel", "bigRockInFront", "bubble"}));
}

TEST_F(StandingDrawOrder, PartsFollowTheirStandingThingUnlessAboveTheGround) {
  auto* pirate = Stand({"pirate", -2.0f, -0.45f, 1});
  Stand({"rock", -1.0f, -0.4f, 40});
  auto* shieldObject = world.CreateObject("shield");
  shieldObject->SetParent(&pirate->Object());
  shieldObject->SetLocalPosition({0.3f, 0.5f, 0});  // held high, still the pirate's feet
  shieldObject->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(3);
  auto* bubbleObject = world.CreateObject("bubble");
  bubbleObject->SetParent(&pirate->Object());
  bubbleObject->AddComponent<engine::Standing>()->SetOnGround(false);
  bubbleObject->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(30);
  EXPECT_EQ(Names(), (std::vector<std::string>{"rock", "pirate", "shield", "bubble"}));

  // The pirate walks up behind the rock: it and its shield go behind, the bubble stays on top.
  pirate->Object().SetPosition({0, 0, 0});
  EXPECT_EQ(Names(), (std::vector<std::string>{"pirate", "shield", "rock", "bubble"}));
}

}  // namespace
