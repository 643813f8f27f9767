#pragma once
// How each kind of field is read from and written to JSON: numbers, strings, bools, vectors,
// colours, enumerations by name, references by path inside the tree, resources by path and
// lists of these. Errors are collected with the JSON path where they occur.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/EnumNames.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace engine {

using Json = nlohmann::json;
class ReadContext {
 public:
  explicit ReadContext(std::string file) : _file(std::move(file)) {}

  // Pushes one step of the JSON path for the lifetime of the scope.
  class Scope {
   public:
    Scope(ReadContext& ctx, const std::string& key) : _ctx(ctx) { ctx._path.push_back(key); }
    Scope(ReadContext& ctx, std::size_t index) : _ctx(ctx) { ctx._path.push_back(std::to_string(index)); }
    ~Scope() { _ctx._path.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& _ctx;
  };

  std::string JsonPath() const;
  void Error(const std::string& message);
  const std::vector<std::string>& Errors() const { return _errors; }
  bool Failed() const { return !_errors.empty(); }
  const std::string& File() const { return _file; }

  // A reference is resolved once the whole tree exists; assign returns an error text or "".
  // Paths start at the root of the owner's tree ("." is that root); in a scene, a path may
  // also start with the name of another root object.
  struct PendingRef {
    std::string path;      // "child/grandchild" or "." for the root
    std::string typeName;  // component type after ':', empty for the object itself
    std::string jsonPath;
    SceneObject* owner = nullptr;  // the object whose component holds the reference
    std::function<std::string(SceneObject* object, const std::string& typeName)> assign;
  };
  void AddRef(PendingRef ref) { _refs.push_back(std::move(ref)); }
  std::vector<PendingRef> TakeRefs() { return std::move(_refs); }
  // The object whose components are being read.
  SceneObject* currentObject = nullptr;

 private:
  std::string _file;
  std::vector<std::string> _path;
  std::vector<std::string> _errors;
  std::vector<PendingRef> _refs;
};

// Finds the component called typeName (or derived from it) on object; defined with the registry.
Component* FindComponentByTypeName(SceneObject& object, const std::string& typeName);

// A codec reads with Read(const Json&, T&, ReadContext&) and writes with
// Write(const T&, Json& out). The JSON library's full header stays out of here: the codecs below
// reach JSON only through the functions declared with them, defined in FieldCodec.cpp. A codec
// whose Write returns the JSON (Json Write(const T&)) still works where the full header is
// included.
template <class T, class Enable = void>
struct FieldCodec;

// Writes v into out with its codec.
template <class T>
void WriteField(const T& v, Json& out) {
  if constexpr (requires(const T& value, Json& json) { FieldCodec<T>::Write(value, json); })
    FieldCodec<T>::Write(v, out);
  else
    out = FieldCodec<T>::Write(v);
}

// The JSON of v from its codec, for code that builds JSON with the full library at hand.
template <class T, class J = Json>
J FieldJson(const T& v) {
  J out;
  WriteField(v, out);
  return out;
}

// The JSON side of the codecs. Each Read... reports a wrong kind of value at the current path
// and returns false, leaving out as it was.
bool ReadJsonBool(const Json& j, bool& out, ReadContext& ctx);
bool ReadJsonInteger(const Json& j, long long& out, ReadContext& ctx);
bool ReadJsonString(const Json& j, std::string& out, ReadContext& ctx);
// A name (found by byName) or an integer (accepted by named).
bool ReadJsonEnum(const Json& j, long long& out, ReadContext& ctx,
                  const std::function<std::optional<long long>(const std::string&)>& byName,
                  const std::function<bool(long long)>& named);
// A list: resize(n) once, then readAt(element, i) for each element under its index.
bool ReadJsonList(const Json& j, ReadContext& ctx, const std::function<void(std::size_t)>& resize,
                  const std::function<void(const Json&, std::size_t)>& readAt);
// {"key": "text"} or null: false on anything else, with no error reported; isNull tells the
// null apart.
bool ReadJsonKeyedText(const Json& j, const char* key, std::string& out, bool& isNull);
void WriteJsonNull(Json& out);
void WriteJsonBool(Json& out, bool v);
void WriteJsonInteger(Json& out, long long v);
void WriteJsonUnsigned(Json& out, unsigned long long v);
void WriteJsonNumber(Json& out, double v);
void WriteJsonString(Json& out, const std::string& v);
// A list of n elements, writeAt(i, element) filling each.
void WriteJsonList(Json& out, std::size_t n, const std::function<void(std::size_t, Json&)>& writeAt);
// {"key": "text"}
void WriteJsonKeyedText(Json& out, const char* key, const std::string& text);

template <>
struct FieldCodec<bool> {
  static void Read(const Json& j, bool& v, ReadContext& ctx) { ReadJsonBool(j, v, ctx); }
  static void Write(bool v, Json& out) { WriteJsonBool(out, v); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const Json& j, T& v, ReadContext& ctx) {
    long long raw = 0;
    if (!ReadJsonInteger(j, raw, ctx)) return;
    if (raw < static_cast<long long>(std::numeric_limits<T>::min()) ||
        raw > static_cast<long long>(std::numeric_limits<T>::max()))
      ctx.Error("integer out of range");
    else
      v = static_cast<T>(raw);
  }
  static void Write(T v, Json& out) {
    if constexpr (std::is_signed_v<T>) WriteJsonInteger(out, v);
    else WriteJsonUnsigned(out, v);
  }
};

// The largest magnitude a number from content may have: far beyond any position, speed, mass
// or time the game uses, and small enough that sums and squares of it stay finite.
inline constexpr double kMaxContentNumber = 1e6;
// A finite number within kMaxContentNumber, or an error at the current path.
bool ReadContentNumber(const Json& j, double& out, ReadContext& ctx);

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const Json& j, T& v, ReadContext& ctx) {
    double d = 0;
    if (ReadContentNumber(j, d, ctx)) v = static_cast<T>(d);
  }
  // Non-finite values are written by name so a dump stays valid JSON; content cannot use them.
  static void Write(T v, Json& out) {
    if (std::isinf(v)) WriteJsonString(out, v > 0 ? "inf" : "-inf");
    else if (std::isnan(v)) WriteJsonString(out, "nan");
    else WriteJsonNumber(out, v);
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& v, ReadContext& ctx) { ReadJsonString(j, v, ctx); }
  static void Write(const std::string& v, Json& out) { WriteJsonString(out, v); }
};

template <>
struct FieldCodec<Vec2> {
  static void Read(const Json& j, Vec2& v, ReadContext& ctx);
  static void Write(Vec2 v, Json& out);
};
template <>
struct FieldCodec<Vec3> {
  static void Read(const Json& j, Vec3& v, ReadContext& ctx);
  static void Write(Vec3 v, Json& out);
};
// Colours as [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
  static void Read(const Json& j, Color& v, ReadContext& ctx);
  static void Write(Color v, Json& out);
};
template <>
struct FieldCodec<Rect> {
  static void Read(const Json& j, Rect& v, ReadContext& ctx);
  static void Write(Rect v, Json& out);
};

// Enumerations with a name table (EnumNames) by name; an integer is accepted too, if the
// enumeration names it: code switches and indexes on these.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const Json& j, E& v, ReadContext& ctx) {
    long long raw = 0;
    const auto byName = [](const std::string& name) -> std::optional<long long> {
      if (auto found = EnumFromName<E>(name)) return static_cast<long long>(*found);
      return std::nullopt;
    };
    const auto named = [](long long value) {
      const auto& names = EnumNames<E>::Values();
      bool known = names.empty();
      for (const auto& entry : names)
        if (static_cast<long long>(entry.first) == value) known = true;
      return known;
    };
    if (ReadJsonEnum(j, raw, ctx, byName, named)) v = static_cast<E>(raw);
  }
  static void Write(E v, Json& out) {
    const std::string name = EnumName(v);
    if (!name.empty()) WriteJsonString(out, name);
    else WriteJsonInteger(out, static_cast<long long>(v));
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
    // Sized first, so elements keep their addresses for references resolved later.
    ReadJsonList(
        j, ctx,
        [&v](std::size_t n) {
          v.clear();
          v.resize(n);
        },
        [&v, &ctx](const Json& element, std::size_t i) { FieldCodec<T>::Read(element, v[i], ctx); });
  }
  static void Write(const std::vector<T>& v, Json& out) {
    WriteJsonList(out, v.size(), [&v](std::size_t i, Json& element) {
      if constexpr (std::is_same_v<T, bool>) WriteField(static_cast<bool>(v[i]), element);
      else WriteField(v[i], element);
    });
  }
};

// A reference inside the tree: {"ref": "child/grandchild:Component"}; "." is the tree's root
// and null is an absent reference. Written back as the referenced object's path.
std::string ObjectPathForDump(const SceneObject* object);
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
    std::string text;
    bool isNull = false;
    if (!ReadJsonKeyedText(j, "ref", text, isNull)) {
      ctx.Error("expected {\"ref\": \"path:Component\"}");
      return;
    }
    if (isNull) {
      v.Reset();
      return;
    }
    const auto colon = text.find(':');
    ReadContext::PendingRef ref;
    ref.path = text.substr(0, colon);
    ref.typeName = colon == std::string::npos ? "" : text.substr(colon + 1);
    ref.jsonPath = ctx.JsonPath();
    ref.owner = ctx.currentObject;
    Ref<T>* slot = &v;
    ref.assign = [slot](SceneObject* object, const std::string& typeName) -> std::string {
      if constexpr (std::is_same_v<T, SceneObject>) {
        *slot = Ref<T>(object);
        return typeName.empty() ? "" : "a reference to an object takes no component type";
      } else {
        Component* c = typeName.empty() ? nullptr : FindComponentByTypeName(*object, typeName);
        T* typed = c ? dynamic_cast<T*>(c) : nullptr;
        if (typeName.empty()) typed = object->template GetComponent<T>();
        if (!typed) return "no suitable component \"" + typeName + "\" on the referenced object";
        *slot = Ref<T>(typed);
        return "";
      }
    };
    ctx.AddRef(std::move(ref));
  }
  static void Write(const Ref<T>& v, Json& out) {
    if (!v) WriteJsonNull(out);
    else if constexpr (std::is_same_v<T, SceneObject>) WriteJsonString(out, ObjectPathForDump(v.Get()));
    else WriteJsonString(out, ObjectPathForDump(&v->Object()));
  }
};

// A resource by path: {"resource": "Prefabs/Fire"}. T provides kExtension and
// LoadResource(path); the resource is loaded when first used, its existence checked at once
// (by T::Exists(path) when T's files come in more than one kind).
template <class T>
class ResourceRef {
 public:
  ResourceRef() = default;
  explicit ResourceRef(std::string path) : _path(std::move(path)) {}
  const std::string& Path() const { return _path; }
  bool Empty() const { return _path.empty(); }
  const T* Get() const {
    if (!_loaded && !_path.empty()) {
      _asset = Resources::Load<T>(_path);
      _loaded = true;
    }
    return _asset.get();
  }
  std::shared_ptr<const T> Shared() const {
    Get();
    return _asset;
  }
  const T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  std::string _path;
  mutable std::shared_ptr<const T> _asset;
  mutable bool _loaded = false;
};

template <class T>
struct FieldCodec<ResourceRef<T>> {
  static void Read(const Json& j, ResourceRef<T>& v, ReadContext& ctx) {
    std::string path;
    bool isNull = false;
    if (!ReadJsonKeyedText(j, "resource", path, isNull)) {
      ctx.Error("expected {\"resource\": \"path\"}");
      return;
    }
    if (isNull) {
      v = ResourceRef<T>();
      return;
    }
    bool exists = false;
    if constexpr (requires { T::Exists(path); })
      exists = T::Exists(path);
    else
      exists = Resources::Exists(path, T::kExtension);
    if (!exists) ctx.Error("missing resource \"" + path + T::kExtension + "\"");
    v = ResourceRef<T>(path);
  }
  static void Write(const ResourceRef<T>& v, Json& out) {
    if (v.Empty()) WriteJsonNull(out);
    else WriteJsonKeyedText(out, "resource", v.Path());
  }
};

}  // namespace engine
