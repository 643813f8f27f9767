#include "engine/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/DurableFile.h"
#include "engine/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A parameterised test's name holds a '/': it becomes part of the folder's name, not a
    // folder of its own, so the whole folder goes at the end.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    folder = fs::temp_directory_path() / ("bt-settings-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    file = folder / "settings.json";
    previousSink = SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override {
    SetLogSink(previousSink);
    fs::remove_all(folder);
  }
  void WriteRaw(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

  fs::path folder, file;
  std::vector<std::string> logged;
  LogSink previousSink;
};

TEST_F(SettingsStoreTest, DefaultsStoredValuesAndTypes) {
  {
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("MONEY_BLOCKS", 25), 25);
    store.SetInt("MONEY_BLOCKS", 40);
    store.SetFloat("SAVE_SCORE_MODE_SURVIVAL", INFINITY);
    store.SetString("AD_POSTPONE_TIMESTAMP", "2026-12-22T10:00:00Z");
    store.SetInt("GONE", 1);
    store.DeleteKey("GONE");
    EXPECT_TRUE(store.Flush());
  }
  SettingsStore reopened(file);
  EXPECT_EQ(reopened.GetInt("MONEY_BLOCKS", 25), 40);
  EXPECT_TRUE(std::isinf(reopened.GetFloat("SAVE_SCORE_MODE_SURVIVAL", 0)));
  EXPECT_EQ(reopened.GetString("AD_POSTPONE_TIMESTAMP"), "2026-12-22T10:00:00Z");
  EXPECT_FALSE(reopened.HasKey("GONE"));
  EXPECT_EQ(reopened.GetFloat("MONEY_BLOCKS", -1), -1);  // stored as an int: the float default
  EXPECT_TRUE(logged.empty());
}

TEST_F(SettingsStoreTest, GarbageFileIsSetAsideWithOneLogLine) {
  const char* garbage[] = {"\x01\x02garbage{{{", "", "[1, 2]", R"({"floats": 3})"};
  for (const char* text : garbage) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    logged.clear();
    WriteRaw(file, text);
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("MONEY_BLOCKS", 25), 25) << text;
    ASSERT_EQ(logged.size(), 1u) << text;
    EXPECT_NE(logged[0].find("using defaults"), std::string::npos);
    EXPECT_TRUE(fs::exists(file.string() + ".bad")) << text;
  }
}

TEST_F(SettingsStoreTest, CorruptFileFallsBackToTheBackup) {
  {
    SettingsStore store(file);
    store.SetInt("BTD_HIGHEST_LEVEL", 3);
    store.Flush();
    store.SetInt("BTD_HIGHEST_LEVEL", 4);
    store.Flush();  // the previous good copy is now the backup
  }
  WriteRaw(file, "{ torn");
  {
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("BTD_HIGHEST_LEVEL"), 3);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("using the backup"), std::string::npos);
  }
  // The restored values were written back as the main file.
  SettingsStore again(file);
  EXPECT_EQ(again.GetInt("BTD_HIGHEST_LEVEL"), 3);
  EXPECT_EQ(logged.size(), 1u);
}

TEST_F(SettingsStoreTest, KillingTheWriterNeverLeavesAnUnloadableFile) {
  {
    SettingsStore first(file);  // a good file exists before the first kill
    first.SetInt("COUNTER", 0);
    first.SetString("PADDING", std::string(1000, 'x'));
  }
  for (int round = 0; round < 25; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SettingsStore store(file);
      for (int i = 0;; ++i) {
        store.SetInt("COUNTER", i);
        store.SetString("PADDING", std::string(static_cast<std::size_t>(1000 + i % 5000), 'x'));
        store.Flush();
      }
    }
    ::usleep(static_cast<useconds_t>(2000 + (round * 7919) % 20000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    SettingsStore store(file);
    EXPECT_TRUE(logged.empty()) << "round " << round << ": " << (logged.empty() ? "" : logged[0]);
    EXPECT_GE(store.GetInt("COUNTER", -1), 0) << "round " << round;
    EXPECT_EQ(store.GetString("PADDING").size(), static_cast<std::size_t>(1000 + store.GetInt("COUNTER") % 5000));
  }
}

// One value of the wrong type or out of range: that key keeps its default, every other key is
// kept, one line names the file and the key, and the next write leaves the bad key out.
struct BadKey {
  const char* name;
  const char* text;
  const char* expected;
};
void PrintTo(const BadKey& c, std::ostream* os) { *os << c.name; }
class SettingsBadKeyTest : public SettingsStoreTest, public ::testing::WithParamInterface<BadKey> {};

TEST_P(SettingsBadKeyTest, ResetsOnlyThatKey) {
  WriteRaw(file, GetParam().text);
  {
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("KEEP", -1), 7);
    EXPECT_EQ(store.GetString("NAME"), "zed");
    EXPECT_FALSE(store.HasKey("A"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("settings.json\" at " + std::string(GetParam().expected)), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("the key keeps its default"), std::string::npos) << logged[0];
  }
  EXPECT_FALSE(fs::exists(file.string() + ".bad"));
  SettingsStore again(file);
  EXPECT_EQ(again.GetInt("KEEP", -1), 7);
  EXPECT_EQ(logged.size(), 1u);  // rewritten without the bad key
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SettingsBadKeyTest,
    ::testing::Values(
        BadKey{"IntAsText", R"({"ints": {"A": "x", "KEEP": 7}, "strings": {"NAME": "zed"}})", "/ints/A: expected an integer"},
        BadKey{"IntAboveRange", R"({"ints": {"A": 4294967296, "KEEP": 7}, "strings": {"NAME": "zed"}})", "/ints/A"},
        BadKey{"IntFarAboveRange", R"({"ints": {"A": 18446744073709551615, "KEEP": 7}, "strings": {"NAME": "zed"}})",
               "/ints/A"},
        BadKey{"IntBelowRange", R"({"ints": {"A": -2147483649, "KEEP": 7}, "strings": {"NAME": "zed"}})", "/ints/A"},
        BadKey{"IntAsFraction", R"({"ints": {"A": 1.5, "KEEP": 7}, "strings": {"NAME": "zed"}})", "/ints/A"},
        BadKey{"FloatBeyondFloat", R"({"ints": {"KEEP": 7}, "floats": {"A": 1e300}, "strings": {"NAME": "zed"}})",
               "/floats/A: expected a number"},
        BadKey{"FloatAsWord", R"({"ints": {"KEEP": 7}, "floats": {"A": "fast"}, "strings": {"NAME": "zed"}})", "/floats/A"},
        BadKey{"StringAsNumber", R"({"ints": {"KEEP": 7}, "strings": {"A": 5, "NAME": "zed"}})",
               "/strings/A: expected a string"}),
    [](const auto& info) { return std::string(info.param.name); });

// A settings path that is not a regular file is never read (a pipe or a device would block or
// never end): one line, and the defaults.
TEST_F(SettingsStoreTest, SpecialFilesAreNotRead) {
  struct Special {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const Special specials[] = {
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
  };
  for (const Special& s : specials) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    logged.clear();
    s.make(file);
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("MONEY_BLOCKS", 25), 25) << s.what;
    ASSERT_EQ(logged.size(), 1u) << s.what;
    EXPECT_NE(logged[0].find("not a regular file"), std::string::npos) << s.what << ": " << logged[0];
  }
}

// Every corrupt file is kept in one of a bounded number of slots; once they are all taken the
// oldest copy makes room, so the newest corrupt file is always among them.
TEST_F(SettingsStoreTest, SetAsideCopiesAreBoundedAndKeepTheNewest) {
  for (int round = 0; round < 8; ++round) {
    logged.clear();
    const std::string text = "corrupt " + std::to_string(round);
    WriteRaw(file, text);
    // Distinct times, so "oldest" is well defined whatever the file system's resolution.
    SettingsStore store(file);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].find("kept as \"\""), std::string::npos) << logged[0];
    int slots = 0;
    bool newestKept = false;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".bad") == std::string::npos) continue;
      ++slots;
      fs::last_write_time(entry.path(), fs::last_write_time(entry.path()) - std::chrono::seconds(100));
      std::ifstream in(entry.path());
      std::string content;
      std::getline(in, content);
      if (content == text) newestKept = true;
    }
    EXPECT_EQ(slots, std::min(round + 1, 5)) << "round " << round;
    EXPECT_TRUE(newestKept) << "round " << round;
    fs::remove(file);
  }
}

// Two instances on one data folder: a write never uses, truncates or renames the temporary file
// another writer is still filling (which would leave the settings file empty for a moment).
// Temporary files a dead writer left are removed once they are old.
TEST_F(SettingsStoreTest, WritesLeaveOtherWritersTemporaryFilesAlone) {
  const fs::path stale = file.string() + ".tmp.99999.0";
  const fs::path busy[] = {file.string() + ".tmp", file.string() + ".tmp.99998.0"};
  WriteRaw(stale, "left by a crash");
  for (const auto& b : busy) WriteRaw(b, "half written");
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
  {
    SettingsStore store(file);
    store.SetInt("COUNTER", 1);
    ASSERT_TRUE(store.Flush());
    store.SetInt("COUNTER", 2);
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_FALSE(fs::exists(stale));
  for (const auto& b : busy) {
    std::ifstream in(b);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "half written") << b;
  }
  EXPECT_EQ(SettingsStore(file).GetInt("COUNTER"), 2);
}

}  // namespace
