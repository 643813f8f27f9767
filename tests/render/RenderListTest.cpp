/*
 * Checks which drawables a camera draws and in what order, and in what order the cameras
 * themselves take their turn. The fixture puts one camera into the game world and takes that
 * world's render list; each test adds named objects, asks the list for its order and compares
 * names or camera pointers. The list is asked again after objects or cameras change, so the
 * answers must follow their present state.
 */
#include "engine/render/RenderList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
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

}  // namespace
