#pragma once
// A template is a scene-object tree described in JSON: name, layer, tag, active, transform,
// components with their configured fields, children, and nested templates. A scene is a
// template with a list of root objects ("objects"). Templates are checked when loaded: an
// unknown component type or field, a malformed value or a reference that does not resolve
// fails the load with the file and JSON path in the message.
//
//   { "name": "Pirate", "layer": 9, "position": [0, 1], "rotation": 0, "scale": 1,
//     "components": [ { "type": "Mover", "_speed": 2, "_target": { "ref": "Child:Marker" } } ],
//     "children": [ { "name": "Child", "components": [ { "type": "Marker" } ] },
//                   { "template": "Prefabs/Fire", "name": "Fire", "position": [1, 0] } ] }
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

namespace engine {

class SceneObject;
class World;

class Template {
 public:
  static constexpr const char* kExtension = ".json";
  // Objects a scene may hold: an instantiation that would pass it is refused with one line.
  static constexpr std::size_t kMaxSceneObjects = 100000;

  // Loads (cached) "path.json" under the resources root; none, with the reasons logged, when it
  // is missing or invalid.
  static std::shared_ptr<const Template> Load(const std::string& path);
  static std::shared_ptr<const Template> LoadResource(const std::string& path);
  // Checks and wraps JSON already in memory; none when invalid, with the messages in errors.
  static std::shared_ptr<const Template> FromJson(const nlohmann::json& json, const std::string& file,
                                                  std::vector<std::string>* errors = nullptr);

  const std::string& File() const { return _file; }
  const nlohmann::json& Source() const { return *_json; }
  bool IsScene() const;

  // A fresh tree in the current world, its root at a world position and rotation.
  SceneObject* Instantiate(Vec3 position, float rotation = 0, SceneObject* parent = nullptr) const;
  // A fresh tree with the template's own local transform, under parent.
  SceneObject* Instantiate(SceneObject* parent = nullptr) const;
  SceneObject* InstantiateIn(World& world, SceneObject* parent, const Vec3* position, float rotation) const;
  // Every root object of a scene template.
  void InstantiateScene(World& world) const;
  // A fresh tree that belongs to no world: its components hold data but get no hooks (an
  // animation library keeps its animations this way). None when the template has no root.
  std::shared_ptr<SceneObject> BuildDetached() const;

 private:
  // The parsed text is shared with the resource cache, never copied.
  Template(std::shared_ptr<const nlohmann::json> json, std::string file)
      : _json(std::move(json)), _file(std::move(file)) {}
  static std::shared_ptr<const Template> Check(std::shared_ptr<const nlohmann::json> json, const std::string& file,
                                               std::vector<std::string>* errors);
  std::shared_ptr<const nlohmann::json> _json;
  std::string _file;
};

// Shorthand for game code: instantiate a template if it is present; none otherwise.
SceneObject* Instantiate(const Template* tmpl, Vec3 position, float rotation = 0, SceneObject* parent = nullptr);

}  // namespace engine
