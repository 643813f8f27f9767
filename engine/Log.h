#pragma once
// The game's log, to stderr by default. Each line has a level: warnings and errors are written
// by default; debug lines (the diagnostics of the game's components) only at the debug level,
// which `--verbose` or BONETIDE_LOG=debug selects. Tests install a sink to read what was written.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

// A warning: something is wrong or missing, and the game goes on without it.
void Log(std::string_view line);
// Logs a warning only the first time this exact line is seen (missing resources, repeated faults).
void LogOnce(std::string_view line);
// A diagnostic line, for whoever looks inside a run.
void LogDebug(std::string_view line);
// An error: the run cannot do what it was asked.
void LogError(std::string_view line);

// The least level written. Until set, BONETIDE_LOG ("debug", "warning" or "error") decides,
// else warnings. Returns the previous level.
LogLevel SetLogLevel(LogLevel level);
LogLevel GetLogLevel();
// "debug", "warning" or "error"; none for anything else.
std::optional<LogLevel> ParseLogLevel(std::string_view name);

using LogSink = std::function<void(std::string_view)>;
// Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
LogSink SetLogSink(LogSink sink);

}  // namespace engine
