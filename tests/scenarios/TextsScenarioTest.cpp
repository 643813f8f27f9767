// Headless runs of the designers' text scene and the prototype: labels in the language of the
// run, the L key stepping to the next language and storing it, the stored choice winning at the
// next start and --lang above it; pirates and zombies that speak inside the view.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/GameRun.h"

namespace fs = std::filesystem;
using nlohmann::json;
using scenario::ComponentFields;
using scenario::ObjectsByPath;
using scenario::ReadFile;
using scenario::RunGame;
using scenario::TempFolder;

namespace {

json RunTextTest(const fs::path& dir, const std::string& extra, int frames, const std::string& script = "") {
  std::ofstream(dir / "script.txt") << script;
  const std::string args = "--headless --scene texttest --seed 5 --frames " + std::to_string(frames) + " --dump " +
                           std::to_string(frames) + ":" + (dir / "dump.json").string() + " --script " +
                           (dir / "script.txt").string() + " --data-dir " + (dir / "data").string() + " " + extra;
  EXPECT_EQ(RunGame(args, dir / "log"), 0) << ReadFile(dir / "log");
  return json::parse(ReadFile(dir / "dump.json"), nullptr, false);
}

std::string LabelText(const std::map<std::string, json>& objects, const std::string& path) {
  auto it = objects.find(path);
  return it == objects.end() ? "<missing " + path + ">"
                             : ComponentFields(it->second, "TextLabel")["text"].get<std::string>();
}

}  // namespace

TEST(TextsScenario, LabelsShowTheRunsLanguageAndTheKeyStepsToTheNextOneWhichIsStored) {
  const fs::path dir = TempFolder("texttest-lang");
  auto objects = ObjectsByPath(RunTextTest(dir, "--lang de_DE.UTF-8", 30));
  EXPECT_EQ(LabelText(objects, "Menu/Start/Label"), "START");
  EXPECT_EQ(LabelText(objects, "Menu/MainMenu/Label"), "MENÜ");
  EXPECT_EQ(LabelText(objects, "Menu/Title"), "SPRACHE");
  EXPECT_EQ(LabelText(objects, "MainCamera/LanguageName"), "de  GERMAN");

  // Without --lang the device's language (here English) holds until L steps to Russian.
  objects = ObjectsByPath(RunTextTest(dir, "", 40, "20 key_down L\n21 key_up L\n"));
  EXPECT_EQ(LabelText(objects, "Menu/MainMenu/Label"), "В МЕНЮ");
  EXPECT_EQ(LabelText(objects, "MainCamera/LanguageName"), "ru  RUSSIAN");
  EXPECT_EQ(ComponentFields(objects["Menu/MainMenu/Label"], "TextLabel")["font"]["resource"], "Fonts/DejaVuSans-Bold");
  const json settings = json::parse(ReadFile(dir / "data" / "settings.json"), nullptr, false);
  EXPECT_NE(settings.dump().find("SW_LANG"), std::string::npos) << settings.dump();

  // The stored choice wins at the next start; --lang wins over it for one run only.
  objects = ObjectsByPath(RunTextTest(dir, "", 10));
  EXPECT_EQ(LabelText(objects, "Menu/Start/Label"), "СТАРТ");
  objects = ObjectsByPath(RunTextTest(dir, "--lang pt", 10));
  EXPECT_EQ(LabelText(objects, "Menu/Start/Label"), "INICIAR");
  objects = ObjectsByPath(RunTextTest(dir, "", 10));
  EXPECT_EQ(LabelText(objects, "Menu/Start/Label"), "СТАРТ");
}

TEST(TextsScenario, AMalformedLanguageCodeIsAnError) {
  const fs::path dir = TempFolder("texttest-badlang");
  EXPECT_EQ(RunGame("--headless --frames 1 --lang 'de;rm' --data-dir " + (dir / "data").string(), dir / "log"), 2);
  EXPECT_NE(ReadFile(dir / "log").find("--lang takes a language code"), std::string::npos) << ReadFile(dir / "log");
}

TEST(TextsScenario, PrototypePiratesAndZombiesSpeakInBubblesInsideTheView) {
  const fs::path dir = TempFolder("prototype-taunts");
  std::string args =
      "--headless --scene prototype --seed 7 --frames 3000 --lang nl --data-dir " + (dir / "data").string();
  for (int frame = 100; frame <= 3000; frame += 50)
    args += " --dump " + std::to_string(frame) + ":" + (dir / (std::to_string(frame) + ".json")).string();
  ASSERT_EQ(RunGame(args, dir / "log"), 0) << ReadFile(dir / "log");
  int pirateRemarks = 0, zombieRemarks = 0;
  for (int frame = 100; frame <= 3000; frame += 50) {
    // Every speaker on its own: the spawned pirates share a path.
    auto objects = scenario::ObjectsByUniquePath(json::parse(ReadFile(dir / (std::to_string(frame) + ".json"))));
    const json& camera = objects["MainCamera"]["position"];
    for (const auto& [path, object] : objects) {
      const json taunt = ComponentFields(object, "Taunt");
      if (taunt.is_null() || taunt["_state"] != "TAUNTING" || !object["active"].get<bool>()) continue;
      const std::string shown = taunt["_shown"];
      const std::string mode = taunt["_mode"];
      if (mode == "ZOMBIE") ++zombieRemarks;
      if (mode == "PIRATE" || mode == "RUNAWAY_PIRATE") ++pirateRemarks;
      // Each speaker says its own kind of remark: animals cluck and grunt, they do not taunt.
      const std::map<std::string, std::string> remarkOf = {{"ZOMBIE", "ZOMBIE_TAUNT_"},
                                                           {"PIRATE", "PIRATE_TAUNT_"},
                                                           {"RUNAWAY_PIRATE", "PIRATE_SCREAM_"},
                                                           {"PIG", "ANIMAL_TAUNT_"},
                                                           {"CHICKEN", "ANIMAL_TAUNT_"}};
      ASSERT_TRUE(remarkOf.count(mode)) << path << " " << mode;
      EXPECT_EQ(shown.rfind(remarkOf.at(mode), 0), 0u) << path << " " << mode << " " << shown;
      // The bubble's art (2 by 1.4 units at scale 1, shrunk around a short remark) stays within
      // the 17.8 by 10 view around the camera; the dump gives the art's world scale.
      const json& bubble = objects[path + "/Bubble"];
      ASSERT_TRUE(bubble["active"].get<bool>()) << path;
      const json& art = objects[path + "/Bubble/Art"];
      ASSERT_TRUE(art.is_object()) << path;
      const float halfW = 1.0f * std::abs(art["scale"][0].get<float>());
      const float halfH = 0.7f * std::abs(art["scale"][1].get<float>());
      const float dx = bubble["position"][0].get<float>() - camera[0].get<float>();
      const float dy = bubble["position"][1].get<float>() - camera[1].get<float>();
      EXPECT_LE(std::abs(dx) + halfW, 8.89f) << path << " at frame " << frame;
      EXPECT_LE(std::abs(dy) + halfH, 5.0f) << path << " at frame " << frame;
      // Dutch speech is drawn in the speech face.
      EXPECT_EQ(ComponentFields(objects[path + "/Bubble/Text"], "TextLabel")["font"]["resource"],
                "Fonts/ComicNeue-Bold");
    }
  }
  EXPECT_GE(pirateRemarks, 3);
  EXPECT_GE(zombieRemarks, 3);
}
