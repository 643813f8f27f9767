// Headless runs of the pirate test scenes: a herd of seven meets a shielded bosun with sword and
// bombs, a musketeer who shoots and runs, and a chicken. The shield takes the claws, the sword
// and the blasts cost zombies, a blast shoves them, the gunner shoots, turns and runs, and the
// eaten chicken and the gunner join the herd.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/GameRun.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

constexpr int kFirst = 500, kLast = 1400, kStep = 10;

struct Thing {
  std::string path;
  json position;
  std::map<std::string, json> fields;
};

// A headless run of a scene with a herd of seven (Z pressed six times), dumped every kStep frames
// from kFirst to last.
struct SceneRun {
  fs::path dir;
  int exitCode = -1;
  std::map<int, std::vector<Thing>> frames;

  void Start(const std::string& scene, int last) {
    dir = scenario::TempFolder(scene);
    std::ofstream(dir / "script.txt") << "150 key_press Z\n160 key_press Z\n170 key_press Z\n"
                                         "180 key_press Z\n190 key_press Z\n200 key_press Z\n";
    std::string args = "--headless --scene " + scene + " --seed 3 --frames " + std::to_string(last) + " --script " +
                       (dir / "script.txt").string() + " --data-dir " + (dir / "data").string();
    for (int f = kFirst; f <= last; f += kStep)
      args += " --dump " + std::to_string(f) + ":" + (dir / (std::to_string(f) + ".json")).string();
    exitCode = scenario::RunGame(args, dir / "log");
    for (int f = kFirst; f <= last; f += kStep) {
      const json dump = json::parse(scenario::ReadFile(dir / (std::to_string(f) + ".json")), nullptr, false);
      if (dump.is_discarded()) continue;
      for (const auto& o : dump["objects"]) {
        Thing t{o["path"], o["position"], {}};
        for (const auto& c : o["components"]) t.fields[c["type"]] = c["fields"];
        frames[f].push_back(std::move(t));
      }
    }
  }

  // The things of a frame that carry a component, optionally with a Cell of that shape.
  std::vector<const Thing*> With(int f, const std::string& type, const std::string& shape = "") {
    std::vector<const Thing*> out;
    for (const Thing& t : frames[f])
      if (t.fields.count(type) && (shape.empty() || (t.fields.count("Cell") && t.fields.at("Cell")["_shape"] == shape)))
        out.push_back(&t);
    return out;
  }
  std::vector<const Thing*> Zombies(int f) {
    std::vector<const Thing*> out;
    for (const Thing& t : frames[f])
      if (t.path.rfind("Player/Zombie", 0) == 0 && t.path.find('/', 7) == std::string::npos) out.push_back(&t);
    return out;
  }
  int HerdNodes(int f) {
    for (const Thing& t : frames[f])
      if (t.path == "Player") return t.fields.at("Herd")["_nodeNumber"];
    return -1;
  }
};

// The pirate test scene: the bosun, the gunner and the chicken.
class PirateScenario : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run.Start("piratetest", kLast); }
  static void TearDownTestSuite() { fs::remove_all(run.dir); }
  void SetUp() override { ASSERT_EQ(run.exitCode, 0) << scenario::ReadFile(run.dir / "log"); }

  static std::vector<const Thing*> With(int f, const std::string& type, const std::string& shape = "") {
    return run.With(f, type, shape);
  }
  static std::vector<const Thing*> Zombies(int f) { return run.Zombies(f); }
  static int HerdNodes(int f) { return run.HerdNodes(f); }

  static inline SceneRun run;
  static inline std::map<int, std::vector<Thing>>& frames = run.frames;
};

TEST_F(PirateScenario, TheShieldTakesTheClaws) {
  int attackedFrames = 0;
  double shieldHealth = 1e9;  // the lowest health seen on the shield's destructible
  for (int f = kFirst; f <= 900; f += kStep) {
    const auto bosun = With(f, "CellAI", "PIRATE_5_SWORD");
    if (bosun.empty() || bosun[0]->fields.at("Cell")["_cellState"] == "LIMBO") continue;
    const json& cell = bosun[0]->fields.at("Cell");
    EXPECT_EQ(cell["_cellState"], "ACTIVE") << f;
    EXPECT_EQ(cell["Health"], 100) << f;
    EXPECT_FALSE(cell["_shield"].is_null()) << f;
    for (const Thing& t : frames[f])
      if (t.path == bosun[0]->path + "/Shield/Hit" && t.fields.count("DestructableObject"))
        shieldHealth = std::min(shieldHealth, t.fields.at("DestructableObject")["_health"].get<double>());
    // The gunner is still far off before frame 860: a zombie's target "Pirate" is the bosun.
    for (const Thing* z : Zombies(f))
      if (f < 860 && z->fields.count("Cell") && z->fields.at("Cell")["_cellState"] == "ACTIVE")
        for (const Thing& t : frames[f])
          if (t.path == z->path + "/AttackDrive" && t.fields.at("AttackDrive")["_target"] == "Pirate" &&
              t.fields.at("AttackDrive")["_state"] != "IDLE")
            ++attackedFrames;
  }
  EXPECT_GT(attackedFrames, 0) << "the herd went for the bosun";
  // The kind gives the shield 30 health; the claws it took are counted there.
  EXPECT_LT(shieldHealth, 30) << "the shield took the claws";
  EXPECT_GT(shieldHealth, 0);
}

TEST_F(PirateScenario, BombsArchLandExplodeAndShoveZombies) {
  std::set<std::string> states;
  int pushed = 0;
  for (int f = kFirst; f <= kLast; f += kStep)
    for (const Thing* bomb : With(f, "Bomb")) {
      states.insert(bomb->fields.at("Bomb")["_state"].get<std::string>());
      pushed = std::max(pushed, bomb->fields.at("Bomb")["_pushed"].get<int>());
    }
  EXPECT_TRUE(states.count("MOVING") && states.count("DELAYING") && states.count("EXPLODING"));
  EXPECT_GT(pushed, 0);
}

// The musketeer: the kind draws its look from its gun pirates, each rising as its own zombie look.
static const std::map<std::string, std::string> kGunnerRisesAs = {{"PIRATE_3_GUN", "ZOMBIE_1_4"},
                                                                  {"PIRATE_6_GUN", "ZOMBIE_1_6"}};

TEST_F(PirateScenario, TheGunnerShootsThenTurnsAndRunsFromTheHerdAndIsTakenAtLast) {
  int firstShot = 0, firstRun = 0;
  std::string shape;
  for (int f = kFirst; f <= kLast; f += kStep) {
    if (!firstShot && !With(f, "Bullet").empty()) firstShot = f;
    for (const auto& [gun, look] : kGunnerRisesAs)
      if (shape.empty() && !With(f, "CellAI", gun).empty()) shape = gun;
    const auto gunner = shape.empty() ? std::vector<const Thing*>{} : With(f, "CellAI", shape);
    if (!firstRun && !gunner.empty() && gunner[0]->fields.at("CellAI")["_behaviourState"] == "RUNNING_AWAY") {
      firstRun = f;
      EXPECT_EQ(gunner[0]->fields.at("CellAI")["_behaviour"], "STATIONARY_RUN_AWAY");
    }
  }
  ASSERT_GT(firstShot, 0);
  ASSERT_GT(firstRun, 0);
  EXPECT_LT(firstShot, firstRun);
  // Running, it drifts slower than the world: half a unit a second with the world at one.
  const auto at = [&](int f) { return With(f, "CellAI", shape)[0]->position[0].get<double>(); };
  EXPECT_NEAR(at(firstRun + 50) - at(firstRun), 0.5, 0.05);
  EXPECT_EQ(Zombies(kLast).back()->fields.at("Cell")["_shape"], kGunnerRisesAs.at(shape))
      << "the musketeer " << shape << " rose as its zombie look";
}

TEST_F(PirateScenario, TheEatenChickenDiesAndTheHerdGrows) {
  int eaten = 0;
  for (int f = kFirst; f <= kLast && !eaten; f += kStep)
    for (const Thing* animal : With(f, "AnimalAI"))
      if (animal->fields.at("AnimalAI")["_state"] == "DYING") {
        eaten = f;
        EXPECT_EQ(animal->fields.at("Cell")["_shape"], "CHICKEN");
        EXPECT_EQ(animal->fields.at("Cell")["Eaten"], true);
      }
  ASSERT_GT(eaten, 0);
  EXPECT_EQ(HerdNodes(eaten), HerdNodes(eaten - kStep) + 1);
}

// The sword test scene: the bosun alone meets the herd, his attacks unblocked just before he
// reaches its front, so that his first stroke lands on a living zombie.
class SwordScenario : public ::testing::Test {
 protected:
  static constexpr int kSwordLast = 1000;
  static void SetUpTestSuite() { run.Start("swordtest", kSwordLast); }
  static void TearDownTestSuite() { fs::remove_all(run.dir); }
  void SetUp() override { ASSERT_EQ(run.exitCode, 0) << scenario::ReadFile(run.dir / "log"); }
  static inline SceneRun run;
};

// A zombie alive at one dump and dying at the next, entered by the bosun while he strikes.
TEST_F(SwordScenario, TheBosunsSwordCutsDownAZombie) {
  int cutDown = 0;
  for (int f = kFirst + kStep; f <= kSwordLast; f += kStep) {
    const auto bosun = run.With(f, "CellAI", "PIRATE_5_SWORD");
    const auto before = run.With(f - kStep, "CellAI", "PIRATE_5_SWORD");
    if (bosun.empty() || before.empty()) continue;
    const bool striking = bosun[0]->fields.at("CellAI")["_attacking"].get<bool>() ||
                          before[0]->fields.at("CellAI")["_attacking"].get<bool>();
    std::set<std::string> livingBefore;
    for (const Thing* z : run.Zombies(f - kStep))
      if (z->fields.at("Cell")["_cellState"] == "ACTIVE") livingBefore.insert(z->path);
    for (const Thing* z : run.Zombies(f))
      if (z->fields.at("Cell")["_cellState"] == "DYING" && z->fields.at("Cell")["_enteringCell"] == "Pirate" &&
          livingBefore.count(z->path)) {
        EXPECT_TRUE(striking) << "frame " << f << ": the zombie fell during a stroke";
        ++cutDown;
      }
  }
  EXPECT_GT(cutDown, 0) << "a living zombie fell to the bosun's sword";
}

}  // namespace

// The contact sheet of every pirate look, zombified look, animal and projectile: each animated
// picture plays its animation, and the frame is captured.
TEST(PirateSheetScenario, EveryLookOnTheSheetPlays) {
  const fs::path dir = scenario::TempFolder("sheet");
  const std::string args = "--headless --scene piratesheet --frames 140 --dump 140:" + (dir / "d.json").string() +
                           " --screenshot 140:" + (dir / "sheet.png").string() + " --data-dir " +
                           (dir / "data").string();
  ASSERT_EQ(scenario::RunGame(args, dir / "log"), 0) << scenario::ReadFile(dir / "log");
  EXPECT_EQ(scenario::ReadFile(dir / "log"), "");
  EXPECT_GT(fs::file_size(dir / "sheet.png"), 10000u);
  const json dump = json::parse(scenario::ReadFile(dir / "d.json"));
  int playing = 0;
  for (const auto& o : dump["objects"]) {
    const json animator = scenario::ComponentFields(o, "SpriteAnimator");
    if (animator.is_null()) continue;
    EXPECT_EQ(animator["_state"], "PLAYING") << o["path"];
    ++playing;
  }
  EXPECT_EQ(playing, 9 * 4 + 3 + 9 * 4 - 2 + 7);  // pirates, the three sword attacks, zombie looks, animals, fire
  fs::remove_all(dir);
}
