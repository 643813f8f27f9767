// The progress stores in the settings store: defaults of a fresh install, values that survive
// a restart of the program, best results that are never lowered, blocks and skin locks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/SettingsStore.h"
#include "game/LevelManager.h"
#include "game/Loadout.h"
#include "game/MoneyBlocks.h"
#include "game/ScoreStore.h"
#include "game/SkinLocker.h"

namespace fs = std::filesystem;
using engine::Settings;

namespace {

// The settings store, the Loadout cache, the money blocks and the skin locker are reached through
// static calls, so state would leak from one test to the next. SetUp and TearDown therefore both
// reset it, and the process id in the folder name keeps test processes running side by side off
// each other's file.
class ProgressStores : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("bt-progress-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    Settings::Open(folder / "settings.json");
    // Loadout keeps its own cache beside the store, so a newly opened file takes effect only once
    // that cache is forgotten.
    Loadout::ForgetCache();
  }
  void TearDown() override {
    Settings::Close();
    Settings::Store().DeleteAll();
    Loadout::ForgetCache();
    fs::remove_all(folder);
  }
  // Closes the program's store and opens the file again, as a new run of the game does.
  void Restart() {
    // The cache is dropped last: without that, the skin and the herd size could be answered from
    // memory and the test would prove nothing about the file.
    Settings::Close();
    Settings::Open(folder / "settings.json");
    Loadout::ForgetCache();
  }
  fs::path folder;
};

TEST_F(ProgressStores, AFreshInstallHasTheStartingValues) {
  // Later tests count on these 25 blocks, for example 25 + 75 = 100 after a restart and 25 - 20 =
  // 5 in the write cases.
  EXPECT_EQ(MoneyBlocks::Blocks(), 25);
  EXPECT_EQ(Loadout::Skin(), 0);
  EXPECT_EQ(Loadout::HerdStartSize(), 1);
  EXPECT_EQ(ScoreStore::SavedScore(), 0);
  EXPECT_EQ(ScoreStore::MassScore(), 0);
  // For this record a lower time is better, so infinity stands for no result yet and the first
  // finite time beats it.
  EXPECT_EQ(ScoreStore::GigantusTime(), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ScoreStore::SurvivalTime(), 0);
}

TEST_F(ProgressStores, EveryStoreSurvivesARestart) {
  MoneyBlocks::AddBlocks(75);
  Loadout::SetSkin(3);
  Loadout::SetHerdStartSize(4);
  ScoreStore::SetSavedScore(420);
  ScoreStore::SetMassScore(900);
  ScoreStore::SetGigantusTime(80);
  ScoreStore::SetSurvivalTime(33);
  SkinLocker::Load(nlohmann::json::parse(R"({"Skins": [{"Cost": 0}, {"Cost": 100}]})"), "test");
  // Load has just sized Unlocked to the two skins of the catalogue, which makes index 1 valid.
  // Skin 1 costs 100, so only the saved flag can unlock it after the restart.
  SkinLocker::Unlocked[1] = true;
  SkinLocker::Save();
  Restart();
  EXPECT_EQ(MoneyBlocks::Blocks(), 100);
  EXPECT_EQ(Loadout::Skin(), 3);
  EXPECT_EQ(Loadout::HerdStartSize(), 4);
  EXPECT_EQ(ScoreStore::SavedScore(), 420);
  EXPECT_EQ(ScoreStore::MassScore(), 900);
  EXPECT_EQ(ScoreStore::GigantusTime(), 80);
  EXPECT_EQ(ScoreStore::SurvivalTime(), 33);
  // Restart leaves the static Unlocked list alone. Loading the catalogue again rebuilds it from
  // the stored flags, so the check sees what was saved and not what stayed in memory.
  SkinLocker::Load(nlohmann::json::parse(R"({"Skins": [{"Cost": 0}, {"Cost": 100}]})"), "test");
  EXPECT_EQ(SkinLocker::Unlocked, (std::vector<bool>{true, true}));
}

// The direction differs per record: mass and survival time keep the higher value (300 over 200, 55
// over 40), the Gigantus time keeps the lower one (90 over 120).
TEST_F(ProgressStores, BestResultsAreOnlyEverImproved) {
  ScoreStore::SetMassScore(300);
  ScoreStore::SetMassScore(200);
  ScoreStore::SetGigantusTime(90);
  ScoreStore::SetGigantusTime(120);
  ScoreStore::SetSurvivalTime(40);
  ScoreStore::SetSurvivalTime(55);
  EXPECT_EQ(ScoreStore::MassScore(), 300);
  EXPECT_EQ(ScoreStore::GigantusTime(), 90);
  EXPECT_EQ(ScoreStore::SurvivalTime(), 55);
}

TEST_F(ProgressStores, SpendingNeedsEnoughBlocksAndEveryChangeReportsTheNewTotal) {
  std::vector<int> totals;
  auto token = MoneyBlocks::OnChanged.Subscribe([&](int total) { totals.push_back(total); });
  // With 25 blocks, 26 is one too many and must change nothing, while exactly 25 is allowed and
  // leaves 0.
  EXPECT_FALSE(MoneyBlocks::SpendBlocks(26));
  EXPECT_TRUE(MoneyBlocks::SpendBlocks(25));
  EXPECT_EQ(MoneyBlocks::Blocks(), 0);
  MoneyBlocks::AddBlocks(7);
  // OnChanged outlives this test and the handler refers to a local vector, so it has to be removed
  // before the vector goes away.
  MoneyBlocks::OnChanged.Unsubscribe(token);
  EXPECT_EQ(totals, (std::vector<int>{0, 7}));  // the failed spend raised nothing
}

// An edited store near the top of the range plus a reward stays the largest total.
TEST_F(ProgressStores, BlocksStopAtTheLargestTotalInsteadOfWrappingRound) {
  // This is 47 below the largest int, 2147483647, so a plain addition of 500 would overflow. The
  // total is held at the maximum, and spending counts down from there.
  Settings::SetInt(MoneyBlocks::MONEY_BLOCKS, 2147483600);
  MoneyBlocks::AddBlocks(500);
  EXPECT_EQ(MoneyBlocks::Blocks(), std::numeric_limits<int>::max());
  EXPECT_TRUE(MoneyBlocks::SpendBlocks(300));
  EXPECT_EQ(MoneyBlocks::Blocks(), std::numeric_limits<int>::max() - 300);
}

struct WriteCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything and may only act
  // on static state.
  void (*change)();
  const char* key;  // under "ints" in the file
  int stored;
};
// Lets a failing case be reported by its name instead of a dump of the struct's bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ProgressWrites : public ProgressStores, public ::testing::WithParamInterface<WriteCase> {};

// Each change of progress asks for a write, which the next frame's due check makes.
TEST_P(ProgressWrites, AreAskedForWhenTheyHappen) {
  // Shows that opening the store leaves no write pending. Otherwise the successful flush below
  // could not be credited to the change under test.
  ASSERT_FALSE(Settings::Store().FlushIfDue(0)) << "nothing asked for yet";
  GetParam().change();
  ASSERT_TRUE(Settings::Store().FlushIfDue(0));
  // Exceptions are turned off here, so a missing or broken file gives a discarded value, which the
  // is_object check turns into an ordinary test failure.
  const auto file = nlohmann::json::parse(std::ifstream(folder / "settings.json"), nullptr, false);
  ASSERT_TRUE(file.is_object());
  EXPECT_EQ(file["ints"][GetParam().key], GetParam().stored) << file.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ProgressWrites,
    ::testing::Values(WriteCase{"BlocksEarned", [] { MoneyBlocks::AddBlocks(500); }, "MONEY_BLOCKS", 525},
                      WriteCase{"BlocksSpent", [] { MoneyBlocks::SpendBlocks(20); }, "MONEY_BLOCKS", 5},
                      WriteCase{"BiggerHerdBought", [] { Loadout::SetHerdStartSize(3); }, "HERD_START_SIZE", 3},
                      WriteCase{"SkinBought",
                                [] {
                                  // The list is set directly, without a catalogue. Save stores a
                                  // flag per index, and the case looks at the one for index 1.
                                  SkinLocker::Unlocked = {true, true};
                                  SkinLocker::Save();
                                },
                                "SKIN_UNLOCKED_1", 1},
                      WriteCase{"SkinChosen", [] { Loadout::SetSkin(2); }, "SELECTED_SKIN", 2},
                      WriteCase{"RunningScoreStored", [] { ScoreStore::SetSavedScore(340); }, "SAVE_SCORE_HERD", 340},
                      WriteCase{"LevelCompleted",
                                [] {
                                  // The level is fixed first because the unlock counts from the
                                  // current one: completing level 0 stores 1 as the highest.
                                  LevelManager::SetLevel(0);
                                  LevelManager::UnlockNextLevel();
                                },
                                "BTD_HIGHEST_LEVEL", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressStores, ResetPerksTakesTheStartSizeBack) {
  Loadout::SetHerdStartSize(3);
  Loadout::ResetPerks();
  EXPECT_EQ(Loadout::HerdStartSize(), 1);
}

TEST_F(ProgressStores, FreeAndBoughtSkinsAreUnlockedOthersStayLocked) {
  const auto catalogue = nlohmann::json::parse(R"({"Skins": [{"Cost": 100}, {"Cost": 0}, {"Cost": 250}]})");
  SkinLocker::Load(catalogue, "test");
  // The first skin is open although it costs 100 and has no stored flag, the second because it
  // costs nothing. The third, at 250, stays locked until its flag is set and the catalogue is
  // loaded again.
  EXPECT_EQ(SkinLocker::Unlocked, (std::vector<bool>{true, true, false}));
  Settings::SetInt("SKIN_UNLOCKED_2", 1);
  SkinLocker::Load(catalogue, "test");
  EXPECT_EQ(SkinLocker::Unlocked, (std::vector<bool>{true, true, true}));
}

TEST_F(ProgressStores, AMalformedCatalogueLeavesNoSkinsInsteadOfFailing) {
  SkinLocker::Load(nlohmann::json::parse(R"({"Skins": 5})"), "test");
  EXPECT_TRUE(SkinLocker::Skins.Skins.empty());
  EXPECT_TRUE(SkinLocker::Unlocked.empty());
}

// A hostile catalogue is read without touching memory it does not own, throwing or undefined
// conversions, and no price it states can make a purchase pay the player.
TEST_F(ProgressStores, AHostileCatalogueGivesSkinsWithSafePrices) {
  // The costs list gives the expected price of each loaded skin, empty when no skin may result. An
  // unusable cost becomes 1000000, whereas a wrong Skin or Shape leaves a good cost of 7 as it is.
  struct Case {
    const char* name;
    const char* json;
    std::vector<int> costs;
  };
  const std::vector<Case> cases = {
      {"no list", R"({"Skinz": []})", {}},
      {"not an object", R"([1, 2])", {}},
      {"huge cost", R"({"Skins": [{"Cost": 0}, {"Cost": 1e30}]})", {0, 1000000}},
      {"negative cost", R"({"Skins": [{"Cost": 0}, {"Cost": -1000000}]})", {0, 1000000}},
      {"fractional cost", R"({"Skins": [{"Cost": 0}, {"Cost": 2.5}]})", {0, 1000000}},
      {"cost as text", R"({"Skins": [{"Cost": 0}, {"Cost": "free"}]})", {0, 1000000}},
      {"skin and shape of the wrong type", R"({"Skins": [{"Cost": 0}, {"Skin": "x", "Shape": 5, "Cost": 7}]})", {0, 7}},
      {"entry that is not an object", R"({"Skins": [{"Cost": 0}, 3]})", {0, 1000000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkinLocker::Load(nlohmann::json::parse(c.json), "test");
    std::vector<int> costs;
    for (const SkinData& skin : SkinLocker::Skins.Skins) costs.push_back(skin.Cost);
    EXPECT_EQ(costs, c.costs);
    const int blocks = MoneyBlocks::Blocks();
    for (const SkinData& skin : SkinLocker::Skins.Skins) {
      // Only prices above the balance are tried. With the starting 25 blocks, 0 and 7 are passed
      // over and 1000000 has to be refused, so the balance must be the same at the end of every
      // case.
      if (skin.Cost > blocks) {
        EXPECT_FALSE(MoneyBlocks::SpendBlocks(skin.Cost));
      }
    }
    EXPECT_EQ(MoneyBlocks::Blocks(), blocks);
  }
}

TEST_F(ProgressStores, TheShippedCatalogueLoads) {
  SkinLocker::Load();
  // An assertion that ends the test, because the next line reads the first entry and must not do
  // so on an empty list.
  ASSERT_EQ(SkinLocker::Skins.Skins.size(), 8u);
  EXPECT_EQ(SkinLocker::Skins.Skins[0].Cost, 0);
}

struct TimeCase {
  const char* name;
  float seconds;
  const char* text;
};
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class TimeToString : public ::testing::TestWithParam<TimeCase> {};

// Each field is padded to two digits and seconds keep two decimals: 3725.25 is 1 h (3600), 2 min
// (120) and 5.25 s, giving 01:02:05.25. Infinity, the Gigantus time of a fresh install, has no
// such split and shows dashes.
TEST_P(TimeToString, FormatsHoursMinutesAndSeconds) {
  EXPECT_EQ(ScoreStore::TimeToString(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, TimeToString,
                         ::testing::Values(TimeCase{"UnderTenSeconds", 7.5f, "00:00:07.50"},
                                           TimeCase{"OverAMinute", 65.5f, "00:01:05.50"},
                                           TimeCase{"OverAnHour", 3725.25f, "01:02:05.25"},
                                           TimeCase{"NoBestTimeYet", std::numeric_limits<float>::infinity(), "--:--:--.--"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
