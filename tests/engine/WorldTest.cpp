/*
 * Drives a World frame by frame and checks hook order, activation, destruction, time scaling,
 * lookups, transforms and scene loads. Probe components append each hook they receive to one
 * shared list, so a test clears the list, runs frames of 0.02 s and compares the list or counts
 * entries in it. The current world and the clock are global, so the fixture sets them before a
 * test and puts the world pointer and time scale back afterwards.
 */
#include "engine/World.h"

#include <gtest/gtest.h>

#include "apps/bonetide/GameSetup.h"

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// One list for all probes, so it also shows the order of calls between different objects.
std::vector<std::string> g_calls;

// Records every hook it receives as "<name>:<hook>".
class Probe : public Component {
 public:
  std::string name;
  std::function<void(Probe&)> onFrame;
  void OnCreate() override { g_calls.push_back(name + ":create"); }
  void OnEnabled() override { g_calls.push_back(name + ":enable"); }
  void OnDisabled() override { g_calls.push_back(name + ":disable"); }
  void OnFirstFrame() override { g_calls.push_back(name + ":first"); }
  void OnFrame() override {
    g_calls.push_back(name + ":frame");
    // An empty std::function throws when called, and only one test sets this one.
    if (onFrame) onFrame(*this);
  }
  void OnPhysicsStep() override { g_calls.push_back(name + ":step"); }
  void OnDestroyed() override { g_calls.push_back(name + ":destroyed"); }
};

class WorldTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { SetupGame(); }
  void SetUp() override {
    g_calls.clear();
    // Scene time and scale are static and would otherwise carry over from the test before.
    Time::ResetAll();
    World::SetCurrent(&world);
  }
  void TearDown() override {
    world.Clear();
    World::SetCurrent(nullptr);
    Time::SetTimeScale(1);
  }
  // AddComponent runs OnCreate before the name is assigned, so that entry reads ":create" with
  // nothing in front.
  Probe* AddProbe(SceneObject* o, const std::string& name) {
    auto* p = o->AddComponent<Probe>();
    p->name = name;
    return p;
  }
  World world;
};

TEST_F(WorldTest, HooksRunInFrameOrder) {
  SceneObject* o = world.CreateObject("A");
  AddProbe(o, "a");  // OnCreate ran before the name was set: only count what follows
  g_calls.clear();
  world.RunFrame(0.02f);
  world.RunFrame(0.02f);
  // At normal time scale a 0.02 s frame holds one physics step, which comes before OnFrame;
  // OnFirstFrame precedes both and does not repeat.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:first", "a:step", "a:frame", "a:step", "a:frame"}));
}

TEST_F(WorldTest, DeactivatingAParentDisablesChildrenAndFirstFrameRunsOnce) {
  SceneObject* parent = world.CreateObject("P");
  SceneObject* child = world.CreateObject("C", parent);
  AddProbe(child, "c");
  world.RunFrame(0.02f);
  g_calls.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  world.RunFrame(0.02f);
  parent->SetActive(true);
  world.RunFrame(0.02f);
  // The frame run while the parent was inactive left no entry, and switching it back on gives
  // "enable" but no second "first".
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c:disable", "c:enable", "c:step", "c:frame"}));
}

TEST_F(WorldTest, DestroyedObjectsGetNoCallsAndReferencesReadAbsent) {
  SceneObject* victim = world.CreateObject("Victim");
  SceneObject* killer = world.CreateObject("Killer");
  Ref<SceneObject> ref(victim);
  // The lambda keeps a raw pointer, which is fine for the single frame run below: the victim still
  // exists when the killer's OnFrame uses it. The killer must get its frame even though it was
  // created second.
  AddProbe(killer, "k")->onFrame = [victim](Probe&) { Destroy(victim); };
  AddProbe(victim, "v");
  world.RunFrame(0.02f);
  EXPECT_FALSE(ref);
  // The victim's frame came after the killer's in the same frame and never ran.
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "v:frame"), 0);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "v:destroyed"), 1);
  EXPECT_EQ(world.FindObject("Victim"), nullptr);
  // Only the killer is left.
  EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(WorldTest, DelayedDestroyWaitsForSceneTime) {
  SceneObject* o = world.CreateObject("Later");
  Ref<SceneObject> ref(o);
  world.Destroy(o, 0.1f);
  // Four frames make 0.08 s, short of the 0.1 s delay; the fifth below reaches it.
  for (int i = 0; i < 4; ++i) world.RunFrame(0.02f);
  EXPECT_TRUE(ref);
  world.RunFrame(0.02f);
  EXPECT_FALSE(ref);
}

TEST_F(WorldTest, TimeScaleZeroStopsSceneTimeAndPhysics) {
  AddProbe(world.CreateObject("A"), "a");
  world.RunFrame(0.02f);
  g_calls.clear();
  Time::SetTimeScale(0);
  const float before = Time::SceneTime();
  for (int i = 0; i < 5; ++i) world.RunFrame(0.02f);
  EXPECT_EQ(Time::SceneTime(), before);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a:step"), 0);
  // Frames go on while the time scale is 0; just scene time and physics stand still.
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a:frame"), 5);
  Time::SetTimeScale(0.5f);  // one step every other frame
  g_calls.clear();
  // Each frame now adds 0.02 * 0.5 = 0.01 s of scene time, so four frames add 0.04 s, enough for
  // two steps.
  for (int i = 0; i < 4; ++i) world.RunFrame(0.02f);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a:step"), 2);
}

TEST_F(WorldTest, LookupsInChildrenAndAncestors) {
  SceneObject* root = world.CreateObject("Root");
  SceneObject* hidden = world.CreateObject("Hidden", root);
  SceneObject* leaf = world.CreateObject("Leaf", hidden);
  Probe* p = AddProbe(leaf, "leaf");
  hidden->SetActive(false);
  // By default the search passes over objects that are inactive in the hierarchy; the true
  // argument includes them.
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(true), p);
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 1u);
  Probe* top = AddProbe(root, "root");
  // The upward search begins at the object itself, so leaf finds its own probe; hidden has none
  // and gets the one on root.
  EXPECT_EQ(leaf->GetComponentInParent<Probe>(), p);
  EXPECT_EQ(hidden->GetComponentInParent<Probe>(), top);
  // Paths begin with the root's name, and lookup by path finds the leaf although its parent is
  // inactive.
  EXPECT_EQ(world.FindObject("Root/Hidden/Leaf"), leaf);
  EXPECT_EQ(leaf->Path(), "Root/Hidden/Leaf");
}

TEST_F(WorldTest, TransformsConvertThroughTheHierarchy) {
  SceneObject* parent = world.CreateObject("P");
  parent->SetLocalPosition({1, 2, 0});
  parent->SetLocalRotation(90);
  parent->SetLocalScale({2, 2, 1});
  SceneObject* child = world.CreateObject("C", parent);
  child->SetLocalPosition({1, 0, 0});
  // The local point (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by
  // (1, 2) to (1, 4). Another order of these steps would give a different point.
  const Vec3 p = child->Position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
  // Setting a world position has to undo the parent's transform to get the local one: (5, 5)
  // becomes (1.5, -2) under this parent.
  child->SetPosition({5, 5, 0});
  EXPECT_NEAR(child->Position().x, 5, 1e-5);
  EXPECT_NEAR(child->Position().y, 5, 1e-5);
  const Vec3 back = parent->InverseTransformPoint(parent->TransformPoint({0.3f, -0.7f, 0}));
  EXPECT_NEAR(back.x, 0.3f, 1e-5);
  EXPECT_NEAR(back.y, -0.7f, 1e-5);
  child->SetParent(nullptr);  // keeps its world pose
  EXPECT_NEAR(child->Position().x, 5, 1e-5);
  // The child never had a rotation or scale of its own; 90 degrees and 2 are what it took over
  // from the parent.
  EXPECT_NEAR(child->Rotation(), 90, 1e-4);
  EXPECT_NEAR(child->LossyScale().x, 2, 1e-5);
  child->Translate({1, 0, 0});  // in its own space, rotated by 90 degrees
  // The move along its own x axis points up in the world, so y goes from 5 to 6; the scale of 2
  // does not stretch it.
  EXPECT_NEAR(child->Position().y, 6, 1e-5);
}

TEST_F(WorldTest, SurvivorsOutliveSceneLoads) {
  SceneObject* keeper = world.CreateObject("Keeper");
  world.CreateObject("Child", keeper);
  world.CreateObject("Local");
  // Marking the root is enough: its child survives the load with it, while Local goes and Spawner
  // arrives with the new scene.
  world.KeepAcrossScenes(keeper);
  ASSERT_TRUE(world.LoadSceneNow("sandbox"));
  EXPECT_NE(world.FindObject("Keeper/Child"), nullptr);
  EXPECT_EQ(world.FindObject("Local"), nullptr);
  EXPECT_NE(world.FindObject("Spawner"), nullptr);
}

TEST_F(WorldTest, SceneLoadRequestedDuringAFrameHappensAtItsEnd) {
  world.CreateObject("Old");
  // Only records the request, unlike LoadSceneNow; the old objects stay usable until the frame has
  // ended.
  world.LoadScene("sandbox");
  EXPECT_NE(world.FindObject("Old"), nullptr);
  world.RunFrame(0.02f);
  EXPECT_EQ(world.FindObject("Old"), nullptr);
  EXPECT_EQ(world.SceneName(), "sandbox");
  // Kept in a local so that begin() and end() belong to the same list; the build index is the
  // scene's position in it, counted from 0.
  const auto list = World::SceneBuildList();
  const auto at = std::find(list.begin(), list.end(), "sandbox");
  ASSERT_NE(at, list.end());
  EXPECT_EQ(world.SceneBuildIndex(), at - list.begin());
}

}  // namespace
