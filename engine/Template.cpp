/*
 * Turns checked JSON into scene objects. Loading and FromJson both go through Check, which builds
 * the whole tree once and throws it away, keeping only the JSON and the file name. Each
 * instantiation then builds a new tree from that JSON and logs its errors. The finished objects
 * are handed to a world, which adopts them, or in BuildDetached to a shared pointer.
 */
#include "engine/Template.h"

#include <nlohmann/json.hpp>

#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TemplateBuilder.h"
#include "engine/World.h"

namespace engine {

bool Template::IsScene() const { return _json->contains("objects"); }

std::shared_ptr<const Template> Template::Load(const std::string& path) { return Resources::Load<Template>(path); }

std::shared_ptr<const Template> Template::LoadResource(const std::string& path) {
  // A template that includes itself would load itself again before it is cached.
  static std::set<std::string> loading;
  if (loading.count(path)) {
    Log("Template \"" + path + ".json\" includes itself");
    return nullptr;
  }
  auto json = Resources::LoadJson(path);
  if (!json) return nullptr;
  // The path is marked only while Check runs, since its build loads nested templates and may come
  // back here. This also stops longer loops: when A includes B and B includes A, the second A is
  // found in the set and gets none.
  loading.insert(path);
  std::vector<std::string> errors;
  const auto file = Resources::Find(path, kExtension);
  auto result = Check(json, file ? file->string() : path + kExtension, &errors);
  loading.erase(path);
  for (const auto& e : errors) Log("Template " + e);
  return result;
}

std::shared_ptr<const Template> Template::FromJson(const nlohmann::json& json, const std::string& file,
                                                   std::vector<std::string>* errors) {
  return Check(std::make_shared<const nlohmann::json>(json), file, errors);
}

std::shared_ptr<const Template> Template::Check(std::shared_ptr<const nlohmann::json> shared, const std::string& file,
                                                std::vector<std::string>* errors) {
  const nlohmann::json& json = *shared;
  if (!json.is_object()) {
    if (errors) errors->push_back("\"" + file + "\" at /: expected an object");
    return nullptr;
  }
  // A dry build checks every type, field and reference now rather than at first use.
  BuiltTrees check = BuildTrees(json, file);
  if (!check.errors.empty()) {
    if (errors) *errors = std::move(check.errors);
    return nullptr;
  }
  return std::shared_ptr<const Template>(new Template(std::move(shared), file));
}

// Errors alone do not stop this; it gives up when there is no root or the object limit would be
// passed. A null position leaves the root its own local transform.
SceneObject* Template::InstantiateIn(World& world, SceneObject* parent, const Vec3* position, float rotation) const {
  BuiltTrees built = BuildTrees(*_json, _file);
  for (const auto& e : built.errors) Log("Template " + e);
  if (built.roots.empty()) return nullptr;
  // Checked before anything is handed over, so a refusal leaves the world unchanged: with 99990
  // objects present, a tree of 10 is allowed and one of 11 is refused.
  if (world.ObjectCount() + built.owned.size() > kMaxSceneObjects) {
    LogOnce("Template \"" + _file + "\" not made: the scene would hold more than " +
            std::to_string(kMaxSceneObjects) + " objects");
    return nullptr;
  }
  World::Pose pose{position ? *position : Vec3{}, rotation};
  return world.Adopt(std::move(built.owned), {built.roots.front()}, parent, position ? &pose : nullptr);
}

SceneObject* Template::Instantiate(Vec3 position, float rotation, SceneObject* parent) const {
  World* world = World::Current();
  return world ? InstantiateIn(*world, parent, &position, rotation) : nullptr;
}

SceneObject* Template::Instantiate(SceneObject* parent) const {
  World* world = World::Current();
  return world ? InstantiateIn(*world, parent, nullptr, 0) : nullptr;
}

void Template::InstantiateScene(World& world) const {
  BuiltTrees built = BuildTrees(*_json, _file);
  for (const auto& e : built.errors) Log("Template " + e);
  if (!built.roots.empty()) world.Adopt(std::move(built.owned), built.roots, nullptr);
}

std::shared_ptr<SceneObject> Template::BuildDetached() const {
  BuiltTrees built = BuildTrees(*_json, _file);
  for (const auto& e : built.errors) Log("Template " + e);
  if (built.roots.empty()) return nullptr;
  // The root's deleter owns every object of the tree; children are destroyed before it.
  auto owned = std::make_shared<std::vector<std::unique_ptr<SceneObject>>>(std::move(built.owned));
  SceneObject* root = built.roots.front();
  return std::shared_ptr<SceneObject>(root, [owned](SceneObject*) mutable {
    // The builder adds a parent to the list before its children, so going backwards reaches each
    // child before its parent.
    for (auto it = owned->rbegin(); it != owned->rend(); ++it) it->reset();
  });
}

SceneObject* Instantiate(const Template* tmpl, Vec3 position, float rotation, SceneObject* parent) {
  return tmpl ? tmpl->Instantiate(position, rotation, parent) : nullptr;
}

}  // namespace engine
