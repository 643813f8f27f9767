#include "engine/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/DurableFile.h"
#include "engine/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("bt-settings-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
  const char* garbage[] = {"\x01\x02garbage{{{", "", "[1, 2]", R"({"ints": {"A": "x"}})", R"({"floats": 3})"};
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

}  // namespace
