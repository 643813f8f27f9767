// The editor components: saving and loading the level and hazard-set files, their fields in
// templates, and the level editor starting the play scene at its level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "apps/bonetide/GameSetup.h"
#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "game/Difficulty.h"
#include "game/LevelManager.h"
#include "tools/editors/HazardSetEditor.h"
#include "tools/editors/LevelEditor.h"
#include "tools/editors/LevelTypes.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A file that cannot be read gives the same empty result as an empty one, so a missing file fails
// a comparison with expected bytes instead of stopping the test.
Bytes ReadBytes(const fs::path& file) {
  const auto text = engine::ReadWholeFile(file);
  return text ? Bytes(text->begin(), text->end()) : Bytes();
}

class EditorComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Done before any test builds a template, since the templates name the editor components by
    // type.
    RegisterLevelTypes();
    folder = fs::temp_directory_path() / ("bt-editors-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    engine::World::SetCurrent(&world);
    // The sink holds a pointer to this fixture and writes into logged, so it may not stay
    // installed after the test. The sink it replaces is kept for TearDown.
    previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override {
    // Has to happen before the members go: they are destroyed in reverse order, logged before
    // world, and a line logged while world is torn down would land in a dead vector.
    engine::SetLogSink(previousSink);
    engine::World::SetCurrent(nullptr);
    fs::remove_all(folder);
    // The durations are shared by the whole process and DifficultyEditor overwrites them, so they
    // are put back for the next test.
    Difficulty::Reset();
  }
  // An object made from a template with one component of the given JSON.
  engine::SceneObject* Make(const engine::Json& component) {
    // Returns null when the template is refused, after recording the failure. ASSERT cannot be
    // used in a function that returns a value, so callers check the pointer themselves.
    std::vector<std::string> errors;
    auto tmpl = engine::Template::FromJson({{"name", "Editor"}, {"components", {component}}}, "test", &errors);
    EXPECT_TRUE(tmpl) << (errors.empty() ? "" : errors.front());
    return tmpl ? tmpl->InstantiateIn(world, nullptr, nullptr, 0) : nullptr;
  }

  engine::World world;
  fs::path folder;
  std::vector<std::string> logged;
  engine::LogSink previousSink;
};

const fs::path kShipped = BT_GENERATED_RESOURCES;

}  // namespace

TEST_F(EditorComponentsTest, EmptyEditorsSaveACountOfZeroThatLoadsAsNoChange) {
  auto* object = world.CreateObject("Editors");
  auto* levels = object->AddComponent<LevelEditor>();
  auto* sets = object->AddComponent<HazardSetEditor>();
  ASSERT_TRUE(levels->Save(folder));
  ASSERT_TRUE(sets->Save(folder));
  // The file starts with its record count in four bytes, and with a count of zero nothing follows.
  const Bytes zero = {0, 0, 0, 0};
  EXPECT_EQ(ReadBytes(folder / "Resources/levels.bytes"), zero);
  EXPECT_EQ(ReadBytes(folder / "Resources/hazardsets.bytes"), zero);

  const Bytes shippedLevels = ReadBytes(kShipped / "levels.bytes");
  ASSERT_TRUE(levels->Load(shippedLevels, "levels.bytes"));
  EXPECT_EQ(logged.back(), "Levels:" + std::to_string(levels->Levels().size()));
  // The log shows the count found in the file, 0, but the levels loaded before stay. The Save
  // further down proves it by writing the shipped bytes again.
  ASSERT_TRUE(levels->Load(zero, "levels.bytes"));
  EXPECT_EQ(logged.back(), "Levels:0");
  ASSERT_TRUE(sets->Load(ReadBytes(kShipped / "hazardsets.bytes"), "hazardsets.bytes"));
  // Taken before the empty file is loaded, so the check below shows that loading a count of zero
  // does not clear the sets.
  const std::size_t setCount = sets->HazardSets.size();
  ASSERT_TRUE(sets->Load(zero, "hazardsets.bytes"));
  EXPECT_EQ(sets->HazardSets.size(), setCount);

  // Load then Save of an unchanged catalogue gives the same file.
  ASSERT_TRUE(levels->Save(folder));
  ASSERT_TRUE(sets->Save(folder));
  EXPECT_EQ(ReadBytes(folder / "Resources/levels.bytes"), shippedLevels);
  EXPECT_EQ(ReadBytes(folder / "Resources/hazardsets.bytes"), ReadBytes(kShipped / "hazardsets.bytes"));
}

TEST_F(EditorComponentsTest, EditorFieldsTakeTheContentJsonForm) {
  auto* levels =
      Make({{"type", "LevelEditor"}, {"_level", {{{"TargetHerdSize", 4}, {"Sequences", {{{"Mode", "PREDEFINED"}}}}}}}});
  ASSERT_TRUE(levels);
  const auto& catalogue = levels->GetComponent<LevelEditor>()->Levels();
  ASSERT_EQ(catalogue.size(), 1u);
  EXPECT_EQ(catalogue[0].TargetHerdSize, 4);
  // DifficultyLevelFinal is not in the template, so this is the default, just as for a content
  // file.
  EXPECT_EQ(catalogue[0].DifficultyLevelFinal, 5);
  EXPECT_EQ(catalogue[0].Sequences.at(0).Mode, LevelSequence::SEQUENCE::PREDEFINED);

  ASSERT_TRUE(Make({{"type", "DifficultyEditor"}, {"_difficulty", {{"_difficultyDuration", {20, 40}}}}}));
  // The field's value ends up in the shared Difficulty table, which is why it is read there and
  // not from the component.
  EXPECT_EQ(Difficulty::Durations(), (std::vector<float>{20, 40}));
  auto* drawer = Make({{"type", "DrawerTest"}, {"b", {{"TargetHerdSize", 9}}}});
  ASSERT_TRUE(drawer);
  // Fetched through the base class, because reading the fields back by reflection does not need
  // the concrete type.
  const auto* component = drawer->GetComponent<engine::Component>();
  EXPECT_EQ(engine::WriteComponentFields(*component)["b"]["TargetHerdSize"], 9);

  std::vector<std::string> errors;
  EXPECT_FALSE(engine::Template::FromJson(
      {{"name", "Bad"}, {"components", {{{"type", "DrawerTest"}, {"b", {{"Sequences", {{{"Mode", "LOOP"}}}}}}}}}},
      "bad", &errors));
  ASSERT_FALSE(errors.empty());
  // The path runs on from the component's field b into the level's own JSON, so the mistake is
  // named down to the sequence.
  EXPECT_NE(errors[0].find("/b/Sequences/0/Mode: unknown value \"LOOP\""), std::string::npos) << errors[0];
}

TEST_F(EditorComponentsTest, LevelEditorStartsThePlaySceneAtItsLevel) {
  SetupGame();  // the play scene holds every kind of component
  // Starting from 0 makes sure that the 6 found afterwards was set by the editor and not left over
  // from elsewhere.
  LevelManager::SetLevel(0);
  ASSERT_TRUE(Make({{"type", "LevelEditor"}, {"_levelToLoad", 6}}));
  world.RunFrame(0.02f);
  EXPECT_EQ(LevelManager::CurrentLevel(), 6);  // the seventh level
  // The level must be 6 either way; the scene itself can only be checked where its file exists,
  // and elsewhere the editor logs what it would have started.
  if (engine::Resources::Exists("Scenes/piratebay", ".json")) {
    EXPECT_EQ(world.SceneName(), "piratebay");
  } else {
    const std::string line =
        "LevelEditor: would start the play scene \"piratebay\" at level 6; the scene is not there yet";
    // The whole log is searched because other lines may follow this one during the frame.
    EXPECT_NE(std::find(logged.begin(), logged.end(), line), logged.end());
  }
}
