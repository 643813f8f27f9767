#include "engine/FieldCodec.h"

#include "engine/Reflection.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {
bool ReadFloats(const Json& j, float* out, std::size_t min, std::size_t max, ReadContext& ctx) {
  if (!j.is_array() || j.size() < min || j.size() > max) {
    ctx.Error("expected a list of " + std::to_string(min) + " to " + std::to_string(max) + " numbers");
    return false;
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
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
  if (!std::isfinite(d) || std::fabs(d) > kMaxContentNumber) {
    ctx.Error("number " + j.dump() + " is out of range (-1e6 to 1e6)");
    return false;
  }
  out = d;
  return true;
}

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
