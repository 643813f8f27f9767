#pragma once
// The game's diagnostic log: plain lines without levels, to stderr by default.
// Tests install a sink to read what was written.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

void Log(std::string_view line);
// Logs a line only the first time this exact line is seen (missing resources, repeated faults).
void LogOnce(std::string_view line);

using LogSink = std::function<void(std::string_view)>;
// Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
LogSink SetLogSink(LogSink sink);

}  // namespace engine
