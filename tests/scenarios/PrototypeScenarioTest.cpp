// Headless runs of the designers' prototype scene: the herd kills the enemies that drift in and
// grows by their reincarnations; the keys, the tap areas and the debug keys reach the herd.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

#include "tests/support/GameRun.h"

namespace {

using scenario::ReadFile;
using scenario::RunGame;
using scenario::TempFolder;

constexpr double kDt = 0.02;  // seconds per headless frame

struct Seen {
  json position;
  bool active = true;
  std::map<std::string, json> fields;
  std::map<std::string, bool> enabled;
};

std::map<std::string, Seen> ReadDump(const fs::path& file) {
  std::map<std::string, Seen> out;
  const json dump = json::parse(ReadFile(file), nullptr, false);
  if (dump.is_discarded()) return out;
  for (const auto& o : dump["objects"]) {
    Seen& seen = out[o["path"].get<std::string>()];
    seen.position = o["position"];
    seen.active = o["active"].get<bool>();
    for (const auto& c : o["components"]) {
      seen.fields[c["type"].get<std::string>()] = c["fields"];
      seen.enabled[c["type"].get<std::string>()] = c["enabled"].get<bool>();
    }
  }
  return out;
}

// Lines of the log other than the text table's row counts, which its component writes.
std::string UnexpectedLines(const std::string& log) {
  std::istringstream in(log);
  std::string line, out;
  while (std::getline(in, line))
    if (line != "strings: 107" && line != "size: 107" && line != "font: 107") out += line + "\n";
  return out;
}

// Runs the scene with a script and dumps at the given frames.
std::map<int, std::map<std::string, Seen>> RunScene(const fs::path& dir, const std::string& script,
                                                    const std::set<int>& frames) {
  std::ofstream(dir / "script.txt") << script;
  std::string args = "--headless --scene prototype --seed 7 --frames " + std::to_string(*frames.rbegin()) +
                     " --script " + (dir / "script.txt").string() + " --data-dir " + (dir / "data").string();
  for (int frame : frames)
    args += " --dump " + std::to_string(frame) + ":" + (dir / (std::to_string(frame) + ".json")).string();
  std::map<int, std::map<std::string, Seen>> at;
  EXPECT_EQ(RunGame(args, dir / "log"), 0) << ReadFile(dir / "log");
  EXPECT_EQ(UnexpectedLines(ReadFile(dir / "log")), "") << "a clean run logs nothing else";
  for (int frame : frames) at[frame] = ReadDump(dir / (std::to_string(frame) + ".json"));
  return at;
}

}  // namespace

TEST(PrototypeScenario, HerdKillsAndRecruitsAtLeastFiveEnemies) {
  const fs::path dir = TempFolder("recruit");
  auto at = RunScene(dir, "# no input: the enemies drift into the herd\n", {3000});
  auto& end = at[3000];
  ASSERT_TRUE(end.count("Player"));
  const json& herd = end["Player"].fields["Herd"];
  const json& player = end["Player"].fields["Player"];
  EXPECT_EQ(herd["_state"], "READY");
  EXPECT_EQ(player["_state"], "IDLE");
  // Every zombie after the leader rose from a victim.
  const int recruited = herd["_nodeNumber"].get<int>() - 1;
  EXPECT_GE(recruited, 5);
  EXPECT_GE(player["_cells"].size(), 6u);
  // Recruits carry their victims' reincarnated shapes.
  std::set<std::string> shapes;
  for (const auto& path : player["_cells"]) {
    const Seen& zombie = end[path.get<std::string>()];
    shapes.insert(zombie.fields.at("Cell")["_shape"].get<std::string>());
    EXPECT_EQ(zombie.fields.at("Cell")["Group"], 1);
  }
  // Pirates rise as one of the nine zombie looks, eaten animals as the plain one.
  for (const std::string& shape : shapes) EXPECT_EQ(shape.rfind("ZOMBIE_1_", 0), 0u) << shape;
  EXPECT_GT(shapes.size(), 1u);
  EXPECT_EQ(end["Controls"].fields["PrototypeControls"]["_state"], "PLAYING");

  // What a player meets: sound and the looping music, and each character, alive or dead, drawn
  // by one sprite.
  ASSERT_TRUE(end.count("SoundManager") && end.count("Music"));
  EXPECT_TRUE(end["SoundManager"].fields.count("SoundManager"));
  EXPECT_EQ(end["Music"].fields["AudioSource"]["loop"], true);
  EXPECT_EQ(end["Music"].fields["AudioSource"]["playOnStart"], true);
  int characters = 0;
  for (const auto& [path, seen] : end) {
    if (!seen.fields.count("Cell")) continue;
    ++characters;
    int drawn = 0;
    for (const auto& [child, part] : end) {
      const bool direct = child.rfind(path + "/", 0) == 0 && child.find('/', path.size() + 1) == std::string::npos;
      if (direct && part.active && part.enabled.count("SpriteRenderer") && part.enabled.at("SpriteRenderer")) ++drawn;
    }
    // A newly risen zombie blinks while it is invincible: then it may be hidden for a moment.
    if (seen.fields.at("Cell").value("_invincible", false))
      EXPECT_LE(drawn, 1) << path << " is drawn by " << drawn << " sprites";
    else
      EXPECT_EQ(drawn, 1) << path << " is drawn by " << drawn << " sprites";
  }
  EXPECT_GT(characters, 6);
  fs::remove_all(dir);
}

TEST(PrototypeScenario, KeysAndTapAreasSteerTheLeaderAndDebugKeysReachTheHerd) {
  const fs::path dir = TempFolder("controls");
  // Frames 200-260: upper tap area; 300-360: Down key; 400-460: lower tap area; 500-560: Up key.
  const std::string script =
      "200 pointer_down 0.5 0.8\n260 pointer_up 0.5 0.8\n"
      "300 key_down Down\n360 key_up Down\n"
      "400 pointer_down 0.3 0.2\n460 pointer_up 0.3 0.2\n"
      "500 key_down Up\n560 key_up Up\n"
      "600 key_press Z\n610 key_press X\n620 key_press F\n630 key_press B\n";
  auto at = RunScene(dir, script, {190, 210, 240, 310, 340, 410, 440, 510, 540, 599, 605, 615, 625, 635});
  const auto leaderY = [&](int frame) { return at[frame]["Player/Zombie0"].position[1].get<double>(); };
  const auto leaderField = [&](int frame, const char* type, const char* field) {
    return at[frame]["Player/Zombie0"].fields[type][field];
  };
  EXPECT_EQ(at[190]["Controls"].fields["PrototypeControls"]["_state"], "PLAYING");
  const double speed = leaderField(190, "Cell", "_riseSpeed").get<double>();
  ASSERT_GT(speed, 0);
  EXPECT_NEAR(leaderY(240) - leaderY(210), 30 * kDt * speed, 1e-4);   // upper half: up
  EXPECT_NEAR(leaderY(340) - leaderY(310), -30 * kDt * speed, 1e-4);  // Down key
  EXPECT_NEAR(leaderY(440) - leaderY(410), -30 * kDt * speed, 1e-4);  // lower half: down
  EXPECT_NEAR(leaderY(540) - leaderY(510), 30 * kDt * speed, 1e-4);   // Up key
  EXPECT_EQ(at[599]["Player/Zombie0"].fields["Cell"]["_verticalState"], "FREE_FALLING");

  const int created = at[599]["Player"].fields["Herd"]["_nodeNumber"].get<int>();
  EXPECT_EQ(at[605]["Player"].fields["Herd"]["_nodeNumber"], created + 1);  // Z: one more zombie
  EXPECT_EQ(leaderField(615, "Cell", "_mass"), 200);                        // X: berserker
  EXPECT_EQ(leaderField(615, "Cell", "Health"), 200);
  EXPECT_EQ(leaderField(625, "Flammable", "_state"), "ON_FIRE");  // F: the leader burns
  EXPECT_EQ(at[625]["Player"].fields["Herd"]["Formation"], "PYRAMID");
  EXPECT_EQ(at[635]["Player"].fields["Herd"]["Formation"], "SINGLE_FILE_MERGED");  // B: boost
  EXPECT_EQ(at[635]["Controls"].fields["PrototypeControls"]["_boost"], true);
  fs::remove_all(dir);
}

TEST(PrototypeScenario, GamepadStickAndDpadSteerTheLeader) {
  const fs::path dir = TempFolder("gamepad");
  // Frames 200-260: left stick up; 300-360: d-pad down; 400-460: stick only a little down.
  const std::string script =
      "200 pad_axis lefty 0.9\n260 pad_axis lefty 0\n"
      "300 pad_down DpadDown\n360 pad_up DpadDown\n"
      "400 pad_axis lefty -0.3\n460 pad_axis lefty 0\n";
  auto at = RunScene(dir, script, {190, 210, 240, 310, 340, 410, 440});
  const auto leaderY = [&](int frame) { return at[frame]["Player/Zombie0"].position[1].get<double>(); };
  const double speed = at[190]["Player/Zombie0"].fields["Cell"]["_riseSpeed"].get<double>();
  ASSERT_GT(speed, 0);
  EXPECT_NEAR(leaderY(240) - leaderY(210), 30 * kDt * speed, 1e-4);   // stick up
  EXPECT_NEAR(leaderY(340) - leaderY(310), -30 * kDt * speed, 1e-4);  // d-pad down
  EXPECT_EQ(at[440]["Player/Zombie0"].fields["Cell"]["_verticalState"], "FREE_FALLING");  // below half way
  fs::remove_all(dir);
}
