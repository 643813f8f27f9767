/*
 * Builds scene objects from template JSON in two passes: the first creates objects, properties and
 * components down the tree, the second resolves references, which may name objects that come later
 * in the text. Mistakes are collected in a ReadContext and building goes on, so one load can
 * report several. The objects, nested files included, are owned by one flat list in BuiltTrees;
 * its roots are plain pointers into that list. A nested file gets its own builder and context but
 * adds to the same list.
 */
#include "engine/TemplateBuilder.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

#include "engine/Reflection.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace engine {
namespace {

// The outermost file has depth 0 and a builder at depth 16 may not include another, so files nest
// at most 16 deep below it.
constexpr int kMaxNesting = 16;
// Children inside children; a file cannot go deeper anyway (its JSON depth is capped), JSON
// built in memory is held to the same bound so the recursive build cannot exhaust the stack.
constexpr int kMaxObjectDepth = 128;
// An object's scale per axis: beyond this nothing of it fits on a screen or in the physics.
constexpr double kMaxScale = 1e4;

class TreeBuilder {
 public:
  TreeBuilder(ReadContext& ctx, BuiltTrees& out, int depth) : _ctx(ctx), _out(out), _depth(depth) {}

  // Returns none for a refused node. Objects already made for it stay in the list; the recorded
  // error, or tooMany, tells BuildTrees' caller what went wrong.
  SceneObject* BuildNode(const Json& node, SceneObject* parent, int level = 0) {
    if (!node.is_object()) {
      _ctx.Error("expected an object node");
      return nullptr;
    }
    if (_out.tooMany) return nullptr;
    if (_out.owned.size() >= kMaxObjectsPerTemplate) {
      _out.tooMany = true;
      return nullptr;
    }
    // level counts within one file; a nested template starts again at 0.
    if (level >= kMaxObjectDepth) {
      _ctx.Error("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
      return nullptr;
    }
    SceneObject* object = nullptr;
    if (node.contains("template")) {
      ReadContext::Scope scope(_ctx, "template");
      object = BuildNested(node["template"], parent);
      if (!object) return nullptr;
    } else {
      object = NewObject(parent);
    }
    // Comes after the nested template is built, so the node's own properties override it;
    // components and children are added to those the nested tree already has.
    ApplyProperties(node, *object);
    if (node.contains("components")) {
      ReadContext::Scope scope(_ctx, "components");
      const Json& list = node["components"];
      if (!list.is_array()) _ctx.Error("expected a list of components");
      else
        for (std::size_t i = 0; i < list.size(); ++i) {
          ReadContext::Scope item(_ctx, i);
          BuildComponent(list[i], *object);
        }
    }
    if (node.contains("children")) {
      ReadContext::Scope scope(_ctx, "children");
      const Json& list = node["children"];
      if (!list.is_array()) _ctx.Error("expected a list of children");
      else
        for (std::size_t i = 0; i < list.size(); ++i) {
          ReadContext::Scope item(_ctx, i);
          BuildNode(list[i], object, level + 1);
        }
    }
    return object;
  }

 private:
  SceneObject* NewObject(SceneObject* parent) {
    _out.owned.push_back(std::make_unique<SceneObject>());
    SceneObject* object = _out.owned.back().get();
    if (parent) object->SetParent(parent, false);
    return object;
  }

  SceneObject* BuildNested(const Json& pathJson, SceneObject* parent) {
    if (!pathJson.is_string()) {
      _ctx.Error("expected a template path");
      return nullptr;
    }
    if (_depth >= kMaxNesting) {
      _ctx.Error("templates nested too deeply (a template that includes itself?)");
      return nullptr;
    }
    const std::string path = pathJson.get<std::string>();
    auto nested = Template::Load(path);
    // A scene has a list of roots, so it offers no single object to stand for this node.
    if (!nested || nested->IsScene()) {
      _ctx.Error("cannot use template \"" + path + "\"");
      return nullptr;
    }
    // The nested tree resolves its references against its own root, in its own file.
    ReadContext nestedCtx(nested->File());
    TreeBuilder builder(nestedCtx, _out, _depth + 1);
    SceneObject* root = builder.BuildNode(nested->Source(), parent);
    if (_out.tooMany) return nullptr;  // reported once, by BuildTrees
    // The nested root already hangs under parent, so an owner's Root() may lie in the outer tree;
    // passing root as the base keeps the lookup inside the nested one.
    if (root) ResolveRefs(nestedCtx, {}, root);
    for (const auto& e : nestedCtx.Errors()) _ctx.Error(e);
    return root;
  }

  void ApplyProperties(const Json& node, SceneObject& object) {
    // Also lists the keys that BuildNode handles, so that they are not reported as unknown.
    static const std::set<std::string> known = {"name",     "layer", "tag",        "active",   "position",
                                                "rotation", "scale", "components", "children", "template"};
    for (auto it = node.begin(); it != node.end(); ++it)
      if (!known.count(it.key())) {
        ReadContext::Scope scope(_ctx, it.key());
        _ctx.Error("unknown object property \"" + it.key() + "\"");
      }
    // The variables passed in start with the object's present value, and their type picks the
    // codec. The result says only that the key was there, not that it was read without error.
    auto read = [&](const char* key, auto& value) {
      if (!node.contains(key)) return false;
      ReadContext::Scope scope(_ctx, key);
      FieldCodec<std::decay_t<decltype(value)>>::Read(node[key], value, _ctx);
      return true;
    };
    std::string name = object.Name();
    if (read("name", name)) object.SetName(name);
    int layer = object.Layer();
    if (read("layer", layer)) {
      if (layer < 0 || layer > 31) {
        ReadContext::Scope scope(_ctx, "layer");
        _ctx.Error("layer must be 0 to 31");
      }
      object.SetLayer(layer);
    }
    std::string tag = object.Tag();
    if (read("tag", tag)) object.SetTag(tag);
    bool active = object.ActiveSelf();
    if (read("active", active)) object.SetActive(active);
    Vec3 position = object.LocalPosition();
    if (read("position", position)) object.SetLocalPosition(position);
    float rotation = object.LocalRotation();
    if (read("rotation", rotation)) object.SetLocalRotation(rotation);
    // One number sets all three axes, so 2 gives {2, 2, 2}; a list starts with z at 1. An axis
    // past the limit, such as -20000, leaves the old scale in place, and only the first such axis
    // is reported.
    if (node.contains("scale")) {
      ReadContext::Scope scope(_ctx, "scale");
      Vec3 scale = object.LocalScale();
      bool ok = true;
      if (node["scale"].is_number()) {
        float s = 1;
        FieldCodec<float>::Read(node["scale"], s, _ctx);
        scale = {s, s, s};
      } else {
        scale.z = 1;
        FieldCodec<Vec3>::Read(node["scale"], scale, _ctx);
      }
      for (float axis : {scale.x, scale.y, scale.z})
        if (ok && std::fabs(axis) > kMaxScale) {
          _ctx.Error("scale " + std::to_string(axis) + " is out of range (-1e4 to 1e4)");
          ok = false;
        }
      if (ok) object.SetLocalScale(scale);
    }
  }

  void BuildComponent(const Json& json, SceneObject& object) {
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
      _ctx.Error("expected a component with a \"type\"");
      return;
    }
    const std::string typeName = json["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (!type || !type->create) {
      ReadContext::Scope scope(_ctx, "type");
      _ctx.Error("unknown component type \"" + typeName + "\"");
      return;
    }
    auto component = type->create();
    // Set before the fields are read, because ReadComponentFields is given the object only through
    // the context.
    _ctx.currentObject = &object;
    ReadComponentFields(*type, *component, json, _ctx);
    if (json.contains("enabled")) {
      ReadContext::Scope scope(_ctx, "enabled");
      bool enabled = true;
      FieldCodec<bool>::Read(json["enabled"], enabled, _ctx);
      // Done before AddComponent, so the object receives the component with its enabled state
      // already set.
      component->SetEnabled(enabled);
    }
    object.AddComponent(std::move(component));
  }

 public:
  // Resolves against the owner's tree root, then against the other roots (a scene's).
  // A nested template's references resolve against its own root (base).
  static void ResolveRefs(ReadContext& ctx, const std::vector<SceneObject*>& roots, SceneObject* base = nullptr) {
    for (auto& ref : ctx.TakeRefs()) {
      SceneObject* root = base ? base : ref.owner ? ref.owner->Root() : nullptr;
      SceneObject* target = !root ? nullptr : ref.path == "." ? root : root->FindChild(ref.path);
      if (!target) {
        // For "Boss/Gun" the part before the slash picks a root by name and the rest is looked up
        // below it; a bare "Boss" is the root itself. Roots may share a name, so the search goes
        // on until one has the path.
        const auto slash = ref.path.find('/');
        for (SceneObject* r : roots)
          if (r->Name() == ref.path.substr(0, slash)) {
            target = slash == std::string::npos ? r : r->FindChild(ref.path.substr(slash + 1));
            if (target) break;
          }
      }
      // assign returns an error text, empty on success, so an object that was found can still be
      // refused.
      std::string error = target ? ref.assign(target, ref.typeName) : "no object at path \"" + ref.path + "\"";
      if (!error.empty()) ctx.Error("reference at " + ref.jsonPath + ": " + error);
    }
  }

 private:
  ReadContext& _ctx;
  BuiltTrees& _out;
  int _depth;
};

}  // namespace

BuiltTrees BuildTrees(const Json& json, const std::string& file) {
  BuiltTrees out;
  ReadContext ctx(file);
  TreeBuilder builder(ctx, out, 0);
  if (json.contains("objects")) {
    ReadContext::Scope scope(ctx, "objects");
    const Json& list = json["objects"];
    if (!list.is_array()) ctx.Error("expected a list of objects");
    else
      for (std::size_t i = 0; i < list.size(); ++i) {
        ReadContext::Scope item(ctx, i);
        if (SceneObject* root = builder.BuildNode(list[i], nullptr)) out.roots.push_back(root);
      }
    // Runs after the loop, so that a reference can reach a root listed later.
    TreeBuilder::ResolveRefs(ctx, out.roots);
  } else {
    if (SceneObject* root = builder.BuildNode(json, nullptr)) {
      out.roots.push_back(root);
      TreeBuilder::ResolveRefs(ctx, {});
    }
  }
  out.errors = ctx.Errors();
  if (out.tooMany) {
    // roots points into owned, so both are emptied together, and one message replaces the errors
    // of the partial build.
    out.roots.clear();
    out.owned.clear();
    out.errors = {"\"" + file + "\": makes more than " + std::to_string(kMaxObjectsPerTemplate) +
                  " objects (nested templates included); refused"};
  }
  return out;
}

}  // namespace engine
