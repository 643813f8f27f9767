#pragma once
// The pieces of the content files' JSON form: records read key by key (a missing key keeps
// its default, an unknown one is an error at its JSON path), int32 values, enumerations by
// name or number, and float32 values written so that they read back to the same bits.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EnumNames.h"
#include "engine/FieldCodec.h"

class ContentJson {
 public:
  using Json = engine::Json;

  // The shortest decimal that reads back as the same float32; "inf", "-inf", "nan", or
  // "nan:0x7fc00001" for a NaN with another bit pattern, where JSON has no number.
  static Json FromFloat(float value);
  static Json FromFloats(const std::vector<float>& values);

  // True when j is an object whose keys are all known; errors otherwise.
  static bool CheckRecord(const Json& j, std::initializer_list<const char*> known, engine::ReadContext& ctx);
  // Each reads j[key] when present, with the key on the error path.
  static void ReadInt(const Json& j, const char* key, int& out, engine::ReadContext& ctx);
  static void ReadFloat(const Json& j, const char* key, float& out, engine::ReadContext& ctx);
  static void ReadFloats(const Json& j, const char* key, std::vector<float>& out, engine::ReadContext& ctx);
  // The array j[key] (empty when absent), each element read by read(element, ctx).
  template <class T, class F>
  static std::vector<T> ReadList(const Json& j, const char* key, engine::ReadContext& ctx, F read) {
    std::vector<T> out;
    if (!j.contains(key)) return out;
    engine::ReadContext::Scope scope(ctx, key);
    if (!j[key].is_array()) {
      ctx.Error("expected a list");
      return out;
    }
    for (std::size_t i = 0; i < j[key].size(); ++i) {
      engine::ReadContext::Scope item(ctx, i);
      out.push_back(read(j[key][i], ctx));
    }
    return out;
  }
  // An enumeration value by its name, or any int32 number (kept as it is).
  template <class E>
  static void ReadEnum(const Json& j, const char* key, E& out, engine::ReadContext& ctx) {
    if (!j.contains(key)) return;
    engine::ReadContext::Scope scope(ctx, key);
    if (j[key].is_string()) {
      if (auto found = engine::EnumFromName<E>(j[key].get<std::string>()))
        out = *found;
      else
        ctx.Error("unknown value \"" + j[key].get<std::string>() + "\"");
      return;
    }
    int number = static_cast<int>(out);
    ReadInt32(j[key], number, ctx);
    out = static_cast<E>(number);
  }
  template <class E>
  static Json FromEnum(E value) {
    const std::string name = engine::EnumName(value);
    return name.empty() ? Json(static_cast<int>(value)) : Json(name);
  }

 private:
  static void ReadInt32(const Json& j, int& out, engine::ReadContext& ctx);
  static void ReadFloatValue(const Json& j, float& out, engine::ReadContext& ctx);
};
