/*
 * Filters lines by level and hands those that pass to the installed sink or, without one, to
 * stderr. Sink and threshold are function-local statics built on first use, so logging also works
 * during other static initialisation.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace engine {
namespace {
LogSink& Sink() {
  static LogSink sink;
  return sink;
}
LogLevel LevelFromEnvironment() {
  const char* name = std::getenv("BONETIDE_LOG");
  if (!name || !*name) return LogLevel::Warning;
  if (auto level = ParseLogLevel(name)) return *level;
  std::fprintf(stderr, "BONETIDE_LOG: \"%s\" is not debug, warning or error; warnings are written\n", name);
  return LogLevel::Warning;
}
// The environment is read once, at the first use; afterwards only SetLogLevel() changes the
// threshold.
LogLevel& Level() {
  static LogLevel level = LevelFromEnvironment();
  return level;
}
// Relies on the enum's order, Debug < Warning < Error.
void Write(LogLevel level, std::string_view line) {
  if (level < Level()) return;
  if (Sink()) {
    Sink()(line);
    return;
  }
  // A string_view need not end in a null, hence the explicit length.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
}  // namespace

void Log(std::string_view line) { Write(LogLevel::Warning, line); }
void LogDebug(std::string_view line) { Write(LogLevel::Debug, line); }
void LogError(std::string_view line) { Write(LogLevel::Error, line); }

// A line is remembered even if the threshold drops it.
void LogOnce(std::string_view line) {
  static std::set<std::string, std::less<>> seen;
  if (seen.insert(std::string(line)).second) Log(line);
}

LogLevel SetLogLevel(LogLevel level) {
  const LogLevel previous = Level();
  Level() = level;
  return previous;
}

LogLevel GetLogLevel() { return Level(); }

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
  if (name == "debug") return LogLevel::Debug;
  if (name == "warning") return LogLevel::Warning;
  if (name == "error") return LogLevel::Error;
  return std::nullopt;
}

LogSink SetLogSink(LogSink sink) {
  LogSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

}  // namespace engine
