// The game binary given hostile input files or stopped by a signal: one clear line and a clean
// end, never a hang or a lost settings store.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/support/GameRun.h"

namespace {

using namespace scenario;

// Starts the game as a separate process and judges it from outside, by its exit status, its log
// and what it leaves in a temporary folder. One table of cases passes unusable paths or frame
// numbers and expects a given status and message. The other forks an endless run, waits for a
// marker file that proves frames are running, and only then sends signals, so that they meet the
// running loop and not the start-up.
struct HostileRun {
  const char* name;
  std::string args;  // after --headless --scene sandbox; "FOLDER" is the test's folder
  int status;
  const char* expected;  // a line of the output
};
// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages
// instead of the struct's bytes.
void PrintTo(const HostileRun& c, std::ostream* os) { *os << c.name; }

class HostileRunTest : public ::testing::TestWithParam<HostileRun> {};

TEST_P(HostileRunTest, EndsWithOneClearLine) {
  const fs::path folder = TempFolder(std::string("hostile-") + GetParam().name);
  // Nobody opens the pipe for writing, so an ordinary blocking open for reading would wait
  // forever; the game has to look at the file's type first.
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  std::string args = GetParam().args;
  // 6 is the length of "FOLDER". The search restarts at the front after each replacement, so it
  // ends only while the folder's own path does not contain that word.
  for (std::size_t at; (at = args.find("FOLDER")) != std::string::npos;) args.replace(at, 6, folder.string());
  const int status = RunGame("--headless --scene sandbox --data-dir " + folder.string() + " " + args, folder / "log");
  const std::string log = ReadFile(folder / "log");
  std::string expected = GetParam().expected;
  for (std::size_t at; (at = expected.find("FOLDER")) != std::string::npos;) expected.replace(at, 6, folder.string());
  EXPECT_EQ(status, GetParam().status) << log;
  EXPECT_NE(log.find(expected), std::string::npos) << log;
  // "none" is the folder the screenshot case names; the game must refuse it, not create it.
  EXPECT_FALSE(fs::exists(folder / "none")) << "a folder was made";
  fs::remove_all(folder);
}

// Unreadable input files end with status 1, refused command-line values with 2. Frame 11 of a
// 10-frame run is the closest value past the end.
INSTANTIATE_TEST_SUITE_P(
    Inputs, HostileRunTest,
    ::testing::Values(
        HostileRun{"ScriptFromADevice", "--frames 5 --script /dev/zero", 1,
                   "Script: cannot read \"/dev/zero\": not a regular file"},
        HostileRun{"ScriptFromAPipe", "--frames 5 --script FOLDER/fifo", 1, "fifo\": not a regular file"},
        HostileRun{"ReplayFromAPipe", "--frames 5 --replay FOLDER/fifo", 1, "fifo\": not a regular file"},
        HostileRun{"DumpAfterTheLastFrame", "--frames 10 --dump 20:FOLDER/d.json", 2,
                   "--dump at frame 20 is after the last frame (--frames 10)"},
        HostileRun{"ScreenshotAfterTheLastFrame", "--frames 10 --screenshot 11:FOLDER/s.png", 2,
                   "--screenshot at frame 11 is after the last frame (--frames 10)"},
        HostileRun{"ScreenshotIntoAMissingFolder", "--frames 10 --screenshot 5:FOLDER/none/deeper/s.png", 2,
                   "--screenshot into \"FOLDER/none/deeper\": no such folder"},
        HostileRun{"DumpIntoAMissingFolder", "--frames 10 --dump 5:/nonexistent/d.json", 2,
                   "--dump into \"/nonexistent\": no such folder"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SignalCase {
  const char* name;
  int signal;
  const char* signalName;
  bool screenshot;  // a renderer runs headless for screenshots: the case that ignored signals
};
void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class SignalStopTest : public ::testing::TestWithParam<SignalCase> {};

// An endless run stopped by the signal leaves the loop, writes the settings store (here: the
// copy without its one bad key) and exits with 128 + the signal; a closed pipe (SIGPIPE) does
// not end it.
TEST_P(SignalStopTest, EndsCleanlyAndFlushesTheSettings) {
  const SignalCase& c = GetParam();
  const fs::path folder = TempFolder(std::string("signal-") + c.name);
  {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // fork.
    std::ofstream(folder / "settings.json") << R"({"ints": {"KEEP": 3, "BAD": "x"}})";
  }
  const fs::path marker = folder / (c.screenshot ? "first.png" : "first.json");
  const std::string log = (folder / "log").string();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string data = folder.string(), at = "2:" + marker.string();
    // The log replaces stderr before the exec, which keeps the open descriptor.
    if (!std::freopen(log.c_str(), "w", stderr)) std::_Exit(99);
    ::execl(BT_BONETIDE_EXE, BT_BONETIDE_EXE, "--headless", "--scene", "sandbox", "--data-dir", data.c_str(),
            c.screenshot ? "--screenshot" : "--dump", at.c_str(), static_cast<char*>(nullptr));
    // Reached only when the exec fails. _Exit skips the exit handlers and buffered output copied
    // from the test process.
    std::_Exit(98);
  }
  // The run is past its first frames once the marker exists.
  for (int i = 0; i < 600 && !fs::exists(marker); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The wait above gives up after 600 polls of 50 ms, about 30 s.
  ASSERT_TRUE(fs::exists(marker)) << ReadFile(log);
  ::kill(child, SIGPIPE);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // With WNOHANG, 0 means the child is still running; its pid would mean it has ended.
  ASSERT_EQ(::waitpid(child, nullptr, WNOHANG), 0) << "ended by SIGPIPE";
  ::kill(child, c.signal);
  int status = 0;
  pid_t done = 0;
  // 200 polls of 50 ms make the 10 s named in the failure message.
  for (int i = 0; i < 200 && done == 0; ++i) {
    done = ::waitpid(child, &status, WNOHANG);
    if (done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // FAIL returns from the test, so the child is killed and reaped first and no process stays
  // behind.
  if (done == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    FAIL() << "still running 10 s after the signal\n" << ReadFile(log);
  }
  // True only if the process exited by itself; dying from the signal's default action would not
  // count.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  // SIGTERM is 15, so 143 is expected; SIGINT gives 130 and SIGHUP 129.
  EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal) << ReadFile(log);
  EXPECT_NE(ReadFile(log).find(std::string("Stopping on ") + c.signalName), std::string::npos) << ReadFile(log);
  // Read after the child was reaped, so nothing is still writing the store.
  const auto settings = nlohmann::json::parse(ReadFile(folder / "settings.json"));
  EXPECT_EQ(settings["ints"]["KEEP"], 3);
  fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalStopTest,
                         ::testing::Values(SignalCase{"TermWithScreenshots", SIGTERM, "SIGTERM", true},
                                           SignalCase{"IntWithScreenshots", SIGINT, "SIGINT", true},
                                           SignalCase{"TermHeadless", SIGTERM, "SIGTERM", false},
                                           SignalCase{"HangUpHeadless", SIGHUP, "SIGHUP", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
