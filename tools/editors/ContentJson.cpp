/*
 * Converts values between JSON and C++ for the content files and checks records for unknown keys.
 * The single-value readers report a problem to the ReadContext and leave the target as it was, so
 * a caller can go on and gather several errors in one run. Floats work as a matched pair:
 * FromFloat writes infinities and NaNs as strings, and NonFinite turns those strings back into
 * floats.
 */
#include "tools/editors/ContentJson.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace {
constexpr std::uint32_t kQuietNan = 0x7fc00000u;
}

ContentJson::Json ContentJson::FromFloat(float value) {
  if (std::isnan(value)) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // Only this one pattern gets the short name; other NaNs keep their bits in hex, so that sign
    // and payload are not lost.
    if (bits == kQuietNan) return "nan";
    char text[24];
    std::snprintf(text, sizeof text, "nan:0x%08x", static_cast<unsigned>(bits));
    return text;
  }
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char text[32];
  // to_chars gives the shortest text for the float: 0.1f becomes "0.1" and is written as 0.1,
  // where a plain cast to double would give 0.10000000149011612.
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double shortest = 0;
  // The check below compares the signs as well, since -0.0 == 0.0 is true and would hide a lost
  // minus.
  std::from_chars(text, end, shortest);
  // Through a double the shortest form almost always comes back as the same float; where
  // it would not, the exact value is written instead.
  if (static_cast<float>(shortest) == value && std::signbit(shortest) == std::signbit(value)) return shortest;
  return static_cast<double>(value);
}

ContentJson::Json ContentJson::FromFloats(const std::vector<float>& values) {
  Json out = Json::array();
  for (float v : values) out.push_back(FromFloat(v));
  return out;
}

bool ContentJson::CheckRecord(const Json& j, std::initializer_list<const char*> known, engine::ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected an object");
    return false;
  }
  bool ok = true;
  // Goes on after a bad key, so each unknown key is reported at its own path.
  for (const auto& [key, value] : j.items()) {
    bool found = false;
    for (const char* k : known) found = found || key == k;
    if (!found) {
      engine::ReadContext::Scope scope(ctx, key);
      ctx.Error("unknown key");
      ok = false;
    }
  }
  return ok;
}

void ContentJson::ReadInt(const Json& j, const char* key, int& out, engine::ReadContext& ctx) {
  if (!j.contains(key)) return;
  engine::ReadContext::Scope scope(ctx, key);
  ReadInt32(j[key], out, ctx);
}

void ContentJson::ReadFloat(const Json& j, const char* key, float& out, engine::ReadContext& ctx) {
  if (!j.contains(key)) return;
  engine::ReadContext::Scope scope(ctx, key);
  ReadFloatValue(j[key], out, ctx);
}

void ContentJson::ReadFloats(const Json& j, const char* key, std::vector<float>& out, engine::ReadContext& ctx) {
  // An absent key empties out, unlike in ReadInt and ReadFloat, which leave it alone. A bad
  // element is kept as 0, so later ones keep their places.
  out = ReadList<float>(j, key, ctx, [](const Json& e, engine::ReadContext& c) {
    float v = 0;
    ReadFloatValue(e, v, c);
    return v;
  });
}

void ContentJson::ReadInt32(const Json& j, int& out, engine::ReadContext& ctx) {
  if (!j.is_number_integer()) {
    ctx.Error("expected an integer");
    return;
  }
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  // The parser stores non-negative integers as unsigned. Read as signed, 18446744073709551615
  // would turn into -1 and pass; compared as unsigned it is refused, as is 2147483648, one above
  // the limit.
  const bool fits = j.is_number_unsigned() ? j.get<unsigned long long>() <= static_cast<unsigned long long>(kMax)
                                           : j.get<long long>() >= kMin && j.get<long long>() <= kMax;
  if (fits)
    out = j.get<int>();
  else
    ctx.Error("integer out of the int32 range");
}

namespace {
// "inf", "-inf", "nan" and "nan:0x7fc00001" as float32.
std::optional<float> NonFinite(const std::string& text) {
  if (text == "inf") return std::numeric_limits<float>::infinity();
  if (text == "-inf") return -std::numeric_limits<float>::infinity();
  if (text == "nan") return std::bit_cast<float>(kQuietNan);
  const std::string prefix = "nan:0x";
  if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data() + prefix.size(), end, bits, 16);
  const float value = std::bit_cast<float>(bits);
  // Rejects values over 32 bits, trailing characters and patterns that are not a NaN, such as
  // 3f800000, which is 1.0.
  if (ec != std::errc() || ptr != end || !std::isnan(value)) return std::nullopt;
  return value;
}
}  // namespace

void ContentJson::ReadFloatValue(const Json& j, float& out, engine::ReadContext& ctx) {
  if (j.is_number()) {
    const double v = j.get<double>();
    // Beyond the largest float32 plus half a step the number would round to infinity.
    constexpr double kLimit = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
    // FromFloat writes the largest float32 as 3.4028235e38, slightly above its exact value but
    // below the limit, so it is accepted. Exactly at the limit the tie rounds to infinity, hence
    // >=.
    if (std::fabs(v) >= kLimit)
      ctx.Error("number out of the float32 range");
    else
      out = static_cast<float>(v);
    return;
  }
  if (j.is_string()) {
    if (auto value = NonFinite(j.get<std::string>())) {
      out = *value;
      return;
    }
  }
  ctx.Error("expected a number or \"inf\", \"-inf\", \"nan\"");
}
