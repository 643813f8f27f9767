/*
 * Lays out JSON recursively from the innermost values outwards: each object or list first gets the
 * text of its members, then decides whether they fit on one line.
 */
#include "tools/editors/JsonText.h"

#include <vector>

namespace {
constexpr std::size_t kWidth = 100;
}

std::string JsonText::Format(const nlohmann::json& json) { return Layout(json, 0) + "\n"; }

std::string JsonText::Layout(const nlohmann::json& json, int indent) {
  // Scalars and empty containers are never broken, whatever their length.
  if (!json.is_structured() || json.empty()) return json.dump();
  // Each member is laid out once; a member that breaks over lines breaks its parent too.
  std::vector<std::string> members;
  bool broken = false;
  for (auto it = json.begin(); it != json.end(); ++it) {
    // Dumping the key as a JSON string quotes and escapes it.
    std::string text = json.is_object() ? nlohmann::json(it.key()).dump() + ": " : "";
    text += Layout(*it, indent + 2);
    // dump() escapes line breaks inside strings, so a raw one can only come from a member that was
    // broken up.
    broken = broken || text.find('\n') != std::string::npos;
    members.push_back(std::move(text));
  }
  const char* open = json.is_object() ? "{" : "[";
  const char* close = json.is_object() ? "}" : "]";
  if (!broken) {
    std::string line = open;
    for (std::size_t i = 0; i < members.size(); ++i) line += (i ? ", " : "") + members[i];
    line += close;
    // The indent counts towards the width: at indent 4 a line of 96 characters stays whole and one
    // of 97 is broken.
    if (line.size() + static_cast<std::size_t>(indent) <= kWidth) return line;
  }
  const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
  std::string out = std::string(open) + "\n";
  // Only the first line of a member is indented here; its further lines already carry their full
  // indent from the recursive call.
  for (std::size_t i = 0; i < members.size(); ++i) out += inner + members[i] + (i + 1 < members.size() ? ",\n" : "\n");
  return out + std::string(static_cast<std::size_t>(indent), ' ') + close;
}
