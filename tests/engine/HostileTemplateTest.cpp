// Templates and scenes a designer or a mod could write by hand that must fail to load with one
// message naming the file and the JSON path, never reach a component or the physics.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/bonetide/GameSetup.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/World.h"

using namespace engine;

// AddressSanitizer reserves terabytes of address space: the cap only applies without it.
#if defined(__SANITIZE_ADDRESS__)
#define kUnderAddressSanitizer 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Asked in a nested #if because a compiler without __has_feature could not even parse the call in
// the same condition as the defined() test.
#define kUnderAddressSanitizer 1
#endif
#endif
#ifndef kUnderAddressSanitizer
// The name is used in an #if further down, so it must be a macro with a value, not a C++ constant.
#define kUnderAddressSanitizer 0
#endif

namespace {

// One template and the error it must give. The name becomes part of the test's name, so it has to
// be unique and made of letters, digits and underscores.
struct HostileTemplate {
  const char* name;
  const char* json;
  const char* expected;  // part of the first error
};
// GoogleTest finds this function by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const HostileTemplate& c, std::ostream* os) { *os << c.name; }

class HostileTemplateTest : public ::testing::TestWithParam<HostileTemplate> {
 protected:
  // Once for the whole suite: the component types must be registered before a template can name
  // them, or the cases would fail for another reason than the one expected.
  static void SetUpTestSuite() { SetupGame(); }
};

TEST_P(HostileTemplateTest, IsRefusedWithFileAndPath) {
  const HostileTemplate& c = GetParam();
  std::vector<std::string> errors;
  // The text itself is valid JSON, so the parser accepts it and the refusal has to come from
  // Template.
  auto tmpl = Template::FromJson(nlohmann::json::parse(c.json), "Hostile.json", &errors);
  EXPECT_FALSE(tmpl);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // message begins with the file and the path.
  EXPECT_EQ(errors.front().rfind("\"Hostile.json\" at /", 0), 0u) << errors.front();
}

// 1e39 fits a double but lies above the largest float, about 3.4e38, and would turn into infinity
// when narrowed. Other cases hold values a float can carry but the field does not accept, such as
// a scale of 20000 or a camera size of 0, and fields that hold a component's running state.
const HostileTemplate kHostileTemplates[] = {
    {"AnimationManagerState",
     R"({"components": [{"type": "SpriteAnimationManager", "_nextState": "LOADING", "_total": 1000}]})",
     "at /components/0/_nextState: field \"_nextState\" of component SpriteAnimationManager is state the "
     "component keeps; a template cannot set it"},
    {"AnimatorFrameIndex", R"({"components": [{"type": "SpriteAnimator", "_currentFrame": 99999}]})",
     "at /components/0/_currentFrame: field \"_currentFrame\""},
    {"CellStateInAScene", R"({"objects": [{"name": "A", "components": [{"type": "Cell", "_cellState": "DEAD"}]}]})",
     "at /objects/0/components/0/_cellState: field \"_cellState\" of component Cell is state"},
    {"EnumNumberWithoutName", R"({"components": [{"type": "Herd", "Formation": 99}]})",
     "at /components/0/Formation: unknown value 99"},
    {"HugePosition", R"({"position": [1e39, 0]})", "at /position/0: number 1e+39 is out of range"},
    {"HugeRotation", R"({"rotation": -1e39})", "at /rotation: number -1e+39 is out of range"},
    {"HugeUniformScale", R"({"scale": 1e39})", "at /scale: number 1e+39 is out of range"},
    {"ScaleNoScreenShows", R"({"scale": [20000, 1]})", "at /scale: scale 20000"},
    {"HugeVelocity", R"({"components": [{"type": "Body2D", "velocity": [0, 1e39]}]})",
     "at /components/0/velocity/1: number 1e+39 is out of range"},
    {"HugeDrag", R"({"components": [{"type": "Body2D", "drag": 1e300}]})", "at /components/0/drag: number"},
    {"HugeMass", R"({"components": [{"type": "Body2D", "mass": 1e39}]})", "at /components/0/mass: number"},
    {"InfiniteForce", R"({"components": [{"type": "Body2D", "force": ["inf", 0]}]})",
     "at /components/0/force/0: expected a number"},
    {"InfiniteGravityByName", R"({"components": [{"type": "Body2D", "gravityScale": "inf"}]})",
     "at /components/0/gravityScale: expected a number"},
    {"HugeColliderSize", R"({"components": [{"type": "BoxCollider2D", "size": [1e39, 1]}]})",
     "at /components/0/size/0: number 1e+39 is out of range"},
    {"HugeRadius", R"({"components": [{"type": "CircleCollider2D", "radius": 1e39}]})",
     "at /components/0/radius: number"},
    {"CameraOfNoSize", R"({"components": [{"type": "Camera", "orthographicSize": 0}]})",
     "at /components/0/orthographicSize: number 0 is out of range"},
    {"HugeTextSize", R"({"components": [{"type": "TextLabel", "characterSize": 1e7}]})",
     "at /components/0/characterSize: number"},
};

// Names each test after its case, so a failure shows which template it was instead of an index.
INSTANTIATE_TEST_SUITE_P(Content, HostileTemplateTest, ::testing::ValuesIn(kHostileTemplates),
                         [](const auto& info) { return std::string(info.param.name); });

// Objects nested inside each other far deeper than any scene: refused, not a stack overflow.
TEST(HostileTemplateDepth, DeepChildrenInMemoryAreRefused) {
  SetupGame();
  nlohmann::json node = {{"name", "Leaf"}};
  // Built from the inside out: each round wraps the node so far as the only child of a new one. It
  // is moved, since copying it would cost more with every level. 2000 rounds go far beyond the
  // limit of 128.
  for (int i = 0; i < 2000; ++i) node = {{"name", "N"}, {"children", nlohmann::json::array({std::move(node)})}};
  std::vector<std::string> errors;
  EXPECT_FALSE(Template::FromJson(node, "Deep.json", &errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("objects nested deeper than 128 levels"), std::string::npos) << errors.front();
}

// A file 150,000 levels deep is refused while parsing, with one line naming it.
TEST(HostileTemplateDepth, DeepFileIsRefusedWhenParsed) {
  const auto root = std::filesystem::path(::testing::TempDir()) / "hostile-depth";
  std::filesystem::create_directories(root / "Prefabs");
  {
    // The inner block closes the stream, so the file is complete on disk before it is loaded.
    std::ofstream out(root / "Prefabs" / "Deep.json");
    out << "{\"name\": \"D\", \"children\": ";
    // Bare arrays are not valid children, but the depth must be noticed before anyone looks at
    // what they mean.
    for (int i = 0; i < 150000; ++i) out << "[";
    for (int i = 0; i < 150000; ++i) out << "]";
    out << "}";
  }
  const auto savedRoots = Resources::Roots();
  Resources::SetRoots({root});
  std::vector<std::string> lines;
  const LogSink saved = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  EXPECT_FALSE(Template::Load("Prefabs/Deep"));
  // The sink writes to a local list and the roots are global. Both are put back before the
  // assertions, because a failed ASSERT leaves the test at once.
  SetLogSink(saved);
  Resources::SetRoots(savedRoots);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Deep.json\" cannot be loaded: nested deeper than 256 levels"), std::string::npos) << lines[0];
}

// Fifteen one-line templates, each with four children made from the next: a billion objects.
// Loading the first is refused with one line naming the count (the templates above it cannot
// use it), in a child process held to a memory cap.
TEST(HostileTemplateFanOut, IsRefusedWithinAMemoryCap) {
  const auto root = std::filesystem::path(::testing::TempDir()) / "hostile-fanout";
  std::filesystem::create_directories(root / "Prefabs");
  // Each template makes one object and four times what the next one makes: Fan15 makes 1, Fan14 5,
  // Fan13 21, Fan12 85. Counting on, Fan9 makes 5461 and Fan8 21845, the first above the limit of
  // 20000.
  for (int i = 1; i <= 15; ++i) {
    std::ofstream out(root / "Prefabs" / ("Fan" + std::to_string(i) + ".json"));
    // The last template has no children, which ends the chain.
    if (i == 15) {
      out << R"({"name": "Leaf"})";
      continue;
    }
    // The raw string is closed in the middle to let the number in: for i = 1 the result is
    // {"template": "Prefabs/Fan2"}.
    const std::string next = R"({"template": "Prefabs/Fan)" + std::to_string(i + 1) + R"("})";
    out << R"({"name": "Fan", "children": [)" << next << "," << next << "," << next << "," << next << "]}";
  }
  // The memory limit cannot be raised again once set, and running out of memory may end the
  // process, so both are kept to a child. It also needs no clean-up of the roots and the log sink
  // it changes.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
#if !kUnderAddressSanitizer
    // Soft and hard limit are the same.
    const rlimit cap{std::size_t{1} << 30, std::size_t{1} << 30};  // 1 GiB of address space
    ::setrlimit(RLIMIT_AS, &cap);
#endif
    Resources::SetRoots({root});
    int named = 0;
    // Adds 1 for each line that names the count; other lines are not counted.
    SetLogSink([&](std::string_view line) { named += line.find("makes more than 20000 objects") != line.npos; });
    const bool loaded = Template::Load("Prefabs/Fan1") != nullptr;
    // The result travels in the exit code, since a failed EXPECT in the child would not reach the
    // parent. _Exit skips the exit handlers and static destructors, which belong to the parent's
    // run.
    std::_Exit(loaded ? 1 : named != 1 ? 2 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that ran into the memory cap and was aborted fails here, before its exit code is read.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: loaded, 2: not one line about the count";
}

// Instantiating again and again stops at the scene's cap, with one line.
TEST(HostileTemplateFanOut, TheSceneStopsGrowingAtItsCap) {
  SetupGame();
  World world;
  // Instantiate puts its objects into the current world, so one has to be set first.
  World::SetCurrent(&world);
  nlohmann::json node = {{"name", "Many"}, {"children", nlohmann::json::array()}};
  // With the parent this makes 10000 objects for each instance, below the limit for a single
  // template.
  for (int i = 0; i < 9999; ++i) node["children"].push_back({{"name", "C"}});
  auto tmpl = Template::FromJson(node, "Many.json");
  ASSERT_TRUE(tmpl);
  std::vector<std::string> lines;
  const LogSink saved = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  int made = 0;
  // Ten instances fill the scene to exactly 100000 objects; the eleventh and twelfth are refused
  // and return null.
  for (int i = 0; i < 12; ++i) made += tmpl->Instantiate() != nullptr;
  SetLogSink(saved);
  EXPECT_EQ(made, 10);
  EXPECT_LE(world.ObjectCount(), Template::kMaxSceneObjects);
  // Two refusals but one line, so a game that keeps spawning does not flood the log.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("more than 100000 objects"), std::string::npos) << lines[0];
  world.Clear();
  // The world is a local variable, so the global pointer to it must be gone before the test
  // returns.
  World::SetCurrent(nullptr);
}

}  // namespace
