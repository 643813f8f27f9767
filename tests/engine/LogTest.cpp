/*
 * Logs one line of each kind at each least level into a captured sink and compares what arrived,
 * then checks the parsing of level names. Sink and level are global, so each round puts back what
 * it replaced.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogLevel;

// What reaches the sink at each least level: debug lines only at debug, errors always.
TEST(Log, WritesWhatTheLevelLetThrough) {
  struct Case {
    LogLevel level;
    std::vector<std::string> written;
  };
  const std::vector<Case> cases = {
      {LogLevel::Debug, {"debug", "warning", "once", "error"}},
      {LogLevel::Warning, {"warning", "once", "error"}},
      {LogLevel::Error, {"error"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    // The sink holds a reference to this round's lines, so it must be replaced before they go out
    // of scope.
    const auto previousSink = engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const LogLevel previous = engine::SetLogLevel(c.level);
    engine::LogDebug("debug");
    engine::Log("warning");
    // A text already logged would be dropped in the second round, hence the level's number in it.
    engine::LogOnce("once " + std::to_string(static_cast<int>(c.level)));  // new each time
    engine::LogError("error");
    engine::SetLogLevel(previous);
    engine::SetLogSink(previousSink);
    // Cuts the number off again so the lines match the table.
    for (auto& line : lines)
      if (line.rfind("once", 0) == 0) line = "once";
    EXPECT_EQ(lines, c.written) << static_cast<int>(c.level);
  }
}

TEST(Log, LevelNames) {
  EXPECT_EQ(engine::ParseLogLevel("debug"), LogLevel::Debug);
  EXPECT_EQ(engine::ParseLogLevel("warning"), LogLevel::Warning);
  EXPECT_EQ(engine::ParseLogLevel("error"), LogLevel::Error);
  // Names match exactly, including case and trailing spaces.
  for (const char* wrong : {"", "DEBUG", "info", "debug "}) EXPECT_FALSE(engine::ParseLogLevel(wrong)) << wrong;
}

}  // namespace
