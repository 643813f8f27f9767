#pragma once
// The registry of component types and their fields. One declaration per field drives template
// loading, the --dump inspection and the editors. A field is either configured (a template may
// set it) or observed state (what the component keeps while it runs: shown in --dump, never
// loaded, so content cannot put a component into a state its code never reaches).
//
//   void Mover::Describe(engine::FieldBuilder<Mover>& f) {
//     f.Field("_speed", &Mover::_speed)        // configured: units per second
//         .State("_travelled", &Mover::_travelled);  // observed: units so far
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
  bool observed = false;  // state the component keeps: written, never read from content
  // Every number in the field's JSON (a number or a list of them) must lie in [min, max].
  double min = -kMaxContentNumber, max = kMaxContentNumber;
  std::function<void(Component&, const Json&, ReadContext&)> read;  // empty when observed
  std::function<void(const Component&, Json& out)> write;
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
  // A configured field of T or of one of its bases: templates may set it.
  template <class M, class C>
  FieldBuilder& Field(const char* name, M C::*member) {
    _info.fields.push_back(FieldInfo{
        name, false, -kMaxContentNumber, kMaxContentNumber,
        [member](Component& c, const Json& j, ReadContext& ctx) {
          FieldCodec<M>::Read(j, static_cast<T&>(c).*member, ctx);
        },
        Writer(member)});
    return *this;
  }
  // Observed state of T: shown in --dump; a template that sets it fails to load.
  template <class M, class C>
  FieldBuilder& State(const char* name, M C::*member) {
    _info.fields.push_back(FieldInfo{name, true, -kMaxContentNumber, kMaxContentNumber, nullptr, Writer(member)});
    return *this;
  }
  // Narrows the numbers the field just declared may take, for values that would break the
  // component outside it (a camera of size 0, a view angle of 180 degrees).
  FieldBuilder& Range(double min, double max) {
    _info.fields.back().min = min;
    _info.fields.back().max = max;
    return *this;
  }

 private:
  template <class M, class C>
  static std::function<void(const Component&, Json&)> Writer(M C::*member) {
    return [member](const Component& c, Json& out) { WriteField(static_cast<const T&>(c).*member, out); };
  }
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
      info->create = [] {
        auto component = std::unique_ptr<T>(new T());
        component->_exactType = component_type::Of<T>();
        return std::unique_ptr<Component>(std::move(component));
      };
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
// an unknown field or one that is observed state is an error at its JSON path.
void ReadComponentFields(const TypeInfo& type, Component& component, const Json& json, ReadContext& ctx);
// All registered fields of the component as a JSON object.
Json WriteComponentFields(const Component& component);

}  // namespace engine
