/*
 * Looks up component types and moves their fields between JSON and live objects. The registry owns
 * the type records and indexes them by name and by C++ type; each record points to its base, and
 * lookups walk that chain. Reading follows the keys in the JSON and checks each one before the
 * field's reader runs, while writing follows the registered fields.
 */
#include "engine/Reflection.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace engine {
namespace {
std::string Number(double d) {
  std::ostringstream out;
  out << d;
  return out.str();
}
// The field's own range for a number or a list of numbers; other shapes are the codec's to judge.
bool InRange(const FieldInfo& field, const Json& json, ReadContext& ctx) {
  auto check = [&](const Json& j) {
    if (!j.is_number()) return true;
    const double d = j.get<double>();
    if (d >= field.min && d <= field.max) return true;
    ctx.Error("number " + j.dump() + " is out of range (" + Number(field.min) + " to " + Number(field.max) + ")");
    return false;
  };
  if (!json.is_array()) return check(json);
  // Stops at the first bad element; the scope puts its index into the error's path.
  for (std::size_t i = 0; i < json.size(); ++i) {
    ReadContext::Scope scope(ctx, i);
    if (!check(json[i])) return false;
  }
  return true;
}
}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  // Starts at the most derived type, so a field declared again there hides the base's field of
  // that name.
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& f : t->fields)
      if (f.name == fieldName) return &f;
  return nullptr;
}

bool TypeInfo::IsA(std::string_view typeName) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t->name == typeName) return true;
  return false;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& f) const {
  // Recursing before the own fields puts the root type's fields first.
  if (base) base->ForEachField(f);
  for (const auto& field : fields) f(field);
}

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Add(std::type_index type, std::unique_ptr<TypeInfo> info) {
  // Registering again (tests, several apps) replaces nothing: the first one stays.
  if (auto it = _byType.find(type); it != _byType.end()) return *it->second;
  // Taken before the move empties info. The record stays at its heap address when _types grows, so
  // the raw pointers in both maps remain valid.
  TypeInfo* raw = info.get();
  _types.push_back(std::move(info));
  _byName[raw->name] = raw;
  _byType[type] = raw;
  return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = _byName.find(std::string(name));
  return it == _byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = _byType.find(type);
  return it == _byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> out;
  for (auto& t : _types) out.push_back(t.get());
  return out;
}

void ReadComponentFields(const TypeInfo& type, Component& component, const Json& json, ReadContext& ctx) {
  // A rejected key does not end the loop, so the keys after it are still handled.
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (it.key() == "type" || it.key() == "enabled") continue;
    ReadContext::Scope scope(ctx, it.key());
    const FieldInfo* field = type.FindField(it.key());
    if (!field) {
      ctx.Error("unknown field \"" + it.key() + "\" of component " + type.name);
      continue;
    }
    if (field->observed) {
      ctx.Error("field \"" + it.key() + "\" of component " + type.name +
                " is state the component keeps; a template cannot set it");
      continue;
    }
    // A number out of range skips the reader, so the component keeps the value it had.
    if (InRange(*field, it.value(), ctx)) field->read(component, it.value(), ctx);
  }
}

Json WriteComponentFields(const Component& component) {
  Json out = Json::object();
  // The lookup goes by the object's runtime type; an unregistered one gives an empty object.
  if (const TypeInfo* type = TypeRegistry::Instance().TypeOf(component))
    type->ForEachField([&](const FieldInfo& f) { f.write(component, out[f.name]); });
  return out;
}

}  // namespace engine
