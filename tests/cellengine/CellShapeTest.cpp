/*
 * Drives a CellShape on a live cell object and checks what it shows and which contacts it passes
 * on. The fixture builds a world holding one cell, records the shape's enter and stay events and
 * collects log lines. Apply() swaps the shape template, AddProbe() places a small sphere volume,
 * and Step() runs the frames in which overlaps turn into events. The tests then cover replacement,
 * scaling, hiding and a template that can't be found.
 */
#include "cellengine/CellShape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/bonetide/GameSetup.h"
#include "cellengine/CellEngineTypes.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/volumes/SphereVolume.h"
#include "herd/CellShapeList.h"
#include "herd/HerdTypes.h"

using Orvane::CellEngine::CellCollider;
using Orvane::CellEngine::CellShape;

namespace {

// A cell object with a CellShape and a probe volume sitting on it; contacts of the shape are
// counted through the cell's events, and every log line is kept.
class CellShapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetupGame();
    RegisterCellEngineTypes();
    RegisterHerdTypes();
    engine::Time::ResetAll();
    engine::World::SetCurrent(&world);
    engine::SetupWorld(world);
    // The lambda writes into this fixture, so the earlier sink is kept and put back in TearDown()
    // before the fixture goes away.
    _previousSink = engine::SetLogSink([this](std::string_view l) { lines.emplace_back(l); });
    cell = world.CreateObject("Cell");
    cell->SetPosition({2, 1, 0});
    shape = cell->AddComponent<CellShape>();
    shape->CellEnter.Subscribe([this](engine::SceneObject* o) { enters.push_back(o); });
    shape->CellStay.Subscribe([this](engine::SceneObject* o) { stays.push_back(o); });
  }
  void TearDown() override {
    // Cleared while the sink is still installed, so lines logged during destruction land in a live
    // vector.
    world.Clear();
    engine::World::SetCurrent(nullptr);
    engine::SetLogSink(_previousSink);
  }
  engine::SceneObject* AddProbe(engine::Vec3 at) {
    engine::SceneObject* probe = world.CreateObject("Probe");
    probe->SetPosition(at);
    probe->AddComponent<engine::SphereVolume>()->SetRadius(0.1f);
    return probe;
  }
  void Apply(const std::string& prefab, int skin = 0) {
    shape->PrefabString = prefab;
    shape->SetShape(false, skin);
  }
  // Skips children already marked destroyed: a replaced shape can linger until the frame ends and
  // would make the count 2 right after a swap.
  std::size_t ShapeChildren() const {
    std::size_t live = 0;
    for (engine::SceneObject* child : cell->Children())
      if (!child->IsDestroyed()) ++live;
    return live;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.RunFrame(engine::Time::kPhysicsStep);
  }

  engine::World world;
  // Raw pointers into the world, not to be used once TearDown() has cleared it.
  engine::SceneObject* cell = nullptr;
  CellShape* shape = nullptr;
  std::vector<engine::SceneObject*> enters, stays;
  std::vector<std::string> lines;

 private:
  engine::LogSink _previousSink;
};

}  // namespace

TEST_F(CellShapeTest, EveryCatalogueShapeLoadsAndReplacesTheLastOne) {
  // The cast relies on the catalogue values running from 0 to kShapeCount - 1 without gaps.
  for (int i = 0; i < CellShapeList::kShapeCount; ++i) {
    const auto value = static_cast<CellShapeList::SHAPE>(i);
    SCOPED_TRACE(engine::EnumName(value));
    Apply(CellShapeList::ShapePrefab(value), 13);
    ASSERT_NE(shape->ShapeObject(), nullptr);
    EXPECT_EQ(shape->ShapeObject()->Parent(), cell);
    EXPECT_EQ(shape->ShapeObject()->Position(), cell->Position());
    EXPECT_NE(shape->ShapeObject()->GetComponentInChildren<CellCollider>(true), nullptr);
    EXPECT_EQ(ShapeChildren(), 1u);
    Step();
  }
  // The message is evaluated only when the check fails, so front() isn't called on an empty
  // vector.
  EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(CellShapeTest, ContactsComeFromTheCurrentShapeOnly) {
  engine::SceneObject* probe = AddProbe(cell->Position());
  Apply("Prefabs/BaseCells/Circle");
  Step();
  EXPECT_EQ(enters, std::vector<engine::SceneObject*>{probe});
  // Contact seen in an earlier frame is reported as a stay, not as a second enter.
  Step();
  EXPECT_EQ(stays, std::vector<engine::SceneObject*>{probe});

  // Fetched before the swap, because ShapeObject() returns the new shape afterwards.
  CellCollider* old = shape->ShapeObject()->GetComponent<CellCollider>();
  Apply("Prefabs/BaseCells/Hexagon");
  enters.clear();
  stays.clear();
  old->OnCellEnter.Raise(probe);  // the old collider lives until the end of the frame
  old->OnCellStay.Raise(probe);
  EXPECT_TRUE(enters.empty());
  EXPECT_TRUE(stays.empty());
  // Three frames give one enter and then two stays, as the new shape starts its contact from
  // nothing.
  Step(3);
  EXPECT_EQ(enters, std::vector<engine::SceneObject*>{probe});  // the new shape's own first contact
  EXPECT_EQ(stays.size(), 2u);
  EXPECT_EQ(ShapeChildren(), 1u);
}

TEST_F(CellShapeTest, NewShapeScalesWithTheCell) {
  cell->SetLocalScale({2, 2, 2});
  Apply("Prefabs/BaseCells/Circle");
  // The second swap shows that the cell's scale isn't multiplied again: the shape keeps local
  // scale 1 and gets its 2 from the parent.
  Apply("Prefabs/BaseCells/Zombie1");
  EXPECT_EQ(cell->LocalScale(), (engine::Vec3{2, 2, 2}));
  EXPECT_EQ(shape->ShapeObject()->LocalScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(shape->ShapeObject()->LossyScale(), (engine::Vec3{2, 2, 2}));
  // The volume grows with it: a probe 0.6 away touches a radius of 0.4 × 2.
  AddProbe(cell->Position() + engine::Vec3{0.6f, 0, 0});
  // Without scaling, 0.4 plus the probe's own 0.1 would reach only 0.5 and miss it; doubled, the
  // reach is 0.9.
  Step();
  EXPECT_EQ(enters.size(), 1u);
}

TEST_F(CellShapeTest, DisabledShapeIsHiddenAndGetsNoContacts) {
  AddProbe(cell->Position());
  Apply("Prefabs/BaseCells/Star");
  // Contact is already under way here, so the checks below also show that hiding cuts off a
  // running contact.
  Step();
  shape->DisableShape(true);
  EXPECT_FALSE(shape->ShapeObject()->ActiveSelf());
  enters.clear();
  stays.clear();
  Step(3);
  EXPECT_TRUE(enters.empty());
  EXPECT_TRUE(stays.empty());
  shape->DisableShape(false);
  EXPECT_TRUE(shape->ShapeObject()->ActiveInHierarchy());
  // Showing the shape again opens a new contact, so the probe enters once more although it never
  // moved.
  Step();
  EXPECT_EQ(enters.size(), 1u);
}

TEST_F(CellShapeTest, MissingTemplateLeavesNoShapeAndSaysSo) {
  Apply("Prefabs/BaseCells/Circle");
  cell->SetLocalScale({3, 3, 3});
  // The old circle must go even though nothing replaces it, and the cell's scale must survive the
  // failed load.
  Apply("Prefabs/BaseCells/NoSuchShape");
  EXPECT_EQ(shape->ShapeObject(), nullptr);
  EXPECT_EQ(ShapeChildren(), 0u);
  EXPECT_EQ(cell->LocalScale(), (engine::Vec3{3, 3, 3}));
  EXPECT_FALSE(lines.empty());
  shape->DisableShape(true);  // nothing to hide: no effect
  Apply("Prefabs/BaseCells/Circle");
  EXPECT_NE(shape->ShapeObject(), nullptr);
}
