// Keyframed clips: keys interpolate and hold at the ends, event keys fire once per pass, bool
// parameters switch the state machine's clips, and a clip naming an unknown property,
// operation or target is refused with its file and JSON path.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationOperations.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/anim/StateMachineAnimator.h"
#include "tests/support/GameWorldTest.h"

namespace {

using engine::AnimationClip;
// The loops below count 50 of these steps as one second, so another step length would change which
// event keys they cross.
constexpr float kDt = engine::Time::kPhysicsStep;

// A component whose operation counts its calls.
class Counter : public engine::Component {
 public:
  // Bound to the name "TestCounter.Tick" through a member pointer, so clips can call it by text
  // alone.
  void Tick() { ++ticks; }
  int ticks = 0;
};

// Parses under the fixed name "clip.json", with which the expected messages begin. Returns null
// for a refused clip; the errors are handed over in either case.
std::shared_ptr<const AnimationClip> Clip(const nlohmann::json& json, std::vector<std::string>* errorsOut = nullptr) {
  std::vector<std::string> errors;
  auto clip = AnimationClip::FromJson(json, "clip.json", errors);
  if (errorsOut) *errorsOut = errors;
  return clip;
}

// Gives each test a Root with one Child and a Counter on the Root, the names that the clip below
// refers to.
class KeyframedClipTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    // SetUp runs before every test, while the registries last as long as the program, so the
    // static flag lets the registration happen only once.
    static bool registered = false;
    if (!registered) {
      engine::TypeRegistry::Instance().Register<Counter>("TestCounter");
      // Both calls use the same type name: an event key's "component" is looked up by it, and
      // "operation" then picks the function.
      engine::AnimationOperations::Register<Counter>("TestCounter", "Tick", &Counter::Tick);
      registered = true;
    }
    root = world.CreateObject("Root");
    child = world.CreateObject("Child", root);
    counter = root->AddComponent<Counter>();
  }
  engine::SceneObject* root = nullptr;
  engine::SceneObject* child = nullptr;
  Counter* counter = nullptr;
};

// Shared by the tests, which copy it before changing anything. Child moves from (0, 0) through (2,
// 4) at 1 s to (2, 0) at 2 s and is active until 1.5 s. A brace list made up only of pairs that
// start with a string becomes a JSON object, any other an array, so the outer braces around the
// single event make an array of one.
const nlohmann::json kMove = {
    {"length", 2},
    {"tracks",
     {{{"target", "Child"},
       {"property", "position"},
       {"keys",
        {{{"time", 0}, {"value", {0, 0}}}, {{"time", 1}, {"value", {2, 4}}}, {{"time", 2}, {"value", {2, 0}}}}}},
      {{"target", "Child"},
       {"property", "active"},
       {"keys", {{{"time", 0}, {"value", true}}, {{"time", 1.5}, {"value", false}}}}}}},
    {"events", {{{"time", 0.5}, {"component", "TestCounter"}, {"operation", "Tick"}}}}};

}  // namespace

TEST_F(KeyframedClipTest, KeysInterpolateBetweenTimesAndActiveHoldsUntilTheNextKey) {
  engine::ClipPlayback playback;
  ASSERT_TRUE(playback.Bind(*root, Clip(kMove)));
  struct Sample {
    float time;
    float x, y;
    bool active;
  };
  // At 0.5 s the child is halfway from (0, 0) to (2, 4), so at (1, 2). At 1.75 s y has gone three
  // quarters of the way from 4 to 0, which gives 1. At 1.5 s the active key takes effect on its
  // exact time, since a bool has no values in between.
  const std::vector<Sample> samples = {
      {0.5f, 1, 2, true}, {1.0f, 2, 4, true}, {1.5f, 2, 2, false}, {1.75f, 2, 1, false}};
  float t = 0;
  for (const Sample& s : samples) {
    // Advance takes a step and not a point in time, so the loop passes the difference: 0.5 three
    // times, then 0.25.
    playback.Advance(s.time - t);
    t = s.time;
    EXPECT_NEAR(child->LocalPosition().x, s.x, 1e-4) << s.time;
    EXPECT_NEAR(child->LocalPosition().y, s.y, 1e-4) << s.time;
    EXPECT_EQ(child->ActiveSelf(), s.active) << s.time;
  }
  // Goes from 1.75 s to 2.75 s in a clip of 2 s. The false result reports the end, and the last
  // key's value (2, 0) stays.
  EXPECT_FALSE(playback.Advance(1));  // past the end of a clip that does not loop
  EXPECT_NEAR(child->LocalPosition().x, 2, 1e-4);
  EXPECT_NEAR(child->LocalPosition().y, 0, 1e-4);
}

TEST_F(KeyframedClipTest, EventKeysFireOncePerPass) {
  nlohmann::json looping = kMove;
  looping["loop"] = true;
  // Appended after the key at 0.5, so the events are not listed in order of time.
  looping["events"].push_back({{"time", 0}, {"component", "TestCounter"}, {"operation", "Tick"}});
  engine::ClipPlayback playback;
  ASSERT_TRUE(playback.Bind(*root, Clip(looping)));
  for (int i = 0; i < 50; ++i) playback.Advance(kDt);  // 1 s: the keys at 0 and 0.5
  EXPECT_EQ(counter->ticks, 2);
  // The key at 0 belongs to the start of the next pass, and the step that reaches the end must not
  // fire it early.
  for (int i = 0; i < 50; ++i) playback.Advance(kDt);  // to 2 s: nothing new
  EXPECT_EQ(counter->ticks, 2);
  // Runs from the end of one pass to the end of the next and crosses the keys at 0 and 0.5 once
  // each, so the count goes from 2 to 4.
  playback.Advance(2.0f);  // a whole pass in one step still fires each key once
  EXPECT_EQ(counter->ticks, 4);
  // Back at the start, the key at 0 is due again: it makes the count 5 and the key at 0.5 makes it
  // 6. Quarters are exact in binary, so two steps land on 0.5 with no rounding.
  playback.Restart();
  playback.Advance(0.25f);  // the key at 0
  playback.Advance(0.25f);  // a step that ends exactly on the key at 0.5 fires it
  EXPECT_EQ(counter->ticks, 6);
  playback.Advance(0.25f);  // and the next step does not fire it again
  EXPECT_EQ(counter->ticks, 6);
}

TEST_F(KeyframedClipTest, BoolParametersSwitchTheStateMachinesClips) {
  // Two clips as resources in a folder of their own, searched before the game's roots.
  const auto folder = std::filesystem::temp_directory_path() / ("bt-clips-" + std::to_string(::getpid()));
  // The process id in the folder's name keeps test programs that run at the same time apart.
  std::filesystem::create_directories(folder / "TestClips");
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // the template loads it.
  std::ofstream(folder / "TestClips/Spin.json") << R"({"length": 1, "loop": true, "tracks": [{"target": "Child",
      "property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}]})";
  std::ofstream(folder / "TestClips/Grow.json") << R"({"length": 1, "tracks": [{"target": "Child",
      "property": "scale", "keys": [{"time": 0, "value": [2, 3]}]}]})";
  // Kept so that the roots, which all tests share, can be put back at the end.
  const auto roots = engine::Resources::Roots();
  std::vector<std::filesystem::path> withClips = {folder};
  withClips.insert(withClips.end(), roots.begin(), roots.end());
  engine::Resources::SetRoots(withClips);
  const nlohmann::json json =
      nlohmann::json::parse(R"({"name": "Animated", "components": [{"type": "StateMachineAnimator",
      "parameters": ["grow"], "states": [
        {"name": "Spin", "clip": {"resource": "TestClips/Spin"}, "transitions": [{"parameter": "grow", "value": true, "to": "Grow"}]},
        {"name": "Grow", "clip": {"resource": "TestClips/Grow"}, "transitions": [{"parameter": "grow", "value": false, "to": "Spin"}]}]}],
      "children": [{"name": "Child"}]})");
  std::vector<std::string> errors;
  auto tmpl = engine::Template::FromJson(json, "animator.json", &errors);
  for (const std::string& e : errors) ADD_FAILURE() << e;
  engine::SceneObject* animated = tmpl->Instantiate(engine::Vec3{});
  engine::SceneObject* spun = animated->FindChild("Child");
  auto* animator = animated->GetComponent<engine::StateMachineAnimator>();
  world.RunFrame(kDt);
  world.RunFrame(kDt);
  EXPECT_EQ(animator->CurrentState(), "Spin");
  // Spin starts at rotation 0, so a value above 0 shows that the clip is being played and not just
  // selected.
  EXPECT_GT(spun->LocalRotation(), 0);
  animator->SetBool("grow", true);
  world.RunFrame(kDt);
  EXPECT_EQ(animator->CurrentState(), "Grow");
  // Only Grow sets the scale, so y = 3 after one frame shows that the switch and the new clip's
  // first key both took effect in that frame.
  EXPECT_FLOAT_EQ(spun->LocalScale().y, 3);
  animator->SetBool("grow", false);
  world.RunFrame(kDt);
  EXPECT_EQ(animator->CurrentState(), "Spin");
  engine::Resources::SetRoots(roots);
  // The cache is cleared as well as the roots restored, so that no later test gets a clip from the
  // folder removed next.
  engine::Resources::ClearCache();
  std::filesystem::remove_all(folder);
}

TEST_F(KeyframedClipTest, UnknownNamesAreLoadErrorsWithFileAndJsonPath) {
  struct Case {
    const char* name;
    nlohmann::json clip;
    std::string error;
  };
  // Each copy has exactly one fault, and each is expected to give exactly one error. The indices
  // in the paths count from 0, so the second track is /tracks/1.
  nlohmann::json badProperty = kMove;
  badProperty["tracks"][1]["property"] = "colour";
  nlohmann::json badOperation = kMove;
  badOperation["events"][0]["operation"] = "Explode";
  nlohmann::json badValue = kMove;
  badValue["tracks"][0]["keys"][1]["value"] = "far";
  const std::vector<Case> cases = {
      {"property", badProperty, "clip.json: /tracks/1/property: unknown property \"colour\""},
      {"operation", badOperation, "clip.json: /events/0/operation: unknown operation \"TestCounter.Explode\""},
      {"value", badValue, "clip.json: /tracks/0/keys/1/value: not a value of this property"}};
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    EXPECT_EQ(Clip(c.clip, &errors), nullptr) << c.name;
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_EQ(errors[0], c.error) << c.name;
  }
  // A target that is not below the animated object is refused when the clip is bound.
  nlohmann::json badTarget = kMove;
  // Parsing knows nothing of the scene, so the clip itself loads. Only Bind can look for the
  // target below Root, and it reports to the log and not to an error list.
  badTarget["tracks"][0]["target"] = "Nobody";
  std::vector<std::string> logged;
  engine::SetLogSink([&](std::string_view line) { logged.emplace_back(line); });
  engine::ClipPlayback playback;
  EXPECT_FALSE(playback.Bind(*root, Clip(badTarget)));
  // The sink refers to the local list, so it is taken away before ASSERT_EQ, which can leave the
  // test early.
  engine::SetLogSink(nullptr);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("clip.json: /tracks/0/target: no object \"Nobody\""), std::string::npos) << logged[0];
  EXPECT_FALSE(playback.Playing());
}
