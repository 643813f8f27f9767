/*
 * Parses JSON text without exceptions, in two passes. A plain scan first measures how deeply the
 * brackets nest, and only text within the limit reaches the library, where a failure comes back as
 * a discarded value and is turned into an error message.
 */
#include "engine/JsonParse.h"

#include <algorithm>

namespace engine {
namespace {
// The deepest nesting of arrays and objects, strings skipped; stops counting past the limit.
int NestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > kMaxJsonDepth) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}
}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error) {
  if (NestingDepth(text) > kMaxJsonDepth) {
    error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  return json;
}

}  // namespace engine
