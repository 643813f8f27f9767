#pragma once
// Custom analytics events, kept as JSON lines in "analytics.jsonl" in the data folder:
//   {"time": "2025-03-01T12:00:00Z", "event": "unlock.level", "values": {"level": 5}}
// Until the application names the folder, events are written to the log only.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Analytics {
 public:
  using Value = std::variant<std::string, int, double>;

  // The folder of "analytics.jsonl"; empty sends events to the log again.
  static void SetFolder(const std::filesystem::path& folder);
  static void CustomEvent(const std::string& name, const std::map<std::string, Value>& values);
};

}  // namespace engine
