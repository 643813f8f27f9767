// Analytics events as JSON lines in the data folder, and what stands in that file's place.
#include "engine/Analytics.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/DurableFile.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("bt-analytics-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::Analytics::SetFolder(folder);
    previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override {
    engine::SetLogSink(previousSink);
    engine::Analytics::SetFolder({});
    fs::remove_all(folder);
  }
  fs::path File() const { return folder / "analytics.jsonl"; }

  fs::path folder;
  std::vector<std::string> logged;
  engine::LogSink previousSink;
};

TEST_F(AnalyticsTest, EventsAreAppendedOneLineEach) {
  engine::Analytics::CustomEvent("unlock.level", {{"level", 3}});
  engine::Analytics::CustomEvent("bigger.herd", {{"", 0}});
  const std::string text = engine::ReadWholeFile(File()).value_or("");
  EXPECT_NE(text.find(R"("event":"unlock.level")"), std::string::npos);
  EXPECT_NE(text.find(R"("level":3)"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

// A pipe nobody reads would hold the game for ever at the first event: it is refused at once.
TEST_F(AnalyticsTest, APipeInTheFilesPlaceIsRefusedWithoutBlocking) {
  ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
  std::atomic<bool> returned{false};
  std::thread writer([&] {
    engine::Analytics::CustomEvent("unlock.level", {{"level", 1}});
    returned = true;
  });
  for (int i = 0; i < 200 && !returned; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const bool blocked = !returned;
  if (blocked) ::close(::open(File().c_str(), O_RDONLY | O_NONBLOCK));  // lets a blocked writer go
  writer.join();
  EXPECT_FALSE(blocked) << "the event waited for a reader of the pipe";
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("Analytics: cannot write"), std::string::npos) << logged[0];

  // With a reader at the other end the pipe still is not the file.
  const int reader = ::open(File().c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  logged.clear();
  engine::Analytics::CustomEvent("unlock.level", {{"level", 2}});
  ::close(reader);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("not a regular file"), std::string::npos) << logged[0];
}

}  // namespace
