#pragma once
// How each kind of field is read from and written to JSON: numbers, strings, bools, vectors,
// colours, enumerations by name, references by path inside the tree, resources by path and
// lists of these. Errors are collected with the JSON path where they occur.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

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

template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static void Read(const Json& j, bool& v, ReadContext& ctx) {
    if (j.is_boolean()) v = j.get<bool>();
    else if (j.is_number_integer()) v = j.get<long>() != 0;
    else ctx.Error("expected a bool");
  }
  static Json Write(bool v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const Json& j, T& v, ReadContext& ctx) {
    if (j.is_number_integer()) {
      const auto raw = j.get<long long>();
      if (raw < static_cast<long long>(std::numeric_limits<T>::min()) ||
          raw > static_cast<long long>(std::numeric_limits<T>::max()))
        ctx.Error("integer out of range");
      else
        v = static_cast<T>(raw);
    } else {
      ctx.Error("expected an integer");
    }
  }
  static Json Write(T v) { return v; }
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
  static Json Write(T v) {
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    if (std::isnan(v)) return "nan";
    return v;
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& v, ReadContext& ctx) {
    if (j.is_string()) v = j.get<std::string>();
    else ctx.Error("expected a string");
  }
  static Json Write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> {
  static void Read(const Json& j, Vec2& v, ReadContext& ctx);
  static Json Write(Vec2 v) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vec3> {
  static void Read(const Json& j, Vec3& v, ReadContext& ctx);
  static Json Write(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
};
// Colours as [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
  static void Read(const Json& j, Color& v, ReadContext& ctx);
  static Json Write(Color v) { return Json::array({v.r, v.g, v.b, v.a}); }
};
template <>
struct FieldCodec<Rect> {
  static void Read(const Json& j, Rect& v, ReadContext& ctx);
  static Json Write(Rect v) { return Json::array({v.x, v.y, v.width, v.height}); }
};

// Enumerations with a name table (EnumNames) by name; an integer is accepted too.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const Json& j, E& v, ReadContext& ctx) {
    if (j.is_string()) {
      if (auto found = EnumFromName<E>(j.get<std::string>())) v = *found;
      else ctx.Error("unknown value \"" + j.get<std::string>() + "\"");
    } else if (j.is_number_integer()) {
      // Only a value the enumeration names: code switches and indexes on these.
      const auto raw = j.get<long long>();
      const auto& names = EnumNames<E>::Values();
      bool named = names.empty();
      for (const auto& entry : names)
        if (static_cast<long long>(entry.first) == raw) named = true;
      if (named) v = static_cast<E>(raw);
      else ctx.Error("unknown value " + std::to_string(raw));
    } else {
      ctx.Error("expected an enumeration name");
    }
  }
  static Json Write(E v) {
    const std::string name = EnumName(v);
    if (!name.empty()) return name;
    return static_cast<long long>(v);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
    if (!j.is_array()) {
      ctx.Error("expected a list");
      return;
    }
    // Sized first, so elements keep their addresses for references resolved later.
    v.clear();
    v.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      ReadContext::Scope scope(ctx, i);
      FieldCodec<T>::Read(j[i], v[i], ctx);
    }
  }
  static Json Write(const std::vector<T>& v) {
    Json out = Json::array();
    for (const auto& e : v) out.push_back(FieldCodec<T>::Write(e));
    return out;
  }
};

// A reference inside the tree: {"ref": "child/grandchild:Component"}; "." is the tree's root
// and null is an absent reference. Written back as the referenced object's path.
std::string ObjectPathForDump(const SceneObject* object);
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.Reset();
      return;
    }
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
      ctx.Error("expected {\"ref\": \"path:Component\"}");
      return;
    }
    const std::string text = j["ref"].get<std::string>();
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
  static Json Write(const Ref<T>& v) {
    if (!v) return nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) return ObjectPathForDump(v.Get());
    else return ObjectPathForDump(&v->Object());
  }
};

// A resource by path: {"resource": "Prefabs/Fire"}. T provides kExtension and
// LoadResource(path); the resource is loaded when first used, its existence checked at once.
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
    if (j.is_null()) {
      v = ResourceRef<T>();
      return;
    }
    if (!j.is_object() || !j.contains("resource") || !j["resource"].is_string()) {
      ctx.Error("expected {\"resource\": \"path\"}");
      return;
    }
    const std::string path = j["resource"].get<std::string>();
    if (!Resources::Exists(path, T::kExtension)) ctx.Error("missing resource \"" + path + T::kExtension + "\"");
    v = ResourceRef<T>(path);
  }
  static Json Write(const ResourceRef<T>& v) {
    if (v.Empty()) return nullptr;
    return Json{{"resource", v.Path()}};
  }
};

}  // namespace engine
