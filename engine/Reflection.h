#pragma once
// The registry of component types and their configurable fields. One declaration per field
// drives template loading, the --dump inspection and the editors.
//
//   void Mover::Describe(engine::FieldBuilder<Mover>& f) {
//     f.Field("_speed", &Mover::_speed);  // units per second
//   }
//   engine::TypeRegistry::Instance().Register<Mover>("Mover");
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldCodec.h"

namespace engine {

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const Json&, ReadContext&)> read;
  std::function<Json(const Component&)> write;
};

struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;  // declared by this type; base fields live in base

  const FieldInfo* FindField(std::string_view fieldName) const;
  // This type or one of its registered bases is called typeName.
  bool IsA(std::string_view typeName) const;
  // Every field, base fields first.
  void ForEachField(const std::function<void(const FieldInfo&)>& f) const;
};

template <class T>
class FieldBuilder {
 public:
  explicit FieldBuilder(TypeInfo& info) : _info(info) {}
  // A field of T or of one of its bases.
  template <class M, class C>
  FieldBuilder& Field(const char* name, M C::*member) {
    _info.fields.push_back(FieldInfo{
        name,
        [member](Component& c, const Json& j, ReadContext& ctx) {
          FieldCodec<M>::Read(j, static_cast<T&>(c).*member, ctx);
        },
        [member](const Component& c) { return FieldCodec<M>::Write(static_cast<const T&>(c).*member); }});
    return *this;
  }

 private:
  TypeInfo& _info;
};

template <class T>
concept Describable = requires(FieldBuilder<T>& f) { T::Describe(f); };

class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  // Registers T under name; Base (already registered, or Component) contributes its fields.
  template <class T, class Base = Component>
  TypeInfo& Register(const std::string& name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    if constexpr (!std::is_same_v<Base, Component>) info->base = Find(std::type_index(typeid(Base)));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info->create = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (Describable<T>) {
      FieldBuilder<T> builder(*info);
      T::Describe(builder);
    }
    return Add(std::type_index(typeid(T)), std::move(info));
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  const TypeInfo* TypeOf(const Component& component) const { return Find(std::type_index(typeid(component))); }
  std::vector<const TypeInfo*> All() const;

 private:
  TypeInfo& Add(std::type_index type, std::unique_ptr<TypeInfo> info);
  std::vector<std::unique_ptr<TypeInfo>> _types;
  std::unordered_map<std::string, TypeInfo*> _byName;
  std::unordered_map<std::type_index, TypeInfo*> _byType;
};

// Reads every field named in json into component (keys "type" and "enabled" are skipped);
// an unknown field is an error at its JSON path.
void ReadComponentFields(const TypeInfo& type, Component& component, const Json& json, ReadContext& ctx);
// All registered fields of the component as a JSON object.
Json WriteComponentFields(const Component& component);

}  // namespace engine
