// The designers' scenes with a steerable herd play as the game does: with the sound manager
// for the effects and the music looping.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/GameRun.h"

namespace {

using scenario::ComponentFields;
using scenario::ObjectsByPath;
using scenario::ReadFile;
using scenario::RunGame;
using scenario::TempFolder;

// Runs the game headless in a process of its own, once per scene name, and checks the objects it
// dumps for a sound manager and a looping music source. The parameter is passed as the scene
// argument and also names the temporary folder and the test.
class DesignerSceneSound : public ::testing::TestWithParam<std::string> {};

TEST_P(DesignerSceneSound, HasTheSoundManagerAndTheMusic) {
  const auto folder = TempFolder("sound-" + GetParam());
  const auto dump = folder / "dump.json";
  // Eleven frames put the dump at frame 10 inside the run; a failed run stops here, before its
  // dump is parsed.
  ASSERT_EQ(RunGame("--headless --scene " + GetParam() + " --frames 11 --data-dir " + (folder / "data").string() +
                        " --dump 10:" + dump.string(),
                    folder / "log"),
            0)
      << ReadFile(folder / "log");
  auto objects = ObjectsByPath(nlohmann::json::parse(ReadFile(dump)));
  EXPECT_FALSE(ComponentFields(objects["SoundManager"], "SoundManager").empty());
  const auto music = ComponentFields(objects["Music"], "AudioSource");
  // A flag missing from the component's fields reads as false and fails the check.
  EXPECT_EQ(music.value("loop", false), true);
  EXPECT_EQ(music.value("music", false), true);
  EXPECT_EQ(music["clip"].value("resource", std::string()), "Audio/Music/shanty");
}

INSTANTIATE_TEST_SUITE_P(Scenes, DesignerSceneSound, ::testing::Values("piratetest", "swordtest", "worldtest"),
                         [](const auto& info) { return info.param; });

}  // namespace
