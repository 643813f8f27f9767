#pragma once
// Builds detached scene-object trees from template JSON, for Template: objects and components
// are created and their fields read, then references inside each tree are resolved. Nothing
// is in a world yet, so no component hook runs.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/FieldCodec.h"

namespace engine {

class SceneObject;

// The most objects one template may make, nested templates included: far above the largest
// scene; a template whose nesting fans out beyond it is refused before it takes all memory.
inline constexpr std::size_t kMaxObjectsPerTemplate = 20000;

struct BuiltTrees {
  std::vector<std::unique_ptr<SceneObject>> owned;  // every object built
  std::vector<SceneObject*> roots;
  std::vector<std::string> errors;
  bool tooMany = false;  // stopped at kMaxObjectsPerTemplate: nothing of it is used
};

// A template with one root ("name", "components", "children", ...) or a scene ("objects").
BuiltTrees BuildTrees(const nlohmann::json& json, const std::string& file);

}  // namespace engine
