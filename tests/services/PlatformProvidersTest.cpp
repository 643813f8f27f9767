// The desktop providers of the ads and game-services clients: house ads answer once with how
// they ended; the local profile keeps its sign-in and best scores across runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/DurableFile.h"
#include "engine/HouseAds.h"
#include "engine/Input.h"
#include "engine/LocalGameServices.h"
#include "engine/Log.h"
#include "engine/ServiceCompletions.h"
#include "engine/render/Camera.h"
#include "services/Authenticate.h"
#include "tests/support/GameWorldTest.h"

namespace fs = std::filesystem;

namespace {

class HouseAdsTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    settings.font = "Fonts/DejaVuSans-Bold";
    settings.ads = {{"Sprites/Shapes/Zombie1_3", "New skins"}};
    settings.seconds = 1;
    settings.skippableAfter = 0.4f;
    engine::Input::Reset();
  }
  void TearDown() override {
    engine::ServiceCompletions::Clear();
    engine::Input::Reset();
    GameWorldTest::TearDown();
  }
  void AddCamera() { world.CreateObject("Camera")->AddComponent<engine::Camera>(); }
  void Show(engine::HouseAdsClient& client) {
    client.Show("rewardedVideo", [this](engine::AdResult r) {
      results.push_back(r);
    });
  }
  void Frames(int n, std::optional<engine::InputEvent> input = {}) {
    for (int i = 0; i < n; ++i) {
      engine::Input::BeginFrame();
      if (input && i == 0) engine::Input::Apply(*input);
      world.RunFrame(0.02f);
    }
  }
  engine::HouseAdsSettings settings;
  std::vector<engine::AdResult> results;
};

TEST_F(HouseAdsTest, WithoutACameraOrArtNothingIsReadyAndShowFails) {
  engine::HouseAdsClient client(settings);
  EXPECT_FALSE(client.IsReady("video"));
  Show(client);
  EXPECT_TRUE(results.empty());  // never from inside Show
  Frames(1);
  EXPECT_EQ(results, (std::vector<engine::AdResult>{engine::AdResult::Failed}));
  AddCamera();
  settings.ads = {{"Sprites/NoSuchPicture", "gone"}};
  EXPECT_FALSE(engine::HouseAdsClient(settings).IsReady("video"));
}

TEST_F(HouseAdsTest, AnAdWatchedToTheEndFinishesOnceAndLeaves) {
  AddCamera();
  engine::HouseAdsClient client(settings);
  ASSERT_TRUE(client.IsReady("rewardedVideo"));
  Show(client);
  Frames(10);
  ASSERT_NE(world.FindObject("HouseAd"), nullptr);
  EXPECT_TRUE(results.empty());
  Frames(60);
  EXPECT_EQ(results, (std::vector<engine::AdResult>{engine::AdResult::Finished}));
  EXPECT_EQ(world.FindObject("HouseAd"), nullptr);
}

TEST_F(HouseAdsTest, SkipWorksOnlyOnceTheButtonShows) {
  AddCamera();
  engine::HouseAdsClient client(settings);
  Show(client);
  const engine::InputEvent escape{engine::InputEvent::Kind::KeyDown, {}, engine::Key::Escape};
  Frames(5, escape);  // too early: ignored
  EXPECT_TRUE(results.empty());
  Frames(20);
  EXPECT_TRUE(world.FindObject("HouseAd/Skip")->ActiveSelf());
  Frames(2, engine::InputEvent{engine::InputEvent::Kind::PointerDown, {0.9f, 0.1f}, engine::Key::Unknown});
  EXPECT_EQ(results, (std::vector<engine::AdResult>{engine::AdResult::Skipped}));
}

// The words come from the game when a card opens (its language may have changed since); an empty
// caption keeps the settings' own.
TEST_F(HouseAdsTest, TheCardShowsTheWordsTheGameGivesWhenItOpens) {
  AddCamera();
  std::string countdown = "Fin de la pub dans %d";
  settings.ads.push_back(settings.ads.front());
  settings.ads.back().caption = "English caption";
  settings.words = [&] {
    engine::HouseAdWords words;
    words.captions = {"Nouvelles tenues !"};
    words.countdown = countdown;
    words.skip = "Passer >";
    return words;
  };
  engine::HouseAdsClient client(settings);
  auto label = [&](const char* path) { return world.FindObject(path)->GetComponent<engine::TextLabel>()->Text(); };
  Show(client);
  Frames(1);
  EXPECT_EQ(label("HouseAd/Caption"), "Nouvelles tenues !");
  EXPECT_EQ(label("HouseAd/Countdown"), "Fin de la pub dans 1");
  EXPECT_EQ(label("HouseAd/Skip"), "Passer >");
  Frames(300);
  countdown = "";  // no words for it: the English
  Show(client);
  Frames(1);
  EXPECT_EQ(label("HouseAd/Caption"), "English caption");
  EXPECT_EQ(label("HouseAd/Countdown"), "Ad ends in 1");
  Frames(60);
  EXPECT_EQ(results.size(), 2u);
}

TEST_F(HouseAdsTest, AnAdRemovedWithItsSceneFails) {
  AddCamera();
  engine::HouseAdsClient client(settings);
  Show(client);
  Frames(3);
  world.Destroy(world.FindObject("HouseAd"));
  Frames(1);
  EXPECT_EQ(results, (std::vector<engine::AdResult>{engine::AdResult::Failed}));
}

class LocalProfile : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    folder = fs::temp_directory_path() / ("bt-profile-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override {
    engine::SetLogSink(previousSink);
    engine::ServiceCompletions::Clear();
    fs::remove_all(folder);
    GameWorldTest::TearDown();
  }
  fs::path folder;
  std::vector<std::string> logged;
  engine::LogSink previousSink;
};

TEST_F(LocalProfile, SignInAndTheTenBestScoresSurviveARestart) {
  std::vector<bool> answers;
  {
    engine::LocalGameServices services("", folder);
    services.ReportScore("board", 5, [&](bool ok) { answers.push_back(ok); });  // not signed in
    services.SignIn([&](bool ok) { answers.push_back(ok); });
    for (int s = 1; s <= 12; ++s) services.ReportScore("board", s * 10, [&](bool ok) { answers.push_back(ok); });
    engine::ServiceCompletions::RunPending();
  }
  ASSERT_EQ(answers.size(), 14u);
  EXPECT_FALSE(answers[0]);
  EXPECT_TRUE(answers[1]);
  engine::LocalGameServices again("", folder);
  EXPECT_TRUE(again.IsSignedIn());
  EXPECT_EQ(again.Board("board"),
            (std::vector<std::int64_t>{120, 110, 100, 90, 80, 70, 60, 50, 40, 30}));
}

TEST_F(LocalProfile, AProfileThatIsNotOneIsSetAsideAndAFreshOneUsed) {
  for (const char* text : {"{not json", R"({"signedIn": "yes"})", R"({"boards": {"b": ["x"]}})"}) {
    std::ofstream(folder / "profile.json") << text;
    logged.clear();
    engine::LocalGameServices services("", folder);
    EXPECT_FALSE(services.IsSignedIn()) << text;
    EXPECT_EQ(logged.size(), 1u) << text;
    EXPECT_FALSE(fs::exists(folder / "profile.json")) << text;
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
}

TEST_F(LocalProfile, ABadOrMissingProfileIsRestoredFromItsBackupAndWrittenBack) {
  for (const char* damage : {"{not json", ""}) {
    SCOPED_TRACE(damage);
    {
      engine::LocalGameServices services("", folder);
      services.SignIn({});
      services.ReportScore("board", 70, {});  // the backup now holds the sign-in and 70
      services.ReportScore("board", 80, {});
      engine::ServiceCompletions::RunPending();
    }
    if (*damage)
      std::ofstream(folder / "profile.json") << damage;
    else
      fs::remove(folder / "profile.json");
    for (int start = 0; start < 2; ++start) {
      engine::LocalGameServices services("", folder);
      EXPECT_TRUE(services.IsSignedIn()) << "start " << start;
      EXPECT_EQ(services.Board("board"), (std::vector<std::int64_t>{70})) << "start " << start;
    }
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
}

TEST_F(LocalProfile, TheBoardScreenListsTheBestScoresInTheLanguageInEffect) {
  world.CreateObject("Camera")->AddComponent<engine::Camera>();
  engine::LocalGameServices services("", folder);
  services.SignIn({});
  services.ReportScore("board", 900, {});
  services.ReportScore("board", 450, {});
  services.ShowLeaderboard();
  engine::SceneObject* list = world.FindObject("LeaderboardScreen/List");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetComponent<engine::TextLabel>()->Text(), "Best scores\n\n1.  900\n2.  450\n\nEsc, B or tap: close");
  engine::Input::BeginFrame();
  engine::Input::Apply({engine::InputEvent::Kind::KeyDown, {}, engine::Key::Escape});
  world.RunFrame(0.02f);
  ASSERT_EQ(world.FindObject("LeaderboardScreen"), nullptr);
  engine::Input::Reset();

  // In another language the board speaks its words; the scores stay as they are.
  services.SetWords([] { return engine::LeaderboardWords{"Meilleurs scores", "Pas encore de score", "Échap : fermer", ""}; });
  services.ShowLeaderboard();
  list = world.FindObject("LeaderboardScreen/List");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetComponent<engine::TextLabel>()->Text(), "Meilleurs scores\n\n1.  900\n2.  450\n\nÉchap : fermer");
  engine::Input::Reset();
}

struct CloseCase {
  const char* name;
  engine::InputEvent event;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class BoardClosing : public LocalProfile, public ::testing::WithParamInterface<CloseCase> {};

// The board holds the input while it is shown: the key, button or tap that closes it is seen by
// nothing beneath, not even in the frame it closes.
TEST_P(BoardClosing, TakesTheInputThatClosesIt) {
  world.CreateObject("Camera")->AddComponent<engine::Camera>();
  engine::LocalGameServices services("", folder);
  services.ShowLeaderboard();
  ASSERT_NE(world.FindObject("LeaderboardScreen"), nullptr);
  world.RunFrame(0.02f);
  engine::Input::BeginFrame();
  engine::Input::Apply(GetParam().event);
  EXPECT_FALSE(engine::Input::KeyPressed(engine::Key::Escape) || engine::Input::PadPressed(engine::PadButton::B) ||
               engine::Input::PointerDown());
  world.RunFrame(0.02f);
  EXPECT_EQ(world.FindObject("LeaderboardScreen"), nullptr);
  EXPECT_FALSE(engine::Input::KeyPressed(engine::Key::Escape) || engine::Input::PadPressed(engine::PadButton::B) ||
               engine::Input::PointerDown());
  engine::Input::BeginFrame();
  EXPECT_FALSE(engine::Input::Captured());
  engine::Input::Reset();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, BoardClosing,
    ::testing::Values(CloseCase{"Escape", {engine::InputEvent::Kind::KeyDown, {}, engine::Key::Escape}},
                      CloseCase{"GamepadB",
                                {engine::InputEvent::Kind::PadDown, {}, engine::Key::Unknown, engine::PadButton::B}},
                      CloseCase{"Tap", {engine::InputEvent::Kind::PointerDown, {0.5f, 0.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class AuthenticateTest : public GameWorldTest {
 protected:
  void TearDown() override {
    engine::GameServices::SetClient(std::make_unique<engine::ScriptedGameServices>());
    GameWorldTest::TearDown();
  }
};

// The attempt ends with OnDone whether it succeeds, fails or was not needed.
TEST_F(AuthenticateTest, EverySignInAttemptEndsWithOneOnDone) {
  auto client = std::make_unique<engine::ScriptedGameServices>();
  engine::ScriptedGameServices* services = client.get();
  engine::GameServices::SetClient(std::move(client));
  auto* auth = world.CreateObject("Auth")->AddComponent<Authenticate>();
  int done = 0;
  auth->OnDone.Subscribe([&] { ++done; });
  for (bool succeeds : {false, true, true}) {  // the last is already signed in
    services->signInSucceeds = succeeds;
    auth->Go();
    for (int i = 0; i < 4; ++i) world.RunFrame(0.02f);
  }
  EXPECT_EQ(done, 3);
  EXPECT_EQ(services->signIns, 2);
  EXPECT_EQ(auth->State(), Authenticate::STATE::IDLE);
}

}  // namespace
