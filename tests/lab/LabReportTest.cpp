// The balance lab from end to end: a short study of two levels with two profiles and two seeds
// writes its report page, figures and plots, and prints its tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/support/GameRun.h"

namespace fs = std::filesystem;

namespace {

// Width and height from a PNG's header; 0 x 0 when the file is not a PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& file) {
  const std::string bytes = scenario::ReadFile(file);
  // The size fields end at byte 24: an 8-byte signature, 8 bytes of chunk length and type, then
  // width and height of 4 bytes each.
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  auto be = [&](std::size_t at) {
    std::uint32_t v = 0;
    // PNG numbers have the highest byte first: 00 00 03 84 gives 900. The cast keeps bytes from
    // 0x80 up from turning negative.
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {be(16), be(20)};
}

TEST(LabReport, AShortStudyOfTwoLevelsAndProfilesWritesThePageFiguresAndPlots) {
  const fs::path dir = scenario::TempFolder("lab");
  const std::string command = std::string(BT_LAB_EXE) + " --levels 1-2 --profiles idle,strong --runs 2 --frames 1000 "
                              "--jobs 2 --game " + BT_BONETIDE_EXE + " --out " + (dir / "report").string() + " >" +
                              (dir / "log").string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << scenario::ReadFile(dir / "log");
  const std::string log = scenario::ReadFile(dir / "log");
  EXPECT_NE(log.find("[   8/8"), std::string::npos) << log;  // progress, one line a run
  EXPECT_NE(log.find("| 2 | idle | 2 |"), std::string::npos) << log;  // the compact table
  EXPECT_NE(log.find("strong - idle"), std::string::npos) << log;     // and the skill gaps

  const nlohmann::json levels = nlohmann::json::parse(scenario::ReadFile(dir / "report" / "levels.json"), nullptr, false);
  ASSERT_TRUE(levels.is_array()) << log;
  ASSERT_EQ(levels.size(), 4u);
  for (const auto& level : levels) {
    EXPECT_EQ(level["runs"], 2);
    // 1000 frames (20 s) stop the runs some 10 s into play: the cap is stated without the intro.
    EXPECT_EQ(level["wins"], 0);
    EXPECT_GT(level["capSeconds"].get<double>(), 5);
    EXPECT_LT(level["capSeconds"].get<double>(), 12);
  }
  EXPECT_EQ(levels[0]["profile"], "idle");
  EXPECT_EQ(levels[1]["profile"], "strong");
  const std::string runs = scenario::ReadFile(dir / "report" / "runs.csv");
  EXPECT_EQ(std::count(runs.begin(), runs.end(), '\n'), 9) << runs;  // a header and eight runs
  const std::string table = scenario::ReadFile(dir / "report" / "levels.csv");
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 5) << table;  // a header, each level and profile
  EXPECT_NE(table.find("\n2,strong,"), std::string::npos) << table;

  const std::string page = scenario::ReadFile(dir / "report" / "index.html");
  for (const char* plot : {"win-rate.png", "time-to-target.png", "death-causes.png", "blocks.png"}) {
    EXPECT_NE(page.find(std::string("src=\"") + plot + "\""), std::string::npos) << plot;
    EXPECT_EQ(PngSize(dir / "report" / plot), (std::pair<std::uint32_t, std::uint32_t>{900, 480})) << plot;
  }
  for (const char* plot : {"herd-L1.png", "herd-L2.png"}) {  // small multiples
    EXPECT_NE(page.find(std::string("src=\"") + plot + "\""), std::string::npos) << plot;
    EXPECT_EQ(PngSize(dir / "report" / plot), (std::pair<std::uint32_t, std::uint32_t>{330, 230})) << plot;
  }
  EXPECT_NE(page.find("<td>idle</td>"), std::string::npos);
  EXPECT_NE(page.find("Skill gaps"), std::string::npos);
}

TEST(LabReport, AMissingGameIsSaidAndNothingRuns) {
  const fs::path dir = scenario::TempFolder("lab-nogame");
  // The game path points into the test's own folder, where no such file was made.
  const std::string command = std::string(BT_LAB_EXE) + " --levels 1 --runs 1 --game " + (dir / "none").string() +
                              " --out " + (dir / "report").string() + " >" + (dir / "log").string() + " 2>&1";
  const int status = std::system(command.c_str());
  // On POSIX, system() returns a packed wait status, so the exit code must be taken out of it.
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(scenario::ReadFile(dir / "log").find("no game at"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "report" / "index.html"));
}

}  // namespace
