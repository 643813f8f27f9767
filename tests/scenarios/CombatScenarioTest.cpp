// A headless run of the real game binary on the combat test scene, built from the real zombie
// and enemy templates: herd zombies strike an enemy of group 2 (taken over: OnHerd) and one of
// group 3 (a power-up instead), and a herd zombie in a deadly zone dies once its invincibility
// is over, asking for the death puff at x = 5.5. Corpses nothing rises from end by themselves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

#include "tests/support/GameRun.h"

namespace {

using scenario::ReadFile;
using scenario::RunGame;
using scenario::TempFolder;

constexpr int kFirstWatched = 40;  // dumps of every frame from here ...
constexpr int kLastWatched = 90;   // ... to here, around the first strike
constexpr int kZoneDeath = 112;    // the zone zombie's invincibility ends near frame 102
constexpr int kLastFrame = 160;    // by now both corpses have played their deaths and gone

// Each object of a dump by path: its components' fields by type, plus "enabled" per type.
struct Seen {
  json position;
  std::map<std::string, json> fields;
  std::map<std::string, bool> enabled;
};
using Dump = std::map<std::string, Seen>;

Dump ReadDump(const fs::path& file) {
  Dump out;
  const json dump = json::parse(ReadFile(file), nullptr, false);
  if (dump.is_discarded()) return out;
  for (const auto& o : dump["objects"]) {
    Seen& seen = out[o["path"].get<std::string>()];
    seen.position = o["position"];
    for (const auto& c : o["components"]) {
      seen.fields[c["type"].get<std::string>()] = c["fields"];
      seen.enabled[c["type"].get<std::string>()] = c["enabled"].get<bool>();
    }
  }
  return out;
}

json Cell(const Dump& d, const std::string& path) { return d.at(path).fields.at("Cell"); }

class CombatScenario : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = TempFolder("run");
    std::string args = "--headless --scene combattest --frames " + std::to_string(kLastFrame) +
                       " --seed 1 --data-dir " + (dir / "data").string();
    for (int f = kFirstWatched; f <= kLastWatched; ++f)
      args += " --dump " + std::to_string(f) + ":" + (dir / (std::to_string(f) + ".json")).string();
    args += " --dump " + std::to_string(kZoneDeath) + ":" + (dir / "zone.json").string();
    args += " --dump " + std::to_string(kLastFrame) + ":" + (dir / "last.json").string();
    exitCode = RunGame(args, dir / "log");
    log = ReadFile(dir / "log");
    for (int f = kFirstWatched; f <= kLastWatched; ++f) frames[f] = ReadDump(dir / (std::to_string(f) + ".json"));
    zone = ReadDump(dir / "zone.json");
    last = ReadDump(dir / "last.json");
  }
  static void TearDownTestSuite() { fs::remove_all(dir); }

  void SetUp() override {
    ASSERT_EQ(exitCode, 0) << log;
    ASSERT_FALSE(last.empty()) << log;
  }

  static inline fs::path dir;
  static inline int exitCode = -1;
  static inline std::string log;
  static inline std::map<int, Dump> frames;
  static inline Dump zone;
  static inline Dump last;
};

TEST_F(CombatScenario, RunsCleanly) { EXPECT_EQ(log, ""); }

TEST_F(CombatScenario, TheClawStrikesOnTheAttackEventFrameAndTheVictimIsHerded) {
  // The look's animator updates after the drive (the shape is made after the drive's object),
  // so the claw follows the event frame the animator showed in the frame before.
  int strike = 0;
  bool shownBefore = false;
  for (const auto& [f, d] : frames) {
    const json animator = d.at("Zombie/Zombie1_1").fields.at("SpriteAnimator");
    const bool onEventFrame = animator["_state"] == "PLAYING" && animator["_currentAnimation"] == 2 &&
                              animator["_currentFrame"] == animator["_eventFrame"];
    if (f > kFirstWatched) {
      EXPECT_EQ(d.at("Zombie/Zombie1_1/Claw").enabled.at("BoxVolume"), shownBefore) << "frame " << f;
      if (shownBefore && !strike) strike = f;
    }
    shownBefore = onEventFrame;
  }
  ASSERT_GT(strike, 0) << "no strike between frames " << kFirstWatched << " and " << kLastWatched;
  EXPECT_EQ(Cell(frames.at(strike), "Pirate")["_cellState"], "ACTIVE");
  // The claw touches at the next step; the victim resolves the hit in that frame's update.
  const Dump& after = frames.at(strike + 1);
  EXPECT_EQ(Cell(after, "Pirate")["_cellState"], "DYING");
  EXPECT_EQ(Cell(after, "Pirate")["Eaten"], true);
  EXPECT_EQ(after.at("Control").fields.at("CombatTestControl")["_herded"], json::array({"Zombie>Pirate"}));
}

TEST_F(CombatScenario, AGroup3VictimRequestsAPowerUpInsteadOfJoiningTheHerd) {
  // It dies at the herd's claw within the watched frames and plays its death animation.
  ASSERT_TRUE(frames.at(kLastWatched).count("BonusPirate"));
  EXPECT_EQ(Cell(frames.at(kLastWatched), "BonusPirate")["_cellState"], "DYING");
  EXPECT_FALSE(last.contains("BonusPirate")) << "no zombie rises from it: the corpse ends after its death";
  // The manager served the request by throwing a card; this scene has no card catcher, so the
  // card never lands and the bar stays empty.
  const json manager = last.at("PowerUps").fields.at("PowerUpManager");
  EXPECT_EQ(manager["_state"], "WAITING_FOR_CARD");
  EXPECT_EQ(manager["_powerUpRequest"], json::array());
  EXPECT_EQ(manager["_powerUps"], json::array());
  EXPECT_EQ(last.at("Control").fields.at("CombatTestControl")["_herded"], json::array({"Zombie>Pirate"}));
}

TEST_F(CombatScenario, AZombieInADeadlyZoneDiesAfterItsInvincibilityWithTheDeathPuffAtFixedX) {
  EXPECT_EQ(Cell(frames.at(kLastWatched), "ZoneZombie")["_cellState"], "ACTIVE");
  EXPECT_EQ(Cell(zone, "ZoneZombie")["_cellState"], "DYING");
  const json effects = last.at("Effects").fields.at("EffectManager");
  EXPECT_EQ(effects["_requestedEffects"], json::array({"DEATH"}));
  EXPECT_EQ(effects["_requestedPositions"], json::parse("[[5.5, -3, 0]]"));
  // The corpse drifts with the world (speed 1 in this scene) towards +x, then ends.
  EXPECT_GT(zone.at("ZoneZombie").position[0].get<double>(), frames.at(kLastWatched).at("ZoneZombie").position[0].get<double>());
  EXPECT_FALSE(last.contains("ZoneZombie"));
  for (const char* alive : {"Zombie", "BonusZombie"}) {
    EXPECT_EQ(Cell(last, alive)["_cellState"], "ACTIVE") << alive;
    EXPECT_EQ(Cell(last, alive)["Health"], 100) << alive;
  }
}

}  // namespace
