// The desktop providers of the ads and game-services clients: house ads answer once with how
// they ended; the local profile keeps its sign-in and best scores across runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/DurableFile.h"
#include "engine/HouseAds.h"
#include "engine/Input.h"
#include "engine/LocalGameServices.h"
#include "engine/Log.h"
#include "engine/ServiceCompletions.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/Overlay.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLabel.h"
#include "services/Authenticate.h"
#include "tests/support/GameWorldTest.h"

namespace fs = std::filesystem;

namespace {

// Runs house ads, the profile on disk, the leaderboard screen and the Authenticate component in a
// test world where time moves only by the frames a test asks for and input is fed by hand. Results
// come back through callbacks that are queued and not called on the spot, so a test runs frames or
// RunPending before it looks at them. Input, screen size, the UTC clock and the log sink are
// shared by the whole process, which is why setup, teardown and the ends of some tests reset them.
class HouseAdsTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    settings.font = "Fonts/DejaVuSans-Bold";
    settings.ads = {{"Sprites/Shapes/Zombie1_3", "New skins"}};
    // At 0.02 s a frame the ad lasts about 50 frames, and the skip button is due after about 20.
    // The frame counts in the tests below rest on these two values.
    settings.seconds = 1;
    settings.skippableAfter = 0.4f;
    engine::Input::Reset();
  }
  void TearDown() override {
    // A waiting answer would call the lambda made in Show, which holds this, so it must go before
    // the fixture does.
    engine::ServiceCompletions::Clear();
    engine::Input::Reset();
    GameWorldTest::TearDown();
  }
  void AddCamera() { world.CreateObject("Camera")->AddComponent<engine::Camera>(); }
  // Results are appended and not overwritten, so an ad that answered twice would show up as an
  // extra element.
  void Show(engine::HouseAdsClient& client) {
    client.Show("rewardedVideo", [this](engine::AdResult r) {
      results.push_back(r);
    });
  }
  // Runs n frames of 0.02 s, with the optional input arriving in the first one only. BeginFrame
  // comes before Apply so that the event belongs to the frame about to run.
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
  // The camera is now there, so the missing picture alone must make the ad not ready. The changed
  // settings go to a new client; the one above was built from the earlier ones.
  settings.ads = {{"Sprites/NoSuchPicture", "gone"}};
  EXPECT_FALSE(engine::HouseAdsClient(settings).IsReady("video"));
}

TEST_F(HouseAdsTest, AnAdWatchedToTheEndFinishesOnceAndLeaves) {
  AddCamera();
  engine::HouseAdsClient client(settings);
  ASSERT_TRUE(client.IsReady("rewardedVideo"));
  Show(client);
  // 0.2 s into a one-second ad: the card is up and nothing has been answered.
  Frames(10);
  ASSERT_NE(world.FindObject("HouseAd"), nullptr);
  EXPECT_TRUE(results.empty());
  // This makes 70 frames, 1.4 s in all, so the ad has ended with time to spare for a wrong second
  // answer to appear.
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
  // Now 25 frames, 0.5 s, have passed, beyond the 0.4 s at which skipping opens.
  Frames(20);
  EXPECT_TRUE(world.FindObject("HouseAd/Skip")->ActiveSelf());
  // The press comes at about 0.52 s, well short of the one-second end, so the ad cannot have
  // finished by itself.
  Frames(2, engine::InputEvent{engine::InputEvent::Kind::PointerDown, {0.9f, 0.1f}, engine::Key::Unknown});
  EXPECT_EQ(results, (std::vector<engine::AdResult>{engine::AdResult::Skipped}));
}

// The words come from the game when a card opens (its language may have changed since); an empty
// caption keeps the settings' own.
TEST_F(HouseAdsTest, TheCardShowsTheWordsTheGameGivesWhenItOpens) {
  AddCamera();
  std::string countdown = "Fin de la pub dans %d";
  // The second ad shares the first one's picture but has its own caption. The game supplies only
  // one caption, so this ad has none from the game and falls back to the settings.
  settings.ads.push_back(settings.ads.front());
  settings.ads.back().caption = "English caption";
  // Captures countdown by reference, so the change made between the two Show calls reaches the
  // second card.
  settings.words = [&] {
    engine::HouseAdWords words;
    words.captions = {"Nouvelles tenues !"};
    words.countdown = countdown;
    words.skip = "Passer >";
    return words;
  };
  engine::HouseAdsClient client(settings);
  // Only for use while the card is up: FindObject gives null once it has gone.
  auto label = [&](const char* path) { return world.FindObject(path)->GetComponent<engine::TextLabel>()->Text(); };
  Show(client);
  Frames(1);
  EXPECT_EQ(label("HouseAd/Caption"), "Nouvelles tenues !");
  // The %d in the game's text is replaced by the seconds left; a frame into the one-second ad it
  // still reads 1.
  EXPECT_EQ(label("HouseAd/Countdown"), "Fin de la pub dans 1");
  EXPECT_EQ(label("HouseAd/Skip"), "Passer >");
  // Six seconds, long enough for the first ad to end. The next Show then moves on to the second ad
  // in the list.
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
  // Removes the card from outside, as a scene change would. The caller must still get an answer,
  // or it would wait for the ad forever.
  world.Destroy(world.FindObject("HouseAd"));
  Frames(1);
  EXPECT_EQ(results, (std::vector<engine::AdResult>{engine::AdResult::Failed}));
}

// Two rewarded videos a day: a skipped one does not count, the third finished one is refused
// until the UTC day changes; other placements are never capped.
TEST_F(HouseAdsTest, RewardedVideosAreCappedPerDay) {
  AddCamera();
  // The count of finished videos is kept in this store, so one left from elsewhere would use up
  // part of the day's two.
  engine::Settings::Store().DeleteAll();
  // 23:00 UTC on day 20000 after the epoch, one hour before the day changes.
  auto day = std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000 + 23));
  // The clock refers to the local variable, so moving day moves the time the client sees. It has
  // to be removed before the test returns.
  engine::Time::SetUtcClock([&day] { return day; });
  settings.rewardedPerDay = 2;
  engine::HouseAdsClient client(settings);
  // Plays one ad through: 30 frames are 0.6 s, past the skip button's 0.4 s, and 50 more bring an
  // unskipped ad to 1.6 s, beyond its end.
  auto watch = [&](bool skip) {
    Show(client);
    Frames(30);  // the skip button shows after 0.4 s
    if (skip) Frames(1, engine::InputEvent{engine::InputEvent::Kind::PointerDown, {0.9f, 0.1f}, engine::Key::Unknown});
    Frames(50);
  };
  watch(false);
  watch(true);
  // Two were shown but only one finished, so the count stands at one of two.
  EXPECT_TRUE(client.IsReady("rewardedVideo"));
  watch(false);
  EXPECT_EQ(results, (std::vector<engine::AdResult>{engine::AdResult::Finished, engine::AdResult::Skipped,
                                                    engine::AdResult::Finished}));
  EXPECT_FALSE(client.IsReady("rewardedVideo"));
  EXPECT_TRUE(client.IsReady("video"));
  results.clear();
  // A refused video still answers, with Failed, so the caller is not left waiting.
  Show(client);
  Frames(1);
  EXPECT_EQ(results, (std::vector<engine::AdResult>{engine::AdResult::Failed}));
  EXPECT_FALSE(engine::HouseAdsClient(settings).IsReady("rewardedVideo"));  // kept in the settings store
  // From 23:00 to 00:00 on day 20001. One hour is enough because the limit follows the calendar
  // day and not a 24-hour span.
  day += std::chrono::hours(1);
  EXPECT_TRUE(client.IsReady("rewardedVideo"));
  engine::Time::SetUtcClock({});
  engine::Settings::Store().DeleteAll();
}

// Gives each test an empty profile folder and collects log lines, so a profile set aside can be
// told from one that loaded quietly.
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
    // Callbacks in these tests capture locals of the test body, which no longer exist by now.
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
    // The inner scope ends this instance, so the one created below can know only what was written
    // to disk.
    engine::LocalGameServices services("", folder);
    services.ReportScore("board", 5, [&](bool ok) { answers.push_back(ok); });  // not signed in
    services.SignIn([&](bool ok) { answers.push_back(ok); });
    // Twelve scores from 10 to 120 are sent and each is answered, but only ten are kept, so 10 and
    // 20 drop out.
    for (int s = 1; s <= 12; ++s) services.ReportScore("board", s * 10, [&](bool ok) { answers.push_back(ok); });
    engine::ServiceCompletions::RunPending();
  }
  // One refused report, one sign-in and twelve reports. The refused one comes first, so answers
  // keep the order of the calls.
  ASSERT_EQ(answers.size(), 14u);
  EXPECT_FALSE(answers[0]);
  EXPECT_TRUE(answers[1]);
  engine::LocalGameServices again("", folder);
  EXPECT_TRUE(again.IsSignedIn());
  EXPECT_EQ(again.Board("board"),
            (std::vector<std::int64_t>{120, 110, 100, 90, 80, 70, 60, 50, 40, 30}));
}

TEST_F(LocalProfile, AProfileThatIsNotOneIsSetAsideAndAFreshOneUsed) {
  // The first text is not JSON at all. The other two are valid JSON with a wrong type inside, a
  // string for the flag and a string for a score, and are refused just the same.
  for (const char* text : {"{not json", R"({"signedIn": "yes"})", R"({"boards": {"b": ["x"]}})"}) {
    std::ofstream(folder / "profile.json") << text;
    logged.clear();
    engine::LocalGameServices services("", folder);
    EXPECT_FALSE(services.IsSignedIn()) << text;
    EXPECT_EQ(logged.size(), 1u) << text;
    EXPECT_FALSE(fs::exists(folder / "profile.json")) << text;
    // Clears the copy that was set aside, so each text meets an empty folder.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
}

TEST_F(LocalProfile, ABadOrMissingProfileIsRestoredFromItsBackupAndWrittenBack) {
  // The empty entry stands for a missing file: the branch below removes the profile instead of
  // overwriting it.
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
    // The 80 is lost, as the backup is one save behind. The second start checks that the recovered
    // 70 and the sign-in are still on disk after the first.
    for (int start = 0; start < 2; ++start) {
      engine::LocalGameServices services("", folder);
      EXPECT_TRUE(services.IsSignedIn()) << "start " << start;
      EXPECT_EQ(services.Board("board"), (std::vector<std::int64_t>{70})) << "start " << start;
    }
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
}

// The board's words as a player reads them, top to bottom: the title, each row's rank and score,
// the line for an empty board, the closing hint.
std::vector<std::string> BoardLines(engine::World& world) {
  std::vector<std::string> lines;
  // A missing object gives an empty string, so a lost line shows up in the comparison instead of
  // as a null access.
  const auto text = [&](const std::string& path) {
    const engine::SceneObject* object = world.FindObject("LeaderboardScreen/Board/" + path);
    return object ? object->GetComponent<engine::TextLabel>()->Text() : std::string();
  };
  lines.push_back(text("Title"));
  // Rows are read in the order of the list's children, so the result also checks their order. Rank
  // and score are separate labels, joined here as in "1. 900".
  if (const engine::SceneObject* list = world.FindObject("LeaderboardScreen/Board/List"))
    for (const engine::SceneObject* row : list->Children())
      lines.push_back(text("List/" + row->Name() + "/Rank") + " " + text("List/" + row->Name() + "/Score"));
  if (world.FindObject("LeaderboardScreen/Board/Empty")) lines.push_back(text("Empty"));
  lines.push_back(text("Close"));
  return lines;
}

TEST_F(LocalProfile, TheBoardScreenListsTheBestScoresInTheLanguageInEffect) {
  world.CreateObject("Camera")->AddComponent<engine::Camera>();
  engine::LocalGameServices services("", folder);
  services.ShowLeaderboard();
  EXPECT_EQ(BoardLines(world), (std::vector<std::string>{"Best scores", "No scores yet", "Esc, B or tap: close"}));
  engine::Input::BeginFrame();
  engine::Input::Apply({engine::InputEvent::Kind::KeyDown, {}, engine::Key::Escape});
  world.RunFrame(0.02f);
  ASSERT_EQ(world.FindObject("LeaderboardScreen"), nullptr);
  // Clears the Escape press and any hold the closed board had on the input, so the next board
  // starts fresh.
  engine::Input::Reset();

  services.SignIn({});
  services.ReportScore("board", 450, {});
  services.ReportScore("board", 900, {});
  // No completions have been run since the reports, yet both scores must be listed: sign-in and
  // scores take effect in the call itself, and only the answers wait.
  services.ShowLeaderboard();
  EXPECT_EQ(BoardLines(world), (std::vector<std::string>{"Best scores", "1. 900", "2. 450", "Esc, B or tap: close"}));
  engine::Input::BeginFrame();
  engine::Input::Apply({engine::InputEvent::Kind::KeyDown, {}, engine::Key::Escape});
  world.RunFrame(0.02f);
  ASSERT_EQ(world.FindObject("LeaderboardScreen"), nullptr);
  engine::Input::Reset();

  // In another language the board speaks its words; the scores stay as they are.
  services.SetWords([] { return engine::LeaderboardWords{"Meilleurs scores", "Pas encore de score", "Échap : fermer", ""}; });
  services.ShowLeaderboard();
  EXPECT_EQ(BoardLines(world), (std::vector<std::string>{"Meilleurs scores", "1. 900", "2. 450", "Échap : fermer"}));
  engine::Input::Reset();
}

struct FitCase {
  const char* name;
  int width, height;
  const char* title;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class BoardFit : public LocalProfile, public ::testing::WithParamInterface<FitCase> {};

// A full board (ten rows) with a long title stays inside the overlay's view on a wide screen, a
// phone held sideways, an old 4:3 screen and a phone held upright: no row, word or panel edge is
// cut off, and the scores' right ends line up in one column.
TEST_P(BoardFit, AFullBoardStaysInTheView) {
  const FitCase& c = GetParam();
  // Set before the camera and the board are made, so both are built for this screen shape.
  engine::Screen::SetSize(c.width, c.height);
  world.CreateObject("Camera")->AddComponent<engine::Camera>();
  engine::LocalGameServices services("", folder, "Sprites/Shapes/Square");
  // With a look set, the board has a panel and a title plate, which the asserts below require and
  // the bounds checks use.
  services.SetLook("Sprites/UI/Panel", "Sprites/UI/Panel");
  services.SetWords([&c] { return engine::LeaderboardWords{c.title, "", "", ""}; });
  services.SignIn({});
  // The scores run from 1234567 to 12345670, seven and eight digits, so the check that their right
  // ends line up compares numbers of different widths.
  for (int score = 1; score <= engine::LocalGameServices::kKeptScores; ++score)
    services.ReportScore("board", score * 1234567, {});
  services.ShowLeaderboard();
  engine::SceneObject* screen = world.FindObject("LeaderboardScreen");
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(world.FindObject("LeaderboardScreen/Board/Panel"), nullptr);
  ASSERT_NE(world.FindObject("LeaderboardScreen/Board/TitlePlate"), nullptr);
  const engine::Overlay* overlay = screen->GetComponent<engine::Overlay>();
  const engine::Vec3 centre = screen->Position();
  const float halfWidth = overlay->HalfWidth(), halfHeight = engine::Overlay::kHalfHeight;
  std::vector<float> scoreEnds;
  // Counts what was measured, so a board that drew nothing could not pass by having nothing to
  // check.
  int drawn = 0;
  // A std::function because the lambda calls itself for the children. The path grows on the way
  // down, both to name the object in a failure and to pick out the backing.
  const std::function<void(const engine::SceneObject&, const std::string&)> check = [&](const engine::SceneObject& object,
                                                                                        const std::string& path) {
    for (const engine::Drawable* drawable : object.GetComponents<engine::Drawable>()) {
      if (path == "LeaderboardScreen/Backing") continue;  // the dim reaches past the view on purpose
      const engine::Drawable::Bounds box = drawable->WorldBounds();
      EXPECT_GE(box.min.x, centre.x - halfWidth) << path;
      EXPECT_LE(box.max.x, centre.x + halfWidth) << path;
      EXPECT_GE(box.min.y, centre.y - halfHeight) << path;
      EXPECT_LE(box.max.y, centre.y + halfHeight) << path;
      if (object.Name() == "Score") scoreEnds.push_back(box.max.x);
      ++drawn;
    }
    for (const engine::SceneObject* child : object.Children()) check(*child, path + "/" + child->Name());
  };
  check(*screen, "LeaderboardScreen");
  // However long the words, the title stays on its plate and the hint on the panel.
  const auto bounds = [&](const char* path) {
    return world.FindObject(std::string("LeaderboardScreen/Board/") + path)->GetComponent<engine::Drawable>()->WorldBounds();
  };
  // Only left and right edges are compared, since a long text grows sideways.
  for (const auto& [inner, outer] : {std::pair{"Title", "TitlePlate"}, std::pair{"Close", "Panel"}}) {
    EXPECT_GE(bounds(inner).min.x, bounds(outer).min.x) << inner;
    EXPECT_LE(bounds(inner).max.x, bounds(outer).max.x) << inner;
  }
  EXPECT_GE(drawn, 2 * engine::LocalGameServices::kKeptScores + 4);  // the rows, the panel, the plate, two lines
  ASSERT_EQ(scoreEnds.size(), static_cast<std::size_t>(engine::LocalGameServices::kKeptScores));
  for (float end : scoreEnds) EXPECT_NEAR(end, scoreEnds.front(), 1e-3f);
  // The board is still open at this point and may hold the input, so that hold and the screen size
  // are cleared for the next test.
  engine::Input::Reset();
  engine::Screen::Reset();
}

// The long titles are paired with the narrower shapes, where the width is tightest.
INSTANTIATE_TEST_SUITE_P(Screens, BoardFit,
                         ::testing::Values(FitCase{"Wide", 960, 540, "Best scores"},
                                           FitCase{"PhoneSideways", 844, 390, "Лучшие результаты за всё время"},
                                           FitCase{"FourByThree", 800, 600, "Meilleurs scores de tous les temps"},
                                           FitCase{"PhoneUpright", 390, 844, "Лучшие результаты за всё время"}),
                         [](const auto& info) { return std::string(info.param.name); });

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
  // Lets the open board run a frame with no input first, so it is the event below that closes it.
  world.RunFrame(0.02f);
  engine::Input::BeginFrame();
  engine::Input::Apply(GetParam().event);
  // Asked right after Apply and before the world runs, as code that reads input ahead of the board
  // would ask.
  EXPECT_FALSE(engine::Input::KeyPressed(engine::Key::Escape) || engine::Input::PadPressed(engine::PadButton::B) ||
               engine::Input::PointerDown());
  world.RunFrame(0.02f);
  EXPECT_EQ(world.FindObject("LeaderboardScreen"), nullptr);
  // The board is gone, but no new input frame has begun, so the press must still be hidden from
  // whatever runs after it.
  EXPECT_FALSE(engine::Input::KeyPressed(engine::Key::Escape) || engine::Input::PadPressed(engine::PadButton::B) ||
               engine::Input::PointerDown());
  // The hold ends at the start of the next input frame, not at the moment of closing.
  engine::Input::BeginFrame();
  EXPECT_FALSE(engine::Input::Captured());
  engine::Input::Reset();
}

// Each event fills in only the fields its kind uses, and the rest keep their defaults.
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
    // A fresh client replaces the test's own, so its sign-in state does not reach later tests.
    engine::GameServices::SetClient(std::make_unique<engine::ScriptedGameServices>());
    GameWorldTest::TearDown();
  }
};

// The attempt ends with OnDone whether it succeeds, fails or was not needed.
TEST_F(AuthenticateTest, EverySignInAttemptEndsWithOneOnDone) {
  auto client = std::make_unique<engine::ScriptedGameServices>();
  // Kept because ownership moves to GameServices on the next line, while the test still sets the
  // outcome and reads the count.
  engine::ScriptedGameServices* services = client.get();
  engine::GameServices::SetClient(std::move(client));
  auto* auth = world.CreateObject("Auth")->AddComponent<Authenticate>();
  int done = 0;
  auth->OnDone.Subscribe([&] { ++done; });
  for (bool succeeds : {false, true, true}) {  // the last is already signed in
    services->signInSucceeds = succeeds;
    auth->Go();
    // The answer comes between frames, so a few are run to let each attempt finish before the next
    // Go.
    for (int i = 0; i < 4; ++i) world.RunFrame(0.02f);
  }
  EXPECT_EQ(done, 3);
  // Three attempts but two sign-ins: the first fails, the second succeeds, and the third finds the
  // player signed in and asks for nothing, yet still raises OnDone.
  EXPECT_EQ(services->signIns, 2);
  EXPECT_EQ(auth->State(), Authenticate::STATE::IDLE);
}

}  // namespace
