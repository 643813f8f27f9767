// The promotion panel against a real client and a loopback service: start and loading states,
// the curtain's fades, the front picture's slide at any panel width, the rotation after each
// item's duration, pictures that are missing, clicks through the panel's button, and a scene
// without the client or without a configured service.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/UrlOpener.h"
#include "engine/World.h"
#include "engine/volumes/BoxVolume.h"
#include "services/CrossPromoService.h"
#include "services/CrossPromoUi.h"
#include "services/Tamberlyn.h"
#include "tests/support/GameWorldTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace Tamberlyn;

// Makes a one-coloured picture of the given size. The sizes differ between front and back so that
// a test can tell by the pixels which picture a renderer holds.
std::string Png(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 90, 200, 255));
  // 65536 bytes is the most the picture may take. The unused rest is cut off below by the stream's
  // position.
  std::string buffer(1 << 16, '\0');
  SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  IMG_SavePNG_RW(surface, out, 0);
  buffer.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return buffer;
}

// Which of the item's three pictures the service lists.
struct Pictures {
  // A false flag leaves the picture's address out of the item altogether, so {false, false, true}
  // lists an overlay alone.
  bool back = true, front = true, overlay = true;
};

// Puts a real client and a hand-wired panel into one world, with a loopback server behind them. A
// test first sets duration, adLabel and pictures, then calls CreateClient and CreatePanel, and
// then moves time with Run. Settle lets network work finish between those steps without using up
// panel time, which keeps the checks on fades and waits independent of the network's speed.
class CrossPromoPanel : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    engine::Settings::Close();
    engine::Settings::SetString(::Tamberlyn::Tamberlyn::ACCOUNT_URL_KEY, server.Url());
    engine::Settings::SetString(::Tamberlyn::Tamberlyn::API_KEY_KEY, "dev42|secret");
    engine::SetAddressOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
    server.On("/api/StartSession", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"services":[{"id":"crosspromo","url":")" + server.Url("/cp/") + R"(","key":"cpkey"}]})",
                      "application/json");
    });
    // The list is built when the request arrives, so the fields it is made from must be set before
    // CreateClient.
    server.On("/cp/StartSession", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(ItemList(), "application/json");
    });
    server.OnJson("/cp/TrackImpression", "{}");
    server.OnJson("/cp/TrackClick", "{}");
    // The handlers capture these bytes by value, as they run long after SetUp has returned.
    const std::string back = Png(30, 10), front = Png(9, 9), overlay = Png(30, 10);
    server.On("/back.png", [back](const httplib::Request&, httplib::Response& res) { res.set_content(back, "image/png"); });
    server.On("/front.png", [front](const httplib::Request&, httplib::Response& res) { res.set_content(front, "image/png"); });
    server.On("/overlay.png",
              [overlay](const httplib::Request&, httplib::Response& res) { res.set_content(overlay, "image/png"); });
  }
  void TearDown() override {
    // The panel and client go first, while the log sink and opener they may call still exist.
    world.Clear();
    engine::SetLogSink(previousSink);
    engine::SetAddressOpener(nullptr);
    // The time scale is global, and one test sets it to 0, which would leave the following tests
    // paused.
    engine::Time::SetTimeScale(1);
    engine::Settings::Close();
    GameWorldTest::TearDown();
  }

  // Writes a list with one item. The back picture goes out as imageUrl, the front as
  // imageEffectUrl and the overlay as imageOverlayUrl. The object is left open until the end, so
  // each optional field can bring its own leading comma.
  std::string ItemList() const {
    std::string item = R"({"tmAppid":"other","storeAppId":"store.other","clickUrl":"https://orvane.example/other",)";
    item += R"("duration":)" + std::to_string(duration) + R"(,"adLabel":)" + (adLabel ? "true" : "false");
    if (pictures.back) item += R"(,"imageUrl":")" + server.Url("/back.png") + "\"";
    if (pictures.front) item += R"(,"imageEffectUrl":")" + server.Url("/front.png") + "\"";
    if (pictures.overlay) item += R"(,"imageOverlayUrl":")" + server.Url("/overlay.png") + "\"";
    return R"({"items":[)" + item + "}]}";
  }

  // The session object as its template makes it; waits until the first item is ready.
  void CreateClient(bool waitForItem = true) {
    engine::SceneObject* object = engine::CreateObject("Tamberlyn");
    object->AddComponent<::Tamberlyn::Tamberlyn>();
    promo = object->AddComponent<CrossPromoService>();
    // Passing false returns with the client still loading, for tests of the waiting state or of a
    // client that will not get an item.
    if (waitForItem) {
      ASSERT_TRUE(RunFramesUntil([&] { return promo->IsPromoReady(); }));
    }
  }

  // A panel as the template lays it out: a body with the three images, the curtain, the "ad"
  // label and the loading indicator; its button and box volume on the panel's own object.
  void CreatePanel(float width = 300, bool fade = true) {
    engine::SceneObject* object = engine::CreateObject("Panel");
    object->SetActive(false);  // wired first, then started
    // The panel's scale follows from this width: 300 gives a scale of 1.
    object->AddComponent<engine::BoxVolume>()->SetSize({width, 100, 1});
    touch = object->AddComponent<Orvane::UI::Touch>();
    panel = object->AddComponent<CrossPromoUi>();
    panel->transitionFade = fade;
    body = engine::CreateObject("Body", object);
    auto image = [&](const char* name, engine::SceneObject* parent) {
      return engine::CreateObject(name, parent)->AddComponent<engine::SpriteRenderer>();
    };
    panel->rootUnit = engine::Ref<engine::SceneObject>(body);
    panel->imgBack = engine::Ref<engine::SpriteRenderer>(image("Back", body));
    panel->imgFront = engine::Ref<engine::SpriteRenderer>(image("Front", body));
    panel->imgOverlay = engine::Ref<engine::SpriteRenderer>(image("Overlay", body));
    panel->imgFadeTransition = engine::Ref<engine::SpriteRenderer>(image("Curtain", body));
    panel->rootAdLabel = engine::Ref<engine::SceneObject>(engine::CreateObject("AdLabel", body));
    // The indicator hangs on the panel's object and not on the body, so it can be seen while the
    // body is hidden.
    panel->rootLoading = engine::Ref<engine::SceneObject>(engine::CreateObject("Loading", object));
    panel->button = engine::Ref<Orvane::UI::Touch>(touch);
    // All five events write their short name into raised, so a test can compare the whole order in
    // one step.
    for (auto* event : {&panel->onLoading, &panel->onLoadingComplete, &panel->onLoadingFailed, &panel->onTransition,
                        &panel->onDisplayAd}) {
      const char* name = event == &panel->onLoading           ? "loading"
                         : event == &panel->onLoadingComplete ? "complete"
                         : event == &panel->onLoadingFailed   ? "failed"
                         : event == &panel->onTransition      ? "transition"
                                                              : "display";
      event->Subscribe([this, name] { raised.emplace_back(name); });
    }
    // Activating comes last, so that the panel starts with its references set and the subscribers
    // already see its first event.
    object->SetActive(true);
  }

  // Frames of 0.02 s for the given seconds of real time.
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame, as the division may come out just below a whole
    // number. 0.3 s gives 15 frames and 0.02 s gives one.
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world.RunFrame(0.02f);
  }
  // Lets the network answer without the panel's clock moving: the client prepares its next item.
  void Settle() {
    // The frames have a length of 0, so requests and callbacks proceed while fades, slides and
    // waits stand still.
    ASSERT_TRUE(RunFramesUntil([&] { return !promo->IsLoading(); }, 5, 0.f));
  }
  // The curtain's opacity: 1 hides the item completely and 0 leaves it clear.
  float Curtain() const { return panel->imgFadeTransition->GetColor().a; }
  float FrontX() const { return panel->imgFront->Object().LocalPosition().x; }
  // Asks for the object's own active flag, which stays set even when the body around it is hidden.
  bool Shown(const engine::Ref<engine::SpriteRenderer>& img) const { return img->Object().ActiveSelf(); }
  std::size_t Impressions() { return server.Requests("/cp/TrackImpression").size(); }
  bool Logged(const std::string& part) const {
    for (const auto& line : logged)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  LoopbackServer server;
  // Seconds an item stays. The value goes into the item's JSON and is also used by the tests to
  // work out how long to run.
  int duration = 2;
  bool adLabel = true;
  Pictures pictures;
  // Opened addresses, log lines and event names, each in the order they came.
  std::vector<std::string> opened, logged, raised;
  engine::LogSink previousSink;
  CrossPromoService* promo = nullptr;
  CrossPromoUi* panel = nullptr;
  Orvane::UI::Touch* touch = nullptr;
  engine::SceneObject* body = nullptr;
};

// Scale and distance both grow with the width: 300 gives 1 and 212, 600 gives 2 and 424, and 150
// gives 0.5 and 106.
TEST_F(CrossPromoPanel, TheFrontPictureScalesWithThePanelAndSlidesAcrossInRealTime) {
  struct Case {
    float width, scale, distance;
  };
  for (const Case c : {Case{300, 1, 212}, Case{600, 2, 424}, Case{150, 0.5f, 106}}) {
    SCOPED_TRACE("panel " + std::to_string(static_cast<int>(c.width)) + " wide");
    CreateClient();
    CreatePanel(c.width);
    engine::Time::SetTimeScale(0);  // the game is paused: the panel keeps going
    Run(0.02f);
    ASSERT_NE(panel->Item(), nullptr);
    EXPECT_FLOAT_EQ(panel->Scale(), c.scale);
    EXPECT_FLOAT_EQ(panel->imgFront->Object().LocalScale().x, c.scale);
    // One frame is 0.02 of 2 seconds, so the picture has moved about 1 percent of the way. The
    // tolerance of 3 percent covers that.
    EXPECT_NEAR(FrontX(), 0, c.distance * 0.03f);
    Run(duration / 2.f);
    EXPECT_NEAR(FrontX(), c.distance / 2, c.distance * 0.03f);
    // That makes 2.12 seconds in all, past the duration of 2, so the picture must have stopped
    // exactly at the end of its way.
    Run(duration / 2.f + 0.1f);
    EXPECT_FLOAT_EQ(FrontX(), c.distance);
    // Removes this client and panel, so the next width starts with new ones.
    world.Clear();
  }
}

TEST_F(CrossPromoPanel, TheFirstItemFadesInFromTheCurtainAndLaterOnesFadeOutSwapAndFadeIn) {
  CreateClient();
  CreatePanel();
  Run(0.02f);
  Settle();
  const CrossPromoItem* first = panel->Item();
  ASSERT_NE(first, nullptr);
  // The item itself goes once the next one replaces it; its picture stays while it is shown.
  const auto firstPicture = first->imageTexture;
  EXPECT_EQ(raised, (std::vector<std::string>{"display"}));  // no transition for the first
  EXPECT_TRUE(Shown(panel->imgBack) && Shown(panel->imgFront) && Shown(panel->imgOverlay));
  EXPECT_TRUE(panel->rootAdLabel->ActiveSelf());
  EXPECT_GT(Curtain(), 0.8f);
  Run(0.12f);
  EXPECT_NEAR(Curtain(), 0.5f, 0.1f);
  Run(0.14f);
  EXPECT_FLOAT_EQ(Curtain(), 0);
  EXPECT_FALSE(panel->InTransition());

  Settle();  // the next item is ready, however slow the network is today
  // The refresh-wait ends (a frame past its length: its end falls on a frame, where the clock's
  // float value rounds either way): the curtain falls over the old item.
  Run(static_cast<float>(duration) + 0.02f);
  EXPECT_TRUE(panel->InTransition());
  EXPECT_EQ(panel->imgBack->GetSprite()->GetPicture(), firstPicture);
  Run(0.12f);
  EXPECT_NEAR(Curtain(), 0.5f, 0.15f);
  Run(0.16f);  // swapped behind the curtain, which lifts again
  ASSERT_NE(panel->Item(), nullptr);
  EXPECT_NE(panel->Item(), first);
  // The next item has the same pictures: fetched and decoded once, and drawn from one sprite.
  EXPECT_EQ(panel->Item()->imageTexture, firstPicture);
  EXPECT_EQ(server.Requests("/back.png").size(), 1u);
  EXPECT_EQ(panel->imgBack->GetSprite()->GetPicture(), panel->Item()->imageTexture);
  EXPECT_EQ(raised, (std::vector<std::string>{"display", "transition", "display"}));
  Run(0.3f);
  EXPECT_FLOAT_EQ(Curtain(), 0);
  EXPECT_FALSE(panel->InTransition());
}

TEST_F(CrossPromoPanel, WithoutTheFadeItemsChangeAtOnceAndTheCurtainIsLeftAlone) {
  CreateClient();
  CreatePanel(300, false);
  panel->transitionColor = {0.2f, 0.3f, 0.4f, 0.6f};
  Run(0.02f);
  Settle();
  const CrossPromoItem* first = panel->Item();
  ASSERT_NE(first, nullptr);
  const auto firstPicture = first->imageEffectTexture;  // outlives the item once it is replaced
  EXPECT_FALSE(panel->InTransition());
  EXPECT_FALSE(Shown(panel->imgFadeTransition));
  EXPECT_EQ(panel->imgFadeTransition->GetColor(), panel->transitionColor);
  Settle();
  Run(duration - 0.1f);
  EXPECT_EQ(panel->Item(), first);
  Run(0.12f);
  ASSERT_NE(panel->Item(), nullptr);
  EXPECT_NE(panel->Item(), first);
  EXPECT_EQ(panel->Item()->imageEffectTexture, firstPicture);
  EXPECT_FALSE(panel->InTransition());
  EXPECT_EQ(panel->imgFront->GetSprite()->GetPicture(), panel->Item()->imageEffectTexture);
  EXPECT_EQ(panel->imgFadeTransition->GetColor(), panel->transitionColor);
}

TEST_F(CrossPromoPanel, ARefreshDuringAChangeIsRefusedAndTheNextAfterTheDurationSucceeds) {
  CreateClient();
  CreatePanel();
  Run(0.02f);
  Settle();
  // The impression is awaited in frames of length 0, so the first item is still fading in when the
  // refresh is tried.
  ASSERT_TRUE(RunFramesUntil([&] { return Impressions() == 1; }, 5, 0.f));
  ASSERT_TRUE(panel->InTransition());
  const CrossPromoItem* first = panel->Item();
  // A refusal returns false and keeps the current item, so the running fade is not disturbed.
  EXPECT_FALSE(panel->RefreshItem());
  EXPECT_EQ(panel->Item(), first);
  Run(0.3f);
  ASSERT_FALSE(panel->InTransition());
  Settle();
  // The wait counts from the end of the fade, not from the first display. At 2.22 s in all the
  // first item is still there, though its 2 seconds from the first frame are over. By 2.32 s it
  // has been replaced.
  Run(duration - 0.1f);
  EXPECT_EQ(panel->Item(), first);
  Run(0.1f);
  EXPECT_NE(panel->Item(), first);
  // The refused refresh reported nothing, so the second impression belongs to the second item.
  EXPECT_TRUE(RunFramesUntil([&] { return Impressions() == 2; }, 5, 0.f));
}

TEST_F(CrossPromoPanel, AnItemWithOnlyAnOverlayShowsOnlyTheOverlay) {
  // Both fields must be set before the client asks for its list.
  pictures = {false, false, true};
  adLabel = false;
  CreateClient();
  CreatePanel();
  // Long enough for the fade to end and for a front picture, if there were one, to have moved
  // visibly.
  Run(0.5f);
  ASSERT_NE(panel->Item(), nullptr);
  EXPECT_FALSE(Shown(panel->imgBack));
  EXPECT_FALSE(Shown(panel->imgFront));
  EXPECT_TRUE(Shown(panel->imgOverlay));
  ASSERT_NE(panel->imgOverlay->GetSprite(), nullptr);
  // 30 pixels is the overlay's own width, which shows that the right picture was loaded.
  EXPECT_EQ(panel->imgOverlay->GetSprite()->PixelWidth(), 30);
  EXPECT_FALSE(panel->rootAdLabel->ActiveSelf());
  EXPECT_FLOAT_EQ(FrontX(), 0);  // nothing to slide
}

TEST_F(CrossPromoPanel, WaitsForTheFirstItemWithTheLoadingIndicatorThenShowsIt) {
  // The panel starts before the client has an item, which is what brings up the loading state.
  CreateClient(false);
  CreatePanel();
  Run(0.02f);
  EXPECT_EQ(raised.front(), "loading");
  EXPECT_FALSE(body->ActiveSelf());
  EXPECT_TRUE(panel->rootLoading->ActiveSelf());
  ASSERT_TRUE(RunFramesUntil([&] { return panel->Item() != nullptr; }));
  // The loading ends before the item is displayed, so a listener can remove its own indicator
  // first.
  EXPECT_EQ(raised, (std::vector<std::string>{"loading", "complete", "display"}));
  EXPECT_TRUE(body->ActiveSelf());
  EXPECT_FALSE(panel->rootLoading->ActiveSelf());
}

TEST_F(CrossPromoPanel, ReleasingTheButtonOpensTheItemsLink) {
  CreateClient();
  CreatePanel();
  Run(0.02f);
  touch->OnTouchDown();
  Run(0.2f);
  EXPECT_TRUE(opened.empty());  // a press alone opens nothing
  touch->OnTouchUp();
  ASSERT_TRUE(RunFramesUntil([&] { return !opened.empty(); }));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://orvane.example/other"}));
  // The click is reported on its own request, which may still be on its way.
  ASSERT_TRUE(RunFramesUntil([&] { return !server.Requests("/cp/TrackClick").empty(); }));
  EXPECT_EQ(server.Requests("/cp/TrackClick").size(), 1u);
}

// No client is created here, so the panel's search fails at the start. It raises loading and then
// failed, hides both the body and the indicator, and refuses a refresh because there is nothing to
// ask.
TEST_F(CrossPromoPanel, WithoutTheClientItLogsWhyAndShowsNothing) {
  CreatePanel();
  Run(0.1f);
  EXPECT_TRUE(Logged(CrossPromoUi::NO_CLIENT_ERROR));
  EXPECT_EQ(raised, (std::vector<std::string>{"loading", "failed"}));
  EXPECT_FALSE(body->ActiveSelf());
  EXPECT_FALSE(panel->rootLoading->ActiveSelf());
  EXPECT_FALSE(panel->RefreshItem());
}

TEST_F(CrossPromoPanel, WithNoServiceConfiguredItHidesAndMakesNoRequest) {
  // Closing the store drops the address and key that SetUp wrote, so the session has nowhere to
  // connect.
  engine::Settings::Close();
  CreateClient(false);
  CreatePanel();
  Run(1);
  EXPECT_FALSE(body->ActiveSelf());
  EXPECT_FALSE(panel->rootLoading->ActiveSelf());
  EXPECT_EQ(panel->Item(), nullptr);
  EXPECT_TRUE(server.Requests().empty());
  // A client without a service is not the same as a missing client: the panel hides in both cases
  // but logs this error just for the missing one.
  EXPECT_FALSE(Logged(CrossPromoUi::NO_CLIENT_ERROR));
}

}  // namespace
