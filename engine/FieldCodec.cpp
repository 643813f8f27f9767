/*
 * Turns JSON values into engine fields and back, and records what goes wrong together with the
 * place where it happened. The vector, rectangle and colour codecs read through ReadFloats into a
 * local array and assign the field only once the numbers have passed, so a bad value leaves the
 * field as it was. ReadContext::Scope pushes a path step around each list element, and Error joins
 * the steps current at that moment. The ReadJson and WriteJson functions keep the JSON library's
 * full header out of the templates that call them.
 */
#include "engine/FieldCodec.h"

#include <nlohmann/json.hpp>

#include "engine/Reflection.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {
// Needs room for max floats in out. A bad element stops the loop after earlier ones have been
// stored, so callers pass a local array and copy it only when this returns true.
bool ReadFloats(const Json& j, float* out, std::size_t min, std::size_t max, ReadContext& ctx) {
  if (!j.is_array() || j.size() < min || j.size() > max) {
    ctx.Error("expected a list of " + std::to_string(min) + " to " + std::to_string(max) + " numbers");
    return false;
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
    // The index joins the path before the number is checked, so an error in the third number is
    // reported under step 2.
    ReadContext::Scope scope(ctx, i);
    double d = 0;
    if (!ReadContentNumber(j[i], d, ctx)) return false;
    out[i] = static_cast<float>(d);
  }
  return true;
}
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ReadContentNumber(const Json& j, double& out, ReadContext& ctx) {
  if (!j.is_number()) {
    ctx.Error("expected a number");
    return false;
  }
  const double d = j.get<double>();
  // The limit itself is allowed: 1e6 passes and 1000000.5 does not. The check is made in double,
  // before any narrowing to float.
  if (!std::isfinite(d) || std::fabs(d) > kMaxContentNumber) {
    ctx.Error("number " + j.dump() + " is out of range (-1e6 to 1e6)");
    return false;
  }
  out = d;
  return true;
}

bool ReadJsonBool(const Json& j, bool& out, ReadContext& ctx) {
  if (j.is_boolean()) {
    out = j.get<bool>();
  } else if (j.is_number_integer()) {
    // 0 is false and any other integer true; a floating-point 1.0 is refused below.
    out = j.get<long>() != 0;
  } else {
    ctx.Error("expected a bool");
    return false;
  }
  return true;
}

// The test is on how the number is stored, so 5 passes while 5.0 is an error.
bool ReadJsonInteger(const Json& j, long long& out, ReadContext& ctx) {
  if (!j.is_number_integer()) {
    ctx.Error("expected an integer");
    return false;
  }
  out = j.get<long long>();
  return true;
}

bool ReadJsonString(const Json& j, std::string& out, ReadContext& ctx) {
  if (!j.is_string()) {
    ctx.Error("expected a string");
    return false;
  }
  out = j.get<std::string>();
  return true;
}

bool ReadJsonEnum(const Json& j, long long& out, ReadContext& ctx,
                  const std::function<std::optional<long long>(const std::string&)>& byName,
                  const std::function<bool(long long)>& named) {
  if (j.is_string()) {
    const auto found = byName(j.get<std::string>());
    if (!found) {
      ctx.Error("unknown value \"" + j.get<std::string>() + "\"");
      return false;
    }
    out = *found;
    return true;
  }
  if (j.is_number_integer()) {
    const auto raw = j.get<long long>();
    if (!named(raw)) {
      ctx.Error("unknown value " + std::to_string(raw));
      return false;
    }
    out = raw;
    return true;
  }
  ctx.Error("expected an enumeration name");
  return false;
}

bool ReadJsonList(const Json& j, ReadContext& ctx, const std::function<void(std::size_t)>& resize,
                  const std::function<void(const Json&, std::size_t)>& readAt) {
  if (!j.is_array()) {
    ctx.Error("expected a list");
    return false;
  }
  // The size is set before the first element is read, because readAt fills slots by index. An
  // element that fails reports its own error and the loop goes on, so true means only that j was a
  // list.
  resize(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope scope(ctx, i);
    readAt(j[i], i);
  }
  return true;
}

bool ReadJsonKeyedText(const Json& j, const char* key, std::string& out, bool& isNull) {
  isNull = j.is_null();
  if (isNull) return true;
  // The order matters: a const Json must not be indexed by a missing key, so contains is tested
  // first.
  if (!j.is_object() || !j.contains(key) || !j[key].is_string()) return false;
  out = j[key].get<std::string>();
  return true;
}

void WriteJsonNull(Json& out) { out = nullptr; }
void WriteJsonBool(Json& out, bool v) { out = v; }
void WriteJsonInteger(Json& out, long long v) { out = v; }
void WriteJsonUnsigned(Json& out, unsigned long long v) { out = v; }
void WriteJsonNumber(Json& out, double v) { out = v; }
void WriteJsonString(Json& out, const std::string& v) { out = v; }

void WriteJsonList(Json& out, std::size_t n, const std::function<void(std::size_t, Json&)>& writeAt) {
  // Starting from an array makes an empty list come out as [] rather than null.
  out = Json::array();
  for (std::size_t i = 0; i < n; ++i) {
    Json element;
    writeAt(i, element);
    out.push_back(std::move(element));
  }
}

// The inner pair begins with a string, so the library builds an object from the braces and not a
// nested array.
void WriteJsonKeyedText(Json& out, const char* key, const std::string& text) { out = Json{{key, text}}; }

void FieldCodec<Vec2>::Write(Vec2 v, Json& out) { out = Json::array({v.x, v.y}); }
void FieldCodec<Vec3>::Write(Vec3 v, Json& out) { out = Json::array({v.x, v.y, v.z}); }
void FieldCodec<Color>::Write(Color v, Json& out) { out = Json::array({v.r, v.g, v.b, v.a}); }
void FieldCodec<Rect>::Write(Rect v, Json& out) { out = Json::array({v.x, v.y, v.width, v.height}); }

// Steps "items" and "2" give /items/2; with no step pushed the path is a lone slash.
std::string ReadContext::JsonPath() const {
  std::string out;
  for (const auto& part : _path) out += "/" + part;
  return out.empty() ? "/" : out;
}

void ReadContext::Error(const std::string& message) {
  _errors.push_back("\"" + _file + "\" at " + JsonPath() + ": " + message);
}

void FieldCodec<Vec2>::Read(const Json& j, Vec2& v, ReadContext& ctx) {
  float f[2] = {v.x, v.y};
  if (ReadFloats(j, f, 2, 2, ctx)) v = {f[0], f[1]};
}

void FieldCodec<Vec3>::Read(const Json& j, Vec3& v, ReadContext& ctx) {
  // z starts at 0 and not at v.z, so [1, 2] gives (1, 2, 0) and drops an earlier z.
  float f[3] = {v.x, v.y, 0};
  if (ReadFloats(j, f, 2, 3, ctx)) v = {f[0], f[1], f[2]};
}

void FieldCodec<Rect>::Read(const Json& j, Rect& v, ReadContext& ctx) {
  float f[4] = {};
  if (ReadFloats(j, f, 4, 4, ctx)) v = {f[0], f[1], f[2], f[3]};
}

void FieldCodec<Color>::Read(const Json& j, Color& v, ReadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float channels[4] = {1, 1, 1, 1};
      bool ok = true;
      // Each pass reads the two digits after position i. "#FF8000" runs i = 0, 2, 4 and gives 1,
      // 128/255 (about 0.502) and 0, with alpha left at 1; the nine-character form adds i = 6 for
      // alpha. A bad digit only clears ok, and the channels are then discarded.
      for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) ok = false;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) {
        v = {channels[0], channels[1], channels[2], channels[3]};
        return;
      }
    }
    ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return;
  }
  float f[4] = {1, 1, 1, 1};
  if (ReadFloats(j, f, 3, 4, ctx)) v = {f[0], f[1], f[2], f[3]};
}

// Takes the first match in the object's component order, passing over destroyed components and
// those whose type is not registered.
Component* FindComponentByTypeName(SceneObject& object, const std::string& typeName) {
  for (auto& c : object.Components()) {
    if (c->IsDestroyed()) continue;
    const TypeInfo* type = TypeRegistry::Instance().TypeOf(*c);
    if (type && type->IsA(typeName)) return c.get();
  }
  return nullptr;
}

std::string ObjectPathForDump(const SceneObject* object) { return object ? object->Path() : ""; }

}  // namespace engine
