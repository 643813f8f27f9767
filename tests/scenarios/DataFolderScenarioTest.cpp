// The data folder as a second instance and a machine without one meet it: the game says so in
// one line, plays without saving, shows the notice on screen, and writes nothing anywhere.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/support/GameRun.h"

namespace {

using namespace scenario;

// Starts the game in folder as its working folder, with HOME set to home (unset when empty);
// output goes to log. Returns the child's id.
pid_t StartGame(const fs::path& folder, const std::string& home, const std::vector<std::string>& args,
                const fs::path& log) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  if (::chdir(folder.c_str()) != 0 || !std::freopen(log.c_str(), "w", stderr)) std::_Exit(99);
  ::unsetenv("XDG_DATA_HOME");
  if (home.empty()) ::unsetenv("HOME");
  else ::setenv("HOME", home.c_str(), 1);
  std::vector<char*> argv{const_cast<char*>(BT_BONETIDE_EXE)};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(BT_BONETIDE_EXE, argv.data());
  std::_Exit(98);
}

int Wait(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The notice object of a dump and whether it shows.
bool NoticeShown(const fs::path& dump) {
  const auto objects = ObjectsByPath(nlohmann::json::parse(ReadFile(dump)));
  const auto it = objects.find("SavingNotice");
  return it != objects.end() && it->second["active"].get<bool>() &&
         ComponentFields(it->second, "SavingNotice")["_shown"].get<bool>();
}

TEST(DataFolder, ASecondInstanceOnALockedFolderPlaysWithoutSavingAndSaysSo) {
  const fs::path folder = TempFolder("second-instance");
  const fs::path data = folder / "data";
  const pid_t first = StartGame(folder, "", {"--headless", "--scene", "MainMenu", "--data-dir", data.string(),
                                             "--dump", "2:" + (folder / "first.json").string()},
                                folder / "first.log");
  struct Stopper {
    pid_t pid;
    ~Stopper() {
      ::kill(pid, SIGTERM);
      Wait(pid);
    }
  } stopFirst{first};
  for (int i = 0; i < 600 && !fs::exists(folder / "first.json"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(fs::exists(folder / "first.json")) << ReadFile(folder / "first.log");
  EXPECT_FALSE(NoticeShown(folder / "first.json"));
  const std::string settingsBefore = ReadFile(data / "settings.json");

  // The second plays a level and buys nothing it could keep: its settings and scores go nowhere.
  const pid_t second = StartGame(folder, "", {"--headless", "--scene", "piratebay", "--data-dir", data.string(),
                                              "--frames", "400", "--bot", "--dump", "300:" + (folder / "second.json").string()},
                                 folder / "second.log");
  EXPECT_EQ(Wait(second), 0) << ReadFile(folder / "second.log");
  const std::string log = ReadFile(folder / "second.log");
  EXPECT_NE(log.find("Data folder \"" + data.string() + "\": another instance of the game is using it; playing "
                     "without saving"),
            std::string::npos)
      << log;
  EXPECT_TRUE(NoticeShown(folder / "second.json"));
  EXPECT_EQ(ReadFile(data / "settings.json"), settingsBefore) << "the second instance wrote the settings";
  EXPECT_FALSE(fs::exists(data / "hs.dat"));
  EXPECT_FALSE(fs::exists(data / "analytics.jsonl"));
}

// Without a home folder there is no data folder: nothing is written, least of all into the
// folder the game was started from.
TEST(DataFolder, WithoutADataFolderNothingIsWrittenIntoTheCurrentFolder) {
  const fs::path folder = TempFolder("no-data-folder");
  const pid_t run = StartGame(folder, "", {"--headless", "--scene", "MainMenu", "--frames", "30", "--dump",
                                           "20:" + (folder / "dump.json").string()},
                              folder / "log");
  EXPECT_EQ(Wait(run), 0) << ReadFile(folder / "log");
  EXPECT_NE(ReadFile(folder / "log").find("playing without saving"), std::string::npos) << ReadFile(folder / "log");
  EXPECT_TRUE(NoticeShown(folder / "dump.json"));
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "log" || name == "dump.json") << "written into the current folder: " << name;
  }
}

}  // namespace
