#pragma once
// Parsing JSON text from files: malformed text or nesting deeper than kMaxJsonDepth is refused
// with a reason, before anything is built, so no later recursive walk (copy, dump, the
// template builder) can run out of stack.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Far deeper than any template, scene or settings file needs.
inline constexpr int kMaxJsonDepth = 256;

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error);

}  // namespace engine
