/*
 * Turns each custom event into one JSON object and appends it to the event file, or logs it while
 * no folder is set. A failed write is logged and the event dropped; the caller is not told.
 */
#include "engine/Analytics.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/RegularFile.h"
#include "engine/Time.h"

namespace engine {
namespace {
std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

std::string UtcIsoTime() {
  const std::time_t t = std::chrono::system_clock::to_time_t(Time::UtcNow());
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}
}  // namespace

void Analytics::SetFolder(const std::filesystem::path& folder) { Folder() = folder; }

void Analytics::CustomEvent(const std::string& name, const std::map<std::string, Value>& values) {
  nlohmann::json fields = nlohmann::json::object();
  // Visiting stores the value under its own type, so an int stays a JSON number instead of
  // becoming text.
  for (const auto& entry : values) std::visit([&](const auto& v) { fields[entry.first] = v; }, entry.second);
  if (Folder().empty()) {
    LogDebug("Analytics: " + name + " " + fields.dump());
    return;
  }
  // dump() without an indent escapes line breaks inside strings, so an event always takes exactly
  // one line of the file.
  const nlohmann::json line = {{"time", UtcIsoTime()}, {"event", name}, {"values", fields}};
  const std::filesystem::path file = Folder() / "analytics.jsonl";
  std::string error;
  if (!AppendToRegularFile(file, line.dump() + "\n", error))
    LogOnce("Analytics: cannot write \"" + file.string() + "\": " + error);
}

}  // namespace engine
