/*
 * Tests how sprite animations are loaded by id and then played by an animator, with real files in
 * a temporary folder and a world stepped by hand. The fixture writes small JSON animations, puts
 * the folder ahead of the usual resource roots and makes its own world current. A test first runs
 * the library until it is ready, then builds an animator, then steps frames, since playback looks
 * up what the library has loaded. End-of-animation events and log lines are collected in the
 * fixture for the checks. The resource roots, log sink, current world and name table are shared by
 * the whole process, so they are put back after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "animation/SpriteAnimationManager.h"
#include "animation/SpriteAnimator.h"
#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"

using namespace Orvane::Animation;
namespace fs = std::filesystem;

namespace {

// A resources root with a few small animations: "Animations/<name>.json" and one-pixel frames.
class AnimationFixture : public ::testing::Test {
 protected:
  // The old roots are saved before the new list is set, and the files are written before a test
  // can ask for them. Time is reset because the tests compare scene time with fixed limits such as
  // 1 or 2 seconds.
  void SetUp() override {
    SetupGame();
    // The process id keeps test processes running side by side out of each other's folder.
    // Leftovers under the same id are removed first.
    root = fs::temp_directory_path() / ("bt-anim-" + std::to_string(::getpid()));
    fs::remove_all(root);
    previousRoots = engine::Resources::Roots();
    WriteSprite("Sprites/Test/F0");
    WriteSprite("Sprites/Test/F1");
    WriteAnimation("Campfire", "CAMPFIRE", {0.1f, 0.1f}, true, -1);           // slot 0: loops
    WriteAnimation("PigIdle", "PIG_IDLE", {0.2f}, false, -1);                 // one frame, 0.2 s
    WriteAnimation("ChickenWalk", "CHICKEN_WALK", {0.1f, 0.1f}, false, 1);    // event frame 1
    // Under a name no id uses by default, with timing of its own: only an override finds it.
    WriteAnimation("Test/OverriddenIdle", "ZOMBIE1_1_IDLE", {0.37f, 0.41f}, true, -1);
    auto roots = previousRoots;
    roots.insert(roots.begin(), root);
    engine::Resources::SetRoots(roots);
    engine::Time::ResetAll();
    engine::World::SetCurrent(&world);
    // The sink captures this fixture, so TearDown has to put the previous one back before the
    // fixture is destroyed.
    previousSink = engine::SetLogSink([this](std::string_view l) { logged.emplace_back(l); });
  }
  // The objects go while the world is still current and the sink still valid. The name table
  // outlives the test, so the ids that tests here override get their default names again; a test
  // that overrides another id must add it to this list.
  void TearDown() override {
    world.Clear();
    engine::World::SetCurrent(nullptr);
    engine::SetLogSink(previousSink);
    engine::Resources::SetRoots(previousRoots);
    for (ANIMATION_ID id : {ANIMATION_ID::ZOMBIE1_1_IDLE, ANIMATION_ID::PIG_WALK})
      SpriteAnimationManager::PrefabName()[static_cast<std::size_t>(id)] = DefaultResourceName(id);
    fs::remove_all(root);
  }
  void WriteSprite(const std::string& path) {
    fs::create_directories((root / path).parent_path());
    // The array length and the count passed to write have to agree: the file is these 24 bytes and
    // nothing more.
    const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                   0,    0,   0,   1,   0,    0,    0,    1};
    std::ofstream(root / (path + ".png"), std::ios::binary).write(reinterpret_cast<const char*>(png), 24);
  }
  // Writes one frame per duration, alternating between the two sprites: three durations would give
  // F0, F1, F0, and a single one gives F0 only. An eventFrame of -1 means no event frame.
  void WriteAnimation(const std::string& name, const std::string& id, std::vector<float> durations, bool loop,
                      int eventFrame) {
    nlohmann::json frames = nlohmann::json::array();
    for (std::size_t i = 0; i < durations.size(); ++i)
      frames.push_back({{"resource", "Sprites/Test/F" + std::to_string(i % 2)}});
    // The extra pair of braces around the component makes "components" an array holding one object
    // instead of an object.
    nlohmann::json t = {{"name", name},
                        {"components",
                         {{{"type", "SpriteAnimation"},
                           {"ID", id},
                           {"Frames", frames},
                           {"Duration", durations},
                           {"Loop", loop},
                           {"EventFrame", eventFrame}}}}};
    // A name may contain a folder, as "Test/OverriddenIdle" does, and the stream would not create
    // it.
    fs::create_directories((root / "Animations" / name).parent_path());
    std::ofstream(root / "Animations" / (name + ".json")) << t.dump();
  }
  // A manager that loads the given ids, run until ready; returns the frames it took.
  int LoadLibrary(std::vector<ANIMATION_ID> ids) {
    // The set is filled in before Load asks for it. The limit of 100 frames ends the loop if the
    // manager never becomes ready, and the returned 100 then shows up as a wrong count or as
    // missing animations.
    auto* manager = world.CreateObject("Library")->AddComponent<SpriteAnimationManager>();
    manager->AnimationSet = std::move(ids);
    SpriteAnimationManager::Load();
    int frames = 0;
    while (!SpriteAnimationManager::IsReady() && frames < 100) {
      Frame();
      ++frames;
    }
    return frames;
  }
  // The renderer is added before the animator, which does not leave LIMBO without one. Each end of
  // an animation is recorded in done as its id and slot.
  SpriteAnimator* MakeAnimator(std::vector<ANIMATION_ID> slots) {
    engine::SceneObject* o = world.CreateObject("Animated");
    o->AddComponent<engine::SpriteRenderer>();
    auto* animator = o->AddComponent<SpriteAnimator>();
    animator->Animations = std::move(slots);
    animator->OnDone.Subscribe([this](ANIMATION_ID id, int slot) { done.emplace_back(id, slot); });
    return animator;
  }
  // At the default step an animation frame of 0.1 s lasts about five world frames.
  void Frame(float dt = 0.02f) { world.RunFrame(dt); }

  fs::path root;
  std::vector<fs::path> previousRoots;
  engine::World world;
  std::vector<std::string> logged;
  engine::LogSink previousSink;
  std::vector<std::pair<ANIMATION_ID, int>> done;
};

// A missing file must not stop the library: it takes its frame like the others, leaves a null
// entry and is logged, and the animation after it is still loaded.
TEST_F(AnimationFixture, LibraryLoadsOnePerFrameAndLogsMissingOnes) {
  // The override has to come before loading, because the name is looked up when the file is read.
  SpriteAnimationManager::OverrideAnimation({ANIMATION_ID::PIG_WALK}, {"Missing/PigWalk"});
  // Leaving LIMBO, seeing the request, three loads, then DONE at the start of the next update.
  EXPECT_EQ(LoadLibrary({ANIMATION_ID::CAMPFIRE, ANIMATION_ID::PIG_WALK, ANIMATION_ID::PIG_IDLE}), 6);
  EXPECT_NE(SpriteAnimationManager::GetAnimation(ANIMATION_ID::CAMPFIRE), nullptr);
  EXPECT_EQ(SpriteAnimationManager::GetAnimation(ANIMATION_ID::PIG_WALK), nullptr);
  EXPECT_NE(std::find(logged.begin(), logged.end(), "failed:1Animations/Missing/PigWalk"), logged.end());
}

TEST_F(AnimationFixture, OverriddenNamesAreLoadedForTheirIds) {
  SpriteAnimationManager::OverrideAnimation({ANIMATION_ID::ZOMBIE1_1_IDLE}, {"Test/OverriddenIdle"});
  LoadLibrary({ANIMATION_ID::ZOMBIE1_1_IDLE});
  const SpriteAnimation* idle = SpriteAnimationManager::GetAnimation(ANIMATION_ID::ZOMBIE1_1_IDLE);
  ASSERT_NE(idle, nullptr);
  // The floats can be compared exactly, since JSON stores them as doubles with enough digits to
  // give the same floats back.
  EXPECT_EQ(idle->Duration, (std::vector<float>{0.37f, 0.41f})) << "the overriding file, not the default one";
}

TEST_F(AnimationFixture, OneFrameAnimationEndsAfterItsDuration) {
  LoadLibrary({ANIMATION_ID::PIG_IDLE});
  SpriteAnimator* a = MakeAnimator({ANIMATION_ID::PIG_IDLE});
  Frame();  // leaves LIMBO
  a->Play(0);
  Frame();  // starts
  // Taken after the frame that serves Play, so the wait for the request is not counted. The end
  // can be noticed up to one 0.02 s frame late, hence the upper limit of 0.22 s plus rounding.
  const float started = engine::Time::SceneTime();
  while (done.empty() && engine::Time::SceneTime() < 1) Frame();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_GE(engine::Time::SceneTime() - started, 0.2f - 1e-4f);
  EXPECT_LT(engine::Time::SceneTime() - started, 0.2f + 0.02f + 1e-4f);
  EXPECT_EQ(a->State(), SpriteAnimator::STATE::IDLE);
  EXPECT_EQ(a->Object().GetComponent<engine::SpriteRenderer>()->GetSprite()->Path(), "Sprites/Test/F0");
}

// The looping campfire in slot 0 is interrupted by the one-shot in slot 2, asked to return
// afterwards. Play only posts a request: the switch shows after the next frame, and the return to
// slot 0 comes one frame after the end is reported.
TEST_F(AnimationFixture, ReturnToPreviousAfterAOneShot) {
  LoadLibrary({ANIMATION_ID::CAMPFIRE, ANIMATION_ID::PIG_IDLE, ANIMATION_ID::CHICKEN_WALK});
  SpriteAnimator* a = MakeAnimator({ANIMATION_ID::CAMPFIRE, ANIMATION_ID::NONE, ANIMATION_ID::CHICKEN_WALK});
  a->AutoPlay = true;
  Frame();
  Frame();
  ASSERT_EQ(a->State(), SpriteAnimator::STATE::PLAYING);
  a->Play(1);  // a NONE slot is ignored
  a->Play(2, true);
  // Slot 0 is still playing here, and it has no event frame.
  EXPECT_FALSE(a->IsEventFrame());
  Frame();
  EXPECT_EQ(a->GetCurrentAnimationIndex(), 2);
  bool sawEventFrame = false;
  while (done.empty() && engine::Time::SceneTime() < 2) {
    Frame();
    // Collected over the whole run, because the event frame is current for only part of it.
    sawEventFrame |= a->IsEventFrame();
  }
  EXPECT_TRUE(sawEventFrame);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0], (std::pair<ANIMATION_ID, int>{ANIMATION_ID::CHICKEN_WALK, 2}));
  // Idle on the last frame, which is the event frame: not an event while idle.
  EXPECT_FALSE(a->IsEventFrame());
  Frame();
  EXPECT_EQ(a->GetCurrentAnimationIndex(), 0);
  EXPECT_EQ(a->CurrentFrame(), 0);
  EXPECT_EQ(a->State(), SpriteAnimator::STATE::PLAYING);
}

// The clip itself does not loop, so only AutoLoop can keep it going. 100 frames of 0.02 s make 2
// s, ten times its length.
TEST_F(AnimationFixture, AutoLoopNeverEnds) {
  LoadLibrary({ANIMATION_ID::PIG_IDLE});
  SpriteAnimator* a = MakeAnimator({ANIMATION_ID::PIG_IDLE});
  a->AutoLoop = true;
  a->AutoPlay = true;
  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_TRUE(done.empty());
  EXPECT_EQ(a->State(), SpriteAnimator::STATE::PLAYING);
}

// The animation is loaded and AutoPlay is on, so the missing renderer is what holds the animator
// back.
TEST_F(AnimationFixture, AnimatorWithoutRendererStaysInLimbo) {
  LoadLibrary({ANIMATION_ID::CAMPFIRE});
  auto* a = world.CreateObject("Bare")->AddComponent<SpriteAnimator>();
  a->Animations = {ANIMATION_ID::CAMPFIRE};
  a->AutoPlay = true;
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(a->State(), SpriteAnimator::STATE::LIMBO);
}

}  // namespace
