/*
 * Writes the state of a world as one JSON object. DumpWorld starts at each root, and DumpObject
 * appends an entry and then recurses into the children. The result is a flat list with parents
 * before their children, where the path shows the nesting.
 */
#include "engine/Dump.h"

#include <nlohmann/json.hpp>

#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {
void DumpObject(const SceneObject& o, nlohmann::json& out) {
  // Returning here leaves out the whole subtree, since the children are visited at the end of this
  // call.
  if (o.IsDestroyed()) return;
  nlohmann::json entry;
  entry["path"] = o.Path();
  entry["active"] = o.ActiveInHierarchy();
  entry["activeSelf"] = o.ActiveSelf();
  entry["layer"] = o.Layer();
  entry["tag"] = o.Tag();
  entry["position"] = FieldJson(o.Position());
  entry["rotation"] = o.Rotation();
  entry["scale"] = FieldJson(o.LossyScale());
  nlohmann::json components = nlohmann::json::array();
  for (const auto& c : o.Components()) {
    if (c->IsDestroyed()) continue;
    // A component type missing from the registry is still listed, under the name "unregistered",
    // rather than dropped from the dump.
    const TypeInfo* type = TypeRegistry::Instance().TypeOf(*c);
    components.push_back({{"type", type ? type->name : "unregistered"},
                          {"enabled", c->Enabled()},
                          {"fields", WriteComponentFields(*c)}});
  }
  entry["components"] = std::move(components);
  // The entry is added before the recursion, which puts a parent ahead of its children.
  out.push_back(std::move(entry));
  for (const SceneObject* child : o.Children()) DumpObject(*child, out);
}
}  // namespace

nlohmann::json DumpWorld(const World& world) {
  nlohmann::json objects = nlohmann::json::array();
  for (const SceneObject* root : world.Roots()) DumpObject(*root, objects);
  return {{"frame", Time::FrameCount()},
          {"scene", world.SceneName()},
          {"sceneTime", Time::SceneTime()},
          {"timeScale", Time::TimeScale()},
          {"objects", std::move(objects)}};
}

}  // namespace engine
