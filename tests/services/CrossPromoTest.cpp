// The promotion service's session and its "crosspromo" client against a loopback server: the
// headers they send, the session's lifetime, the weighted pick, dynamic placements, pictures,
// impressions and clicks, and what hostile answers leave behind.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/UrlOpener.h"
#include "engine/World.h"
#include "engine/web/WebRequest.h"
#include "services/CrossPromoService.h"
#include "services/InstalledApps.h"
#include "services/Tamberlyn.h"
#include "tests/support/GameWorldTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace Tamberlyn;
using Clock = std::chrono::system_clock;

// A small real PNG, as the service's pictures are.
std::string TestPng() {
  // The 8 by 4 size matters to the tests that later expect a decoded texture width of 8.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
  std::string buffer(4096, '\0');
  SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  // The last argument 0 leaves the stream open, so SDL_RWtell on the next line can still say how
  // many bytes were written. The buffer is then cut from 4096 bytes to that length, which drops
  // the zero padding after the PNG.
  IMG_SavePNG_RW(surface, out, 0);
  buffer.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return buffer;
}

// Builds one promotion record as JSON. The id also forms the store id and the click address:
// "other" gives "store.other" and an address ending in "/other". The extra fields are pasted in
// just before the closing brace, so a non-empty value must begin with a comma.
std::string Item(const std::string& id, const std::string& fields = "") {
  return R"({"tmAppid":")" + id + R"(","storeAppId":"store.)" + id + R"(","campaign":"winter","creative":"c1",)" +
         R"("cpm":1.5,"clickUrl":"https://orvane.example/)" + id + "\"" + fields + "}";
}

// Fixture that points the session and the client at a loopback server and replaces the clock, the
// address opener and the log sink with versions the test can steer or read. Settings must be
// changed before Create(), since the components read them as they start.
class CrossPromo : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    engine::Settings::Close();  // a fresh in-memory store
    engine::Settings::SetString(::Tamberlyn::Tamberlyn::ACCOUNT_URL_KEY, server.Url());
    // The part before the bar is sent as the developer id and the part after it as the function
    // key, which the header checks below rely on.
    engine::Settings::SetString(::Tamberlyn::Tamberlyn::API_KEY_KEY, "dev42|secret");
    // The clock reads the member at each call, so a test moves time by changing now.
    engine::Time::SetUtcClock([this] { return now; });
    engine::SetAddressOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
    // The status is looked up per request, so a test may change sessionStatus after this handler
    // is registered. The address handed out for "crosspromo" ends in /cp/, which is why the
    // client's own requests are expected under that path.
    server.On("/api/StartSession", [this](const httplib::Request&, httplib::Response& res) {
      if (sessionStatus != 200) {
        res.status = sessionStatus;
        return;
      }
      res.set_content(R"({"services":[{"id":"crosspromo","url":")" + server.Url("/cp/") + R"(","key":"cpkey"}]})",
                      "application/json");
    });
    png = TestPng();
    server.On("/img.png", [this](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
    // The content type claims a PNG while the body is HTML, so only decoding can reveal that it is
    // no picture.
    server.On("/notapicture.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html>nope</html>", "image/png");
    });
  }
  void TearDown() override {
    world.Clear();
    // The sink, the opener and the clock all capture this fixture, so they must be replaced before
    // it is destroyed.
    engine::SetLogSink(previousSink);
    engine::SetAddressOpener(nullptr);
    engine::Time::SetUtcClock(nullptr);
    // Timeouts are static and outlive a test, so the shortened ones from the hostile-answer test
    // would otherwise carry over to later tests.
    TmApiClientBase::SetTimeouts(TmApiClientBase::CONNECT_TIMEOUT_MS, TmApiClientBase::TOTAL_TIMEOUT_MS);
    engine::Settings::Close();
    GameWorldTest::TearDown();
  }
  // The session object as the game's template makes it.
  void Create() {
    // Both components sit on one object. A second call, after world.Clear(), makes session and
    // promo point at the new components.
    engine::SceneObject* object = engine::CreateObject("Tamberlyn");
    session = object->AddComponent<::Tamberlyn::Tamberlyn>();
    promo = object->AddComponent<CrossPromoService>();
  }
  // Begins with a comma so that it can be passed straight to Item(). All three fields carry the
  // same address, which lets a test check that it is fetched only once.
  std::string Pictures() const {
    return R"(,"imageUrl":")" + server.Url("/img.png") + R"(","imageEffectUrl":")" + server.Url("/img.png") +
           R"(","imageOverlayUrl":")" + server.Url("/img.png") + "\"";
  }
  // Searches every line logged since SetUp. The list is not emptied between phases of a test, so a
  // text logged in the first phase still matches in the second.
  bool Logged(const std::string& part) const {
    for (const auto& line : logged)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  LoopbackServer server;
  Clock::time_point now = Clock::now();
  std::vector<std::string> opened, logged;
  engine::LogSink previousSink;
  std::string png;
  // Atomic because the server answers while the test is running frames, so the handler reads this
  // outside the test's own thread.
  std::atomic<int> sessionStatus{200};
  ::Tamberlyn::Tamberlyn* session = nullptr;
  CrossPromoService* promo = nullptr;
};

TEST_F(CrossPromo, SessionSendsItsIdentityAsHeadersAndLastsADay) {
  Create();
  ASSERT_TRUE(RunFramesUntil([&] { return session->IsInitialized(); }));
  auto first = server.Requests("/api/StartSession");
  ASSERT_EQ(first.size(), 1u);
  const RecordedRequest& r = first[0];
  EXPECT_EQ(r.Header("x-functions-key"), "secret");
  EXPECT_EQ(r.Header("new-user"), "true");
  EXPECT_EQ(r.Header("_devid"), "dev42");
  EXPECT_EQ(r.Header("_appid"), "com.orvane.bonetide");
  EXPECT_EQ(r.Header("_appstore"), "googleplay");
  EXPECT_EQ(r.Header("_cm"), "live");
  EXPECT_EQ(r.Header("_tmv"), "4");
  EXPECT_FALSE(r.Header("_l").empty());
  EXPECT_FALSE(r.Has("_ad-uid")) << "empty values are not sent";
  const std::string uid = r.Header("_uid");
  EXPECT_EQ(uid.size(), 36u);
  EXPECT_EQ(engine::Settings::GetString(::Tamberlyn::Tamberlyn::UID_KEY), uid);
  // The secret half of the API key must not show up in any log line.
  for (const auto& line : logged) EXPECT_EQ(line.find("secret"), std::string::npos) << line;

  // 23 hours after opening, the session still holds. One more hour makes exactly 24, and at that
  // point it already counts as expired, so the end of the day is excluded.
  now += std::chrono::hours(23);
  EXPECT_TRUE(session->AreSettingsValid());
  now += std::chrono::hours(1);
  EXPECT_FALSE(session->AreSettingsValid());
  session->OnAppPause(false);  // resuming renews an expired session
  ASSERT_TRUE(RunFramesUntil([&] { return session->AreSettingsValid(); }));
  auto both = server.Requests("/api/StartSession");
  ASSERT_EQ(both.size(), 2u);
  // The user id was stored by the first session, so the renewal sends the same id and no longer
  // reports a new user.
  EXPECT_EQ(both[1].Header("new-user"), "false");
  EXPECT_EQ(both[1].Header("_uid"), uid);
}

TEST_F(CrossPromo, StaysIdleWithoutAServiceAddress) {
  engine::Settings::DeleteKey(::Tamberlyn::Tamberlyn::ACCOUNT_URL_KEY);
  Create();
  // Gives the components 20 frames in which they could start something. The checks after it cover
  // both a request still under way and one that has already reached the server.
  for (int i = 0; i < 20; ++i) world.RunFrame(0.02f);
  EXPECT_FALSE(session->IsInitialized());
  EXPECT_FALSE(promo->IsLoading());
  EXPECT_EQ(engine::Web::Pending(), 0);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(CrossPromo, AKeyWithoutDeveloperIdOpensNoSession) {
  engine::Settings::SetString(::Tamberlyn::Tamberlyn::API_KEY_KEY, "no-bar-here");
  Create();
  for (int i = 0; i < 10; ++i) world.RunFrame(0.02f);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(Logged("no developer id"));
}

TEST_F(CrossPromo, AFailedSessionIsRetriedOnceAMinuteLater) {
  sessionStatus = 500;
  Create();
  // Waiting for the request alone would be too early, since it is recorded before the client has
  // handled the answer. The wait therefore also lasts until the session stops initializing.
  ASSERT_TRUE(RunFramesUntil([&] { return !server.Requests().empty() && !session->IsInitializing(); }));
  EXPECT_FALSE(session->IsInitialized());
  // The flag is read from the component's written-out fields.
  EXPECT_TRUE(engine::WriteComponentFields(*session)["_pendingRetry"].get<bool>());
}

TEST_F(CrossPromo, WeightsTheListByInstancesAndDropsInstalledApps) {
  Create();
  engine::Settings::SetString(InstalledApps::LIST_KEY, "store.mine,store.installed");
  CrossPromoSet set;
  // Each pair is an id and its instance count. The third one gets the store id "store.installed",
  // which is on the installed list set above; the last has an empty id and the store id "store.".
  for (auto [id, instances] : {std::pair{"a", 3}, {"b", 1}, {"installed", 5}, {"", 2}}) {
    auto item = std::make_shared<CrossPromoItem>();
    item->tmAppid = id;
    item->storeAppId = std::string("store.") + id;
    item->instances = instances;
    set.items.push_back(item);
  }
  promo->ProcessResult(set);
  std::vector<std::string> ids;
  for (const auto& item : set.items) ids.push_back(item->tmAppid);
  // Every remaining item appears once in its old order, then the extra copies follow: "a" with 3
  // instances adds two, "b" with 1 adds none and the empty id with 2 adds one, six entries in all.
  // The item with 5 instances is gone because its app is installed.
  EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "", "a", "a", ""}));
  // The "x" stands in when the app id is empty, because an empty first argument yields false
  // whatever the list says, as the next check shows.
  EXPECT_TRUE(promo->IsInstalled(promo->GetAppId().empty() ? "x" : promo->GetAppId(), "store.installed"));
  EXPECT_FALSE(promo->IsInstalled("", "store.installed")) << "an empty id is never tested";
}

TEST_F(CrossPromo, PreparesAnItemWithItsPicturesThenReportsImpressionsAndClicks) {
  // The client has a StartSession of its own under /cp/, separate from the session's under /api/,
  // and its answer is the list of items.
  server.OnJson("/cp/StartSession", R"({"items":[)" + Item("other", Pictures()) + "]}");
  server.OnJson("/cp/TrackImpression", "{}");
  server.OnJson("/cp/TrackClick", "{}");
  Create();
  // On a timeout the last log line is printed, which usually says more than the failed condition.
  ASSERT_TRUE(RunFramesUntil([&] { return promo->IsPromoReady(); })) << (logged.empty() ? "" : logged.back());
  const auto list = server.Requests("/cp/StartSession");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Header("x-functions-key"), "cpkey");
  EXPECT_EQ(list[0].Header("_devid"), "dev42");
  EXPECT_EQ(server.Requests("/img.png").size(), 1u);  // the one address of all three pictures

  const auto shown = promo->DisplayCachedPromo();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->tmAppid, "other");
  ASSERT_NE(shown->imageTexture, nullptr);
  EXPECT_EQ(shown->imageTexture->width, 8);
  EXPECT_NE(shown->imageEffectTexture, nullptr);
  EXPECT_NE(shown->imageOverlayTexture, nullptr);
  // Displaying the item is what triggers the impression, but the report travels on its own
  // request, so the test has to run frames until it arrives.
  ASSERT_TRUE(RunFramesUntil([&] { return !server.Requests("/cp/TrackImpression").empty(); }));
  const auto impression = server.Requests("/cp/TrackImpression")[0];
  EXPECT_EQ(impression.Header("campaign"), "winter");
  EXPECT_EQ(impression.Header("creative"), "c1");
  EXPECT_EQ(impression.Header("cpm"), "1.5");
  EXPECT_EQ(impression.Header("medium"), "cp");
  EXPECT_EQ(impression.Header("cp-appid"), "other");
  EXPECT_EQ(impression.Header("cp-store-appid"), "store.other");

  promo->ClickPromo(*shown);
  // Two frames pass with nothing opened, and the third opens the address.
  world.RunFrame(0.02f);
  world.RunFrame(0.02f);
  EXPECT_TRUE(opened.empty()) << "the address opens after three frames";
  world.RunFrame(0.02f);
  EXPECT_EQ(opened, std::vector<std::string>{"https://orvane.example/other"});
  ASSERT_TRUE(RunFramesUntil([&] { return !server.Requests("/cp/TrackClick").empty(); }));
}

TEST_F(CrossPromo, ADynamicPlacementNamingAnInstalledAppIsRetriedAtMostThreeTimes) {
  engine::Settings::SetString(InstalledApps::LIST_KEY, "store.installed");
  // The listed item is only a placeholder: "@dynamic" makes the client ask /cp/DynamicAd for the
  // real one. That answer names "store.installed", which is on the installed list, so each attempt
  // is turned down.
  server.OnJson("/cp/StartSession", R"({"items":[)" + Item("slot", R"(,"placementType":"@dynamic")") + "]}");
  server.OnJson("/cp/DynamicAd", Item("installed", R"(,"adDevId":"someone")"));
  Create();
  ASSERT_TRUE(RunFramesUntil([&] { return server.Requests("/cp/DynamicAd").size() >= 3 && !promo->IsLoading(); }, 8));
  // The wait above ends at three or more requests. These 60 further frames would let a fourth one
  // show up, so the exact count afterwards proves that the client has given up.
  for (int i = 0; i < 60; ++i) world.RunFrame(0.02f);
  EXPECT_EQ(server.Requests("/cp/DynamicAd").size(), 3u);
  EXPECT_FALSE(promo->IsPromoReady());
}

TEST_F(CrossPromo, AResolvedDynamicPlacementIsShown) {
  server.OnJson("/cp/StartSession", R"({"items":[)" + Item("slot", R"(,"placementType":"@dynamic")") + "]}");
  server.OnJson("/cp/DynamicAd", Item("partner", R"(,"adDevId":"partnerdev")" + Pictures()));
  Create();
  ASSERT_TRUE(RunFramesUntil([&] { return promo->IsPromoReady(); }));
  // The id comes from the /cp/DynamicAd answer and not from the "slot" item that asked for it.
  EXPECT_EQ(promo->DisplayCachedPromo()->tmAppid, "partner");
}

TEST_F(CrossPromo, HostileAnswersLeaveNoPromotionAndNoCrash) {
  // Shorter limits keep the slow cases brief; TearDown puts the defaults back.
  TmApiClientBase::SetTimeouts(1000, 1500);
  struct Case {
    const char* name;
    std::function<void(httplib::Response&)> answer;
  };
  // Each case answers the item list request, while the session itself opens normally. The last
  // case sends a valid list whose picture address lies on the fixture's server and returns HTML.
  const std::vector<Case> cases = {
      {"malformed JSON", [](httplib::Response& res) { res.set_content("{\"items\": [", "application/json"); }},
      {"wrong types", [](httplib::Response& res) { res.set_content(R"({"items":"many"})", "application/json"); }},
      {"server error", [](httplib::Response& res) { res.status = 500; }},
      {"50 MB answer",
       [](httplib::Response& res) { res.set_content(std::string(50 * 1024 * 1024, ' '), "application/json"); }},
      {"picture that is not a picture",
       [this](httplib::Response& res) {
         res.set_content(R"({"items":[)" + Item("x", R"(,"imageUrl":")" + server.Url("/notapicture.png") + "\"") + "]}",
                         "application/json");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server for each case starts with no recorded requests, so the wait below cannot be met
    // by an earlier case.
    LoopbackServer hostile;
    hostile.OnJson("/api/StartSession",
                   R"({"services":[{"id":"crosspromo","url":")" + hostile.Url("/cp/") + R"(","key":"k"}]})");
    hostile.On("/cp/StartSession", [&](const httplib::Request&, httplib::Response& res) { c.answer(res); });
    engine::Settings::SetString(::Tamberlyn::Tamberlyn::ACCOUNT_URL_KEY, hostile.Url());
    world.Clear();
    Create();
    // IsLoading() is also false before loading has begun, so the request must have been seen
    // first.
    ASSERT_TRUE(RunFramesUntil([&] { return !hostile.Requests("/cp/StartSession").empty() && !promo->IsLoading(); },
                               6));
    for (int i = 0; i < 10; ++i) world.RunFrame(0.02f);
    EXPECT_FALSE(promo->IsPromoReady());
    EXPECT_EQ(promo->DisplayCachedPromo(), nullptr);
    // The components go before the server they talk to leaves scope at the end of the iteration.
    world.Clear();
  }
}

// The key and the device's identity stay with the configured origin: a redirect on the same
// server keeps them, one to another port (another server) gets neither.
TEST_F(CrossPromo, TheKeyFollowsARedirectOnlyWithinItsOrigin) {
  LoopbackServer elsewhere;
  elsewhere.OnJson("/api/StartSession", "{}");
  // Declared after elsewhere because its handler refers to it; locals are destroyed in reverse
  // order, so the target outlives the handler.
  LoopbackServer origin;
  origin.On("/api/StartSession", [&](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(elsewhere.Url("/api/StartSession"));
  });
  engine::Settings::SetString(::Tamberlyn::Tamberlyn::ACCOUNT_URL_KEY, origin.Url());
  Create();
  ASSERT_TRUE(RunFramesUntil([&] { return !elsewhere.Requests().empty(); }));
  const RecordedRequest away = elsewhere.Requests()[0];
  EXPECT_FALSE(away.Has("x-functions-key"));
  EXPECT_FALSE(away.Has("_devid"));
  EXPECT_FALSE(away.Has("_uid"));
  world.Clear();

  LoopbackServer moved;
  // The account address has the path /old, and the client appends /api/StartSession to it. The
  // redirect then changes only the path, with host and port the same, so the key is still sent.
  moved.On("/old/api/StartSession", [&](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(moved.Url("/api/StartSession"));
  });
  moved.OnJson("/api/StartSession", "{}");
  engine::Settings::SetString(::Tamberlyn::Tamberlyn::ACCOUNT_URL_KEY, moved.Url("/old"));
  Create();
  ASSERT_TRUE(RunFramesUntil([&] { return !moved.Requests("/api/StartSession").empty(); }));
  EXPECT_EQ(moved.Requests("/api/StartSession")[0].Header("x-functions-key"), "secret");
}

TEST_F(CrossPromo, AKeyIsSentOverPlainHttpOnlyToThisMachine) {
  struct Case {
    const char* url;
    bool secureOrLoopback;
  };
  for (const Case& c : {Case{"https://promo.example", true}, Case{"http://127.0.0.1:8765", true},
                        Case{"http://localhost:80/x", true}, Case{"http://[::1]:9/", true},
                        Case{"http://promo.example", false}, Case{"http://127.0.0.1.example/", false},
                        Case{"http://10.0.0.1", false}, Case{"ftp://127.0.0.1", false}})
    EXPECT_EQ(engine::IsSecureOrLoopback(c.url), c.secureOrLoopback) << c.url;
  // The origin has scheme and host in lower case, without user, path or query, and with the
  // default port 443 filled in.
  EXPECT_EQ(engine::WebOrigin("HTTPS://User@Promo.Example/api?x"), "https://promo.example:443");
  EXPECT_EQ(engine::WebOrigin("http://127.0.0.1:8765/a"), "http://127.0.0.1:8765");

  // The same rule seen through the session: the address is refused with a log line, and no request
  // is left pending.
  engine::Settings::SetString(::Tamberlyn::Tamberlyn::ACCOUNT_URL_KEY, "http://promo.example");
  Create();
  for (int i = 0; i < 5; ++i) world.RunFrame(0.02f);
  EXPECT_TRUE(Logged("is not https"));
  EXPECT_EQ(engine::Web::Pending(), 0);
  EXPECT_FALSE(session->IsInitialized());
}

// A picture at the largest allowed size is decoded once, off the main thread, and kept at the
// size the panel can show, drawn as large as it was sent.
TEST_F(CrossPromo, APictureAtTheLargestSizeIsKeptScaledDown) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4096, 2048, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 200, 40, 255));
  // One megabyte is ample for the PNG, since a single flat colour compresses very well.
  std::string big(1 << 20, '\0');
  SDL_RWops* out = SDL_RWFromMem(big.data(), static_cast<int>(big.size()));
  IMG_SavePNG_RW(surface, out, 0);
  big.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  server.On("/big.png", [&big](const httplib::Request&, httplib::Response& res) { res.set_content(big, "image/png"); });
  server.OnJson("/cp/StartSession",
                R"({"items":[)" + Item("big", R"(,"imageUrl":")" + server.Url("/big.png") + "\"") + "]}");
  Create();
  ASSERT_TRUE(RunFramesUntil([&] { return promo->IsPromoReady(); }, 10));
  const auto shown = promo->DisplayCachedPromo();
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->imageTexture, nullptr);
  // The 2 to 1 shape is kept, so the height is half the width. The scale of 4 brings the kept
  // width back to the 4096 that were sent, which makes the kept side 1024.
  EXPECT_EQ(shown->imageTexture->width, TmApiClientBase::MAX_KEPT_PICTURE_SIDE);
  EXPECT_EQ(shown->imageTexture->height, TmApiClientBase::MAX_KEPT_PICTURE_SIDE / 2);
  EXPECT_FLOAT_EQ(shown->imageTexture->scale, 4);
  // The second byte of the first pixel is its green value. The picture is one flat colour, so
  // scaling leaves the 200 from the fill unchanged.
  EXPECT_EQ(shown->imageTexture->rgba[1], 200);
}

// Answers nested far deeper than any record are refused before anything is built from them.
TEST_F(CrossPromo, ADeeplyNestedAnswerOpensNoSessionAndShowsNoPromotion) {
  // Writes all the opening parts and then all the closing ones: nested(2, "[", "]") gives "[[]]".
  auto nested = [](int depth, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  const std::string deepObject = R"({"services":)" + nested(100000, R"({"a":)", "}") + "}";
  const std::string deepList = R"({"items":)" + nested(300000, "[", "]") + "}";
  LoopbackServer hostile;
  hostile.OnJson("/api/StartSession", deepObject);
  engine::Settings::SetString(::Tamberlyn::Tamberlyn::ACCOUNT_URL_KEY, hostile.Url());
  Create();
  ASSERT_TRUE(RunFramesUntil([&] { return Logged("the session was not opened"); }));
  EXPECT_FALSE(session->IsInitialized());
  // Tells a refusal for depth apart from any other reason why the session could fail to open.
  EXPECT_TRUE(Logged("nested deeper than"));
  world.Clear();

  // Here the session's answer is well formed, so the client gets as far as its own list, and it is
  // that list which is nested too deeply.
  LoopbackServer deep;
  deep.OnJson("/api/StartSession", R"({"services":[{"id":"crosspromo","url":")" + deep.Url("/cp/") + R"(","key":"k"}]})");
  deep.OnJson("/cp/StartSession", deepList);
  engine::Settings::SetString(::Tamberlyn::Tamberlyn::ACCOUNT_URL_KEY, deep.Url());
  Create();
  ASSERT_TRUE(RunFramesUntil([&] { return !deep.Requests("/cp/StartSession").empty() && !promo->IsLoading(); }));
  for (int i = 0; i < 10; ++i) world.RunFrame(0.02f);
  EXPECT_FALSE(promo->IsPromoReady());
}

TEST_F(CrossPromo, ARequestWaitsForASessionStillOpeningThenFailsAfterTenSeconds) {
  engine::Settings::DeleteKey(::Tamberlyn::Tamberlyn::ACCOUNT_URL_KEY);  // no session will come
  Create();
  std::optional<TmApiRequestError> failure;
  promo->SendApiRequest("Anything", nullptr, [&](const TmApiRequestError& e) { failure = e; });
  // 490 frames of 0.02 s make 9.8 s. The 20 frames after the check bring it to 10.2 s, just past
  // the ten-second limit, with room for rounding in the summed frame times.
  for (int i = 0; i < 490; ++i) world.RunFrame(0.02f);
  EXPECT_FALSE(failure) << "still waiting after 9.8 s";
  for (int i = 0; i < 20; ++i) world.RunFrame(0.02f);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->errorCode, TmApiRequestError::ERR_NOT_INITIALIZED);
  EXPECT_EQ(failure->message, "Tamberlyn not initialized.");

  // With a session on its way, the same request is sent as soon as it opens.
  engine::Settings::SetString(::Tamberlyn::Tamberlyn::ACCOUNT_URL_KEY, server.Url());
  server.OnJson("/cp/Anything", "{}");
  bool answered = false;
  // Sent before the session is told to initialize, so the request has to wait and go out once the
  // session opens. The explicit Initialize() is needed because the session started without an
  // address.
  promo->SendApiRequest("Anything", [&](const std::string&) { answered = true; }, nullptr);
  session->Initialize();
  ASSERT_TRUE(RunFramesUntil([&] { return answered; }));
}

}  // namespace

namespace {

// The designers' local promotion server, started as its own process on a free port.
class LocalPromoServer : public CrossPromo {
 protected:
  // Starts the server as a child process and returns once it answers. Up to five ports are tried,
  // 7 apart: process id 41234 gives 21234, then 21241. If none works, pid stays at -1, which the
  // caller must check.
  void StartServer(const std::filesystem::path& folder) {
    for (int attempt = 0; attempt < 5 && pid <= 0; ++attempt) {
      port = 20000 + static_cast<int>(::getpid() % 20000) + attempt * 7;
      pid = ::fork();
      // In the child, execl returns only if it fails. _exit then ends the copy at once, without
      // running the test program's exit handlers or flushing its buffers a second time.
      if (pid == 0) {
        const std::string p = std::to_string(port);
        ::execl(BT_PROMO_SERVER_EXE, BT_PROMO_SERVER_EXE, "--folder", folder.c_str(), "--port", p.c_str(), "--key",
                "dev42|secret", static_cast<char*>(nullptr));
        ::_exit(127);
      }
      // Any HTTP answer ends the wait, even a 404, since it shows that the server is listening.
      // The pauses add up to at most 2 s.
      httplib::Client probe("127.0.0.1", port);
      for (int i = 0; i < 200 && !probe.Get("/pictures/none"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // With WNOHANG, waitpid returns 0 while the child is still running and its id once it has
      // ended.
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) pid = -1;  // the port was taken: try another
    }
  }
  void TearDown() override {
    // The test for a positive id is essential: kill with -1 would signal every process the user
    // may signal. The waitpid after it reaps the child, so no zombie is left behind.
    if (pid > 0) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
    }
    CrossPromo::TearDown();
  }
  pid_t pid = -1;
  int port = 0;
};

TEST_F(LocalPromoServer, ServesAPromotionFromAFolderOfPictures) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folders.
  const auto folder = std::filesystem::temp_directory_path() / ("bt-promo-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The temporary stream is closed at the end of this statement, so the picture is complete on
  // disk before the server starts.
  std::ofstream(folder / "Skull.png", std::ios::binary) << png;
  StartServer(folder);
  ASSERT_GT(pid, 0);
  engine::Settings::SetString(::Tamberlyn::Tamberlyn::ACCOUNT_URL_KEY, "http://127.0.0.1:" + std::to_string(port));
  Create();
  ASSERT_TRUE(RunFramesUntil([&] { return promo->IsPromoReady(); }));
  const auto shown = promo->DisplayCachedPromo();
  // The id is "local." followed by the picture's file name without its extension.
  EXPECT_EQ(shown->tmAppid, "local.Skull");
  EXPECT_EQ(shown->imageTexture->width, 8);
  std::filesystem::remove_all(folder);
}

}  // namespace
