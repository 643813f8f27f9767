// Runs of the promotion panel's designers' scene: with no service configured the panel
// stays hidden and nothing reaches the network; pointed at a loopback service, the running game
// shows its promotion with all three pictures and slides the front one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/GameRun.h"
#include "tests/support/LoopbackServer.h"

namespace {

using nlohmann::json;
using scenario::ComponentFields;
using scenario::ObjectsByPath;
using scenario::ReadFile;
using scenario::RunGame;
using scenario::TempFolder;

constexpr const char* kPanel = "PromoAnchor/CrossPromoPanel";

// Headless runs take no real time per frame; the network does. Runs that wait for it use a
// window on SDL's dummy video driver instead, paced to real time like a player's.
json RunPromoTest(const std::string& test, const std::string& settings, int frames, bool paced = false) {
  const auto folder = TempFolder(test);
  std::filesystem::create_directories(folder / "data");
  if (!settings.empty()) std::ofstream(folder / "data" / "settings.json") << settings;
  const std::string args = std::string(paced ? "--window" : "--headless") + " --scene promotest --frames " + std::to_string(frames) + " --dump " +
                           std::to_string(frames) + ":" + (folder / "dump.json").string() + " --data-dir " +
                           (folder / "data").string();
  if (paced) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  EXPECT_EQ(RunGame(args, folder / "log.txt"), 0) << ReadFile(folder / "log.txt");
  if (paced) {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
  }
  const std::string log = ReadFile(folder / "log.txt");
  EXPECT_EQ(log.find("Tamberlyn component not found"), std::string::npos) << log;
  return json::parse(ReadFile(folder / "dump.json"), nullptr, false);
}

TEST(PromoTestScene, WithoutAServiceThePanelHides) {
  const json dump = RunPromoTest("idle", "", 60);
  ASSERT_FALSE(dump.is_discarded());
  auto objects = ObjectsByPath(dump);
  const json panel = ComponentFields(objects[kPanel], "CrossPromoUi");
  EXPECT_EQ(panel["_itemApp"], "");
  EXPECT_EQ(panel["_start"], "DONE");
  EXPECT_FALSE(objects[std::string(kPanel) + "/Body"]["activeSelf"].get<bool>());
  EXPECT_FALSE(objects[std::string(kPanel) + "/Loading"]["activeSelf"].get<bool>());
  EXPECT_EQ(ComponentFields(objects["Tamberlyn"], "CrossPromoService")["_loading"], false);
}

TEST(PromoTestScene, ShowsAndSlidesAPromotionFromALoopbackService) {
  LoopbackServer server;
  server.On("/api/StartSession", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"services":[{"id":"crosspromo","url":")" + server.Url("/cp/") + R"(","key":"k"}]})",
                    "application/json");
  });
  const std::string samples = std::string(BT_GENERATED_RESOURCES) + "/PromoSamples/";
  // A long duration: the item is still crossing the panel when the run ends, whenever it arrived.
  server.OnJson("/cp/StartSession", R"({"items":[{"tmAppid":"sample","clickUrl":"https://orvane.example/s",)"
                                    R"("duration":100000,"imageUrl":")" + server.Url("/Back.png") +
                                        R"(","imageEffectUrl":")" + server.Url("/Front.png") +
                                        R"(","imageOverlayUrl":")" + server.Url("/Overlay.png") + R"("}]})");
  server.OnJson("/cp/TrackImpression", "{}");
  for (const char* name : {"Back", "Front", "Overlay"}) {
    const std::string png = ReadFile(samples + name + ".png");
    ASSERT_FALSE(png.empty()) << samples << name;
    server.On(std::string("/") + name + ".png",
              [png](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
  }
  // Two seconds of real time: the answers arrive within milliseconds.
  const json dump = RunPromoTest(
      "served", R"({"strings":{"[tm].accountUrl":")" + server.Url() + R"(","[tm].apiKey":"dev|local"}})", 120, true);
  ASSERT_FALSE(dump.is_discarded());
  auto objects = ObjectsByPath(dump);
  const json panel = ComponentFields(objects[kPanel], "CrossPromoUi");
  EXPECT_EQ(panel["_itemApp"], "sample");
  EXPECT_EQ(panel["_sliding"], true);
  EXPECT_EQ(panel["_transition"], false);
  const std::string body = std::string(kPanel) + "/Body";
  EXPECT_TRUE(objects[body]["activeSelf"].get<bool>());
  EXPECT_FALSE(objects[std::string(kPanel) + "/Loading"]["activeSelf"].get<bool>());
  for (const char* image : {"/Back", "/FrontTrack/Front", "/Overlay", "/AdLabel"})
    EXPECT_TRUE(objects[body + image]["activeSelf"].get<bool>()) << image;
  EXPECT_EQ(ComponentFields(objects[body + "/Curtain"], "SpriteRenderer")["color"][3], 0.0);
  // Under way: right of its start, short of the 212 units it travels in a 300-unit panel.
  const double start = objects[body + "/FrontTrack"]["position"][0].get<double>();
  const double front = objects[body + "/FrontTrack/Front"]["position"][0].get<double>();
  const double panelScale = objects[kPanel]["scale"][0].get<double>();
  EXPECT_GT(front, start);
  EXPECT_LT(front, start + 212 * panelScale);
  EXPECT_FALSE(server.Requests("/cp/TrackImpression").empty());
}

}  // namespace
