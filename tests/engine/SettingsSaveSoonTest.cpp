// Writes asked for with SaveSoon: made by the next due check, batched to one per interval, and
// none when nothing changed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

class SaveSoon : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("bt-save-soon-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  int OnDisk(const engine::SettingsStore& store, const char* key) const {
    const auto json = nlohmann::json::parse(std::ifstream(store.File()), nullptr, false);
    return json.is_object() && json["ints"].contains(key) ? json["ints"][key].get<int>() : -1;
  }
  fs::path folder;
};

TEST_F(SaveSoon, WritesAtTheNextDueCheckAndAtMostOncePerInterval) {
  engine::SettingsStore store(folder / "settings.json");
  const double step = engine::SettingsStore::kSaveInterval;
  store.SetInt("A", 1);
  EXPECT_FALSE(store.FlushIfDue(0)) << "a change alone is written at the close, not at once";
  store.SaveSoon();
  EXPECT_TRUE(store.FlushIfDue(10));
  EXPECT_EQ(OnDisk(store, "A"), 1);

  store.SetInt("A", 2);
  store.SaveSoon();
  EXPECT_FALSE(store.FlushIfDue(10 + step / 2));  // too soon after the last write
  EXPECT_EQ(OnDisk(store, "A"), 1);
  store.SetInt("A", 3);
  store.SaveSoon();
  EXPECT_TRUE(store.FlushIfDue(10 + step));  // both changes in one write
  EXPECT_EQ(OnDisk(store, "A"), 3);

  store.SaveSoon();  // asked for with nothing changed: no write
  const auto written = fs::last_write_time(store.File());
  EXPECT_FALSE(store.FlushIfDue(20));
  EXPECT_EQ(fs::last_write_time(store.File()), written);
}

}  // namespace
