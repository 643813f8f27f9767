// The balance lab from end to end: a short study of two levels with two seeds writes its
// report page, figures and the five plots.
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

TEST(LabReport, AShortStudyOfTwoLevelsWritesThePageFiguresAndPlots) {
  const fs::path dir = scenario::TempFolder("lab");
  // Two levels with two runs each make the four runs counted below.
  const std::string command = std::string(BT_LAB_EXE) + " --levels 1-2 --runs 2 --frames 400 --jobs 2 --game " +
                              BT_BONETIDE_EXE + " --out " + (dir / "report").string() + " >" + (dir / "log").string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << scenario::ReadFile(dir / "log");
  const std::string log = scenario::ReadFile(dir / "log");
  EXPECT_NE(log.find("[   4/4"), std::string::npos) << log;  // progress, one line a run

  // With exceptions off, bad or missing JSON gives a value that is no array, so the next check
  // fails and shows the log.
  const nlohmann::json levels = nlohmann::json::parse(scenario::ReadFile(dir / "report" / "levels.json"), nullptr, false);
  ASSERT_TRUE(levels.is_array()) << log;
  ASSERT_EQ(levels.size(), 2u);
  for (const auto& level : levels) EXPECT_EQ(level["runs"], 2);
  const std::string csv = scenario::ReadFile(dir / "report" / "runs.csv");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 5) << csv;  // a header and four runs

  const std::string page = scenario::ReadFile(dir / "report" / "index.html");
  for (const char* plot : {"win-rate.png", "time-to-target.png", "herd-over-time.png", "death-causes.png", "blocks.png"}) {
    // The page names each plot without a folder, so the images have to lie beside it.
    EXPECT_NE(page.find(std::string("src=\"") + plot + "\""), std::string::npos) << plot;
    EXPECT_EQ(PngSize(dir / "report" / plot), (std::pair<std::uint32_t, std::uint32_t>{900, 480})) << plot;
  }
  EXPECT_NE(page.find("<td>1</td>"), std::string::npos);
  EXPECT_NE(page.find("<td>2</td>"), std::string::npos);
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
