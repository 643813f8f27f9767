// The local high-score file and the reports to the game-services board.
#include "services/Leaderboards.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/DurableFile.h"
#include "engine/GameServicesClient.h"
#include "engine/Log.h"
#include "engine/ServiceCompletions.h"

namespace fs = std::filesystem;
using Boards = Leaderboards::Boards;

namespace {

// Drives the process-wide Leaderboards state against a real folder on disk and a scripted
// game-services client, then compares the scores in memory, the bytes in hs.dat and the calls the
// client received. That state outlives a test, so SetUp and TearDown both reset it, and a restart
// of the game is played as Reset, SetFolder, Load in that order. The client's answers wait in
// ServiceCompletions until RunPending runs them, so a check placed before that call sees the
// request but not its outcome.
class LeaderboardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder. Tests
    // in one process share the name, hence the remove_all before the folder is made.
    folder = fs::temp_directory_path() / ("bt-hs-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    Leaderboards::Reset();
    Leaderboards::SetFolder(folder);
    auto client = std::make_unique<engine::ScriptedGameServices>();
    // Taken before the move, since the unique_ptr is empty afterwards. The pointer is good until
    // TearDown installs another client.
    services = client.get();
    engine::GameServices::SetClient(std::move(client));
    // The sink captures this, so TearDown has to put the previous one back before the fixture is
    // destroyed.
    previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override {
    engine::SetLogSink(previousSink);
    // Answers a test left waiting are dropped here, or they would run during a later test.
    engine::ServiceCompletions::Clear();
    engine::GameServices::SetClient(std::make_unique<engine::ScriptedGameServices>());
    Leaderboards::Reset();
    fs::remove_all(folder);
  }
  fs::path File() const { return folder / "hs.dat"; }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next call. Binary mode keeps line endings as given.
  void Write(const std::string& text) { std::ofstream(File(), std::ios::binary) << text; }
  std::string Read() { return engine::ReadWholeFile(File()).value_or(""); }
  std::vector<int> Board0() {
    std::vector<int> out;
    for (const auto& e : Leaderboards::LocalScores().at(0)) out.push_back(e.Score);
    return out;
  }

  fs::path folder;
  engine::ScriptedGameServices* services = nullptr;
  std::vector<std::string> logged;
  engine::LogSink previousSink;
};

TEST_F(LeaderboardsTest, ElevenScoresKeepTheTenBestInTheFileBestFirst) {
  // The 10 goes in second and stays until the eleventh score, 100, pushes it out, so the trimming
  // is seen to go by value and not by age.
  for (int s : {50, 10, 110, 20, 90, 30, 80, 40, 70, 60, 100}) Leaderboards::SubmitScore(0, s, true, true);
  EXPECT_EQ(Board0(), (std::vector<int>{110, 100, 90, 80, 70, 60, 50, 40, 30, 20}));
  Leaderboards::Reset();
  Leaderboards::SetFolder(folder);
  Leaderboards::Load();
  EXPECT_EQ(Board0(), (std::vector<int>{110, 100, 90, 80, 70, 60, 50, 40, 30, 20}));
  // These eleven characters are the version, the board count, the entry count of board 0 and its
  // best score, one per line.
  EXPECT_EQ(Read().substr(0, 11), "1\n1\n10\n110\n");
  EXPECT_EQ(Leaderboards::GetHighScore(0), 110);
}

TEST_F(LeaderboardsTest, NoFileAndUnknownBoardsGiveZero) {
  Leaderboards::Load();
  EXPECT_EQ(Leaderboards::GetHighScore(0), 0);
  EXPECT_EQ(Leaderboards::GetHighScore(3), 0);
  EXPECT_EQ(Leaderboards::GetHighScore(-1), 0);
}

TEST_F(LeaderboardsTest, AVersionZeroFileLoadsUnreportedAndIsRewrittenAsVersionOne) {
  // Version 0 has no flag line after a score, and this sample ends its lines with a carriage
  // return as well; both must load.
  Write("0\r\n1\r\n2\r\n300\r\n200\r\n");
  Leaderboards::Load();
  EXPECT_EQ(Board0(), (std::vector<int>{300, 200}));
  EXPECT_FALSE(Leaderboards::LocalScores()[0][0].Reported);
  Leaderboards::Save();
  // Version 1 follows each score with True or False and ends lines with a bare newline.
  EXPECT_EQ(Read(), "1\n1\n2\n300\nFalse\n200\nFalse\n");
}

struct BadFile {
  const char* name;
  const char* text;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of its raw contents.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class HostileFile : public LeaderboardsTest, public ::testing::WithParamInterface<BadFile> {};

// A file that cannot be trusted is set aside with one log line; the scores already held stay,
// and the next save writes them, so the better score survives.
TEST_P(HostileFile, IsSetAsideWithOneLineAndTheBetterScoreInMemoryIsKept) {
  Leaderboards::SubmitScore(0, 700, true, true);
  // With a backup present Load would restore from it, and the case would no longer show what
  // happens when nothing on disk is usable.
  fs::remove(engine::BackupPathOf(File()));
  Write(GetParam().text);
  logged.clear();
  Leaderboards::Load();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("Leaderboards:"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder / "hs.dat.bad"));
  EXPECT_EQ(Leaderboards::GetHighScore(0), 700);
  // Submitting also saves, which puts a good file back where the bad one was. Both flags are False
  // because nobody is signed in.
  Leaderboards::SubmitScore(0, 5, true, true);
  EXPECT_EQ(Read(), "1\n1\n2\n700\nFalse\n5\nFalse\n");
}

// Each text breaks a different rule of the format: Truncated promises three entries and gives one,
// HugeBoardCount names a count the file cannot hold, and 99999999999 is above the largest 32-bit
// int, 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileFile,
    ::testing::Values(BadFile{"UnknownVersion", "7\n1\n0\n"}, BadFile{"NotANumber", "1\n1\n1\nlots\nTrue\n"},
                      BadFile{"BadFlag", "1\n1\n1\n5\nyes\n"}, BadFile{"Truncated", "1\n1\n3\n5\nTrue\n"},
                      BadFile{"HugeBoardCount", "1\n2000000000\n"}, BadFile{"NegativeCount", "1\n1\n-4\n"},
                      BadFile{"ScoreBeyondInt", "1\n1\n1\n99999999999\nTrue\n"},
                      BadFile{"BinaryJunk", "\x01\x02\xff\n\n"}, BadFile{"Empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaderboardsTest, ACorruptFileFallsBackToTheBackupCopy) {
  Leaderboards::SubmitScore(0, 40, true, true);
  Leaderboards::SubmitScore(0, 60, true, true);  // the backup now holds 40
  Write("garbage");
  // Memory is emptied first, so the 40 found below can only have come from the backup. The 60 is
  // lost because the backup is one save behind.
  Leaderboards::Reset();
  Leaderboards::SetFolder(folder);
  Leaderboards::Load();
  EXPECT_EQ(Board0(), (std::vector<int>{40}));
  EXPECT_EQ(logged.size(), 1u);
}

// The backup's scores must reach the file again, or the start after this one finds neither.
TEST_F(LeaderboardsTest, ABadOrMissingFileIsRestoredFromItsBackupAndWrittenBack) {
  for (const char* damage : {"corrupt", "missing"}) {
    SCOPED_TRACE(damage);
    // Wiped for each kind of damage, so the second round cannot be rescued by files from the
    // first.
    fs::remove_all(folder);
    fs::create_directories(folder);
    Leaderboards::Reset();
    Leaderboards::SetFolder(folder);
    for (int s : {30, 20, 10, 5}) Leaderboards::SubmitScore(0, s, true, true);  // the backup holds 30, 20, 10
    if (std::string(damage) == "corrupt")
      Write("garbage");
    else
      fs::remove(File());
    // The first start reads the backup; the second passes only if the scores are still on disk
    // after that.
    for (int start = 0; start < 2; ++start) {
      Leaderboards::Reset();
      Leaderboards::SetFolder(folder);
      Leaderboards::Load();
      EXPECT_EQ(Board0(), (std::vector<int>{30, 20, 10})) << "start " << start;
    }
    // Parsing the file directly bypasses Load and its fallback, which proves that hs.dat itself
    // was rewritten.
    EXPECT_EQ(Leaderboards::Parse(Read(), nullptr)->at(0).size(), 3u);
  }
}

TEST_F(LeaderboardsTest, ALowScoreFallsOffAtOnceButIsStillReportedWhenSignedIn) {
  // Ten scores fill the board while signed out, so none is sent. The 5 is then the eleventh and
  // worst, and the single report below must be its own.
  for (int s = 100; s <= 1000; s += 100) Leaderboards::SubmitScore(0, s, true, true);
  services->signedIn = true;
  Leaderboards::SubmitScore(0, 5, true, true);
  EXPECT_EQ(Board0().back(), 100);
  ASSERT_EQ(services->reports.size(), 1u);
  EXPECT_EQ(services->reports[0].second, 5);
}

TEST_F(LeaderboardsTest, WithoutSignInNothingIsSentAndScoresStayLocal) {
  Leaderboards::SubmitScore(0, 30, true, true);
  engine::ServiceCompletions::RunPending();
  EXPECT_TRUE(services->reports.empty());
  EXPECT_FALSE(Leaderboards::LocalScores()[0][0].Reported);
}

TEST_F(LeaderboardsTest, ASuccessfulReportMarksEveryEntryOfThatValue) {
  // Stored while signed out, so this 50 is never sent itself. The report of the second 50 marks
  // both, because the answer is matched by score value.
  Leaderboards::SubmitScore(0, 50, true, true);
  services->signedIn = true;
  Leaderboards::SubmitScore(0, 50, true, true);
  engine::ServiceCompletions::RunPending();
  EXPECT_TRUE(Leaderboards::LocalScores()[0][0].Reported);
  EXPECT_TRUE(Leaderboards::LocalScores()[0][1].Reported);
}

TEST_F(LeaderboardsTest, AFailedReportLeavesTheEntryToBeOfferedAgain) {
  services->signedIn = true;
  services->reportSucceeds = false;
  Leaderboards::SubmitScore(0, 80, true, true);
  engine::ServiceCompletions::RunPending();
  EXPECT_FALSE(Leaderboards::LocalScores()[0][0].Reported);
  services->reportSucceeds = true;
  // Opening the board offers the unreported 80 again, which makes two reports for one score.
  Leaderboards::ShowLeaderboard();
  engine::ServiceCompletions::RunPending();
  EXPECT_EQ(services->reports.size(), 2u);
  EXPECT_TRUE(Leaderboards::LocalScores()[0][0].Reported);
  EXPECT_EQ(services->boardsShown, 1);
}

TEST_F(LeaderboardsTest, OpeningTheBoardSignedOutSignsInThenSendsTheBestUnreportedAndShows) {
  Leaderboards::SubmitScore(0, 90, true, true);
  Leaderboards::SubmitScore(0, 70, true, true);
  Leaderboards::ShowLeaderboards(true);
  EXPECT_EQ(services->signIns, 1);
  EXPECT_EQ(services->boardsShown, 0);  // the sign-in answers between frames
  // One call carries the whole chain: the sign-in answer, the report of 90 and the board. The 70
  // is not sent, as only the best unreported score goes.
  engine::ServiceCompletions::RunPending();
  ASSERT_EQ(services->reports.size(), 1u);
  EXPECT_EQ(services->reports[0].second, 90);
  EXPECT_EQ(services->boardsShown, 1);
}

TEST_F(LeaderboardsTest, AFailedSignInShowsNothing) {
  services->signInSucceeds = false;
  Leaderboards::SubmitScore(0, 90, true, true);
  Leaderboards::ShowLeaderboards(true);
  // The failed answer ends the chain, so neither the report nor the board follows.
  engine::ServiceCompletions::RunPending();
  EXPECT_TRUE(services->reports.empty());
  EXPECT_EQ(services->boardsShown, 0);
}

}  // namespace
