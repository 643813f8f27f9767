// A headless run of the play scene with the bot at the keys on the world's last level, where it
// plays the fire card: the burning zombie at the head of the herd passes its fire to the pirates
// it touches, and the fire takes them before anything else does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/GameRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The level and seed of a run in which the bot lights its leader next to a pirate group.
constexpr int kLevel = 9;
constexpr int kSeed = 1;
constexpr int kFirst = 3300, kLast = 4500, kEvery = 30;

struct Burning {
  int zombies = 0;  // herd cells on fire
  int pirates = 0;  // enemy cells on fire
};

Burning CountBurning(const json& dump) {
  Burning b;
  for (const auto& object : dump["objects"]) {
    std::string state;
    int group = 0;
    for (const auto& c : object["components"]) {
      if (c["type"] == "Flammable") state = c["fields"].value("_state", std::string());
      if (c["type"] == "Cell") group = c["fields"].value("Group", 0);
    }
    if (state != "ON_FIRE") continue;
    if (group == 1) ++b.zombies;
    if (group == 2) ++b.pirates;
  }
  return b;
}

TEST(FireCard, TheBurningZombieSetsThePiratesItTouchesAlight) {
  const fs::path dir = scenario::TempFolder("firecard");
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "settings.json")
      << json{{"ints", {{"BTD_CURRENT_LEVEL", kLevel}, {"BTD_HIGHEST_LEVEL", kLevel}}}}.dump();
  std::string command = "--headless --scene piratebay --bot strong --seed " + std::to_string(kSeed) + " --frames " +
                        std::to_string(kLast + 1) + " --data-dir " + (dir / "data").string();
  for (int f = kFirst; f <= kLast; f += kEvery)
    command += " --dump " + std::to_string(f) + ":" + (dir / (std::to_string(f) + ".json")).string();
  ASSERT_EQ(scenario::RunGame(command, dir / "log.txt"), 0) << scenario::ReadFile(dir / "log.txt");

  int withTorch = 0, piratesAlight = 0;
  for (int f = kFirst; f <= kLast; f += kEvery) {
    const Burning b = CountBurning(json::parse(scenario::ReadFile(dir / (std::to_string(f) + ".json"))));
    withTorch += b.zombies > 0;
    // A pirate burns only where a zombie burns: the herd's fire is what lit it.
    if (b.pirates > 0) {
      EXPECT_GT(b.zombies, 0) << "frame " << f;
      ++piratesAlight;
    }
  }
  EXPECT_GT(withTorch, 0) << "the bot never played the fire card";
  EXPECT_GT(piratesAlight, 0) << "no pirate caught the burning zombie's fire";
}

}  // namespace
