// How the game starts from a shell: without a display it refuses at once with one line, a
// normal start says nothing, --verbose shows the diagnostics, and --help and the manual page
// describe the same options.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <set>
#include <sstream>

#include "tests/support/GameRun.h"

namespace {

using namespace scenario;

// Runs the game with the default log level (the tests themselves write every level).
int RunAtDefaultLevel(const std::string& env, const std::string& args, const fs::path& log) {
  const std::string command = "env -u BONETIDE_LOG " + env + " " + BT_BONETIDE_EXE + " " + args + " >" +
                              log.string() + " 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Start, WithoutADisplayRefusesAtOnceWithOneLine) {
  const fs::path dir = TempFolder("nodisplay");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(RunAtDefaultLevel("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 100 --data-dir " + (dir / "data").string(),
                dir / "log"),
            1);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const auto lines = Lines(ReadFile(dir / "log"));
  ASSERT_EQ(lines.size(), 1u) << ReadFile(dir / "log");
  EXPECT_NE(lines[0].find("no display"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("--headless"), std::string::npos) << lines[0];
  EXPECT_FALSE(fs::exists(dir / "data")) << "nothing is written by a run that does not start";
  EXPECT_LT(seconds, 10.0);  // a hang guard only: it returns long before any frame would run
}

// The menu and the play scene run with their diagnostics at the debug level only.
TEST(Start, ANormalRunLogsNothingAndVerboseShowsTheDiagnostics) {
  const fs::path dir = TempFolder("quiet");
  struct Case {
    std::string env, args;
    bool diagnostics;
  };
  const std::vector<Case> cases = {
      {"", "", false},
      {"", "--verbose", true},
      {"BONETIDE_LOG=debug", "", true},
      {"BONETIDE_LOG=error", "", false},
  };
  int n = 0;
  for (const auto& c : cases) {
    const fs::path log = dir / ("log" + std::to_string(++n));
    for (const char* scene : {"MainMenu", "piratebay"}) {
      ASSERT_EQ(RunAtDefaultLevel(c.env, "--headless --bot --frames 600 --seed 4 --scene " + std::string(scene) + " " + c.args +
                               " --data-dir " + (dir / ("data" + std::to_string(n))).string(),
                    log),
                0)
          << ReadFile(log);
      const std::string text = ReadFile(log);
      if (c.diagnostics)
        EXPECT_NE(text.find("strings: "), std::string::npos) << c.env << c.args << " " << scene << "\n" << text;
      else
        EXPECT_EQ(text, "") << c.env << c.args << " " << scene;
    }
  }
}

// Every option the game takes has its own line in --help, with words after it, and its own
// entry in the manual page.
TEST(Start, HelpAndTheManualPageDescribeEveryOption) {
  const fs::path dir = TempFolder("help");
  ASSERT_EQ(RunAtDefaultLevel("", "--help", dir / "help"), 0);
  const std::string help = ReadFile(dir / "help");
  const std::string manual = ReadFile(fs::path(BT_SOURCE_DIR) / "apps/bonetide/bonetide.6");
  std::set<std::string> described;
  const std::regex optionLine(R"(^  (?:-\w, )?\s*(--[a-z-]+)(?: [A-Zx:]+)?\s{2,}\S)");
  for (const auto& line : Lines(help)) {
    std::smatch m;
    if (std::regex_search(line, m, optionLine)) described.insert(m[1]);
  }
  for (const char* option : {"--help", "--version", "--fullscreen", "--window", "--window-size", "--lang", "--scene",
                             "--data-dir", "--verbose", "--headless", "--frames", "--seed", "--bot", "--script",
                             "--record", "--replay", "--dump", "--screenshot", "--run-summary"}) {
    EXPECT_EQ(described.count(option), 1u) << option << "\n" << help;
    // A manual entry: ".TP" then the option in bold (".B \-\-bot", ".BI \-\-seed " S"", ...).
    const std::string roff = std::regex_replace(std::string(option), std::regex("-"), R"(\\-)");
    EXPECT_TRUE(std::regex_search(manual, std::regex(R"(\.TP\n\.B[IR]? [^\n]*)" + roff + R"((?![a-z\\]))")))
        << option;
  }
  for (const char* section : {".SH ENVIRONMENT", "BONETIDE_RESOURCES", "BONETIDE_LOG", ".SH FILES", "settings.json",
                              "hs.dat", "analytics.jsonl"})
    EXPECT_NE(manual.find(section), std::string::npos) << section;
}

}  // namespace
