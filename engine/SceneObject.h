#pragma once
// A node of the scene: name, layer, tag, active flag, transform and components.
// Rotation is an angle about the z axis in degrees (the game is seen from the side);
// positions are 3D so trigger volumes and cameras can use depth.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class World;

enum class Space { Self, World };

class SceneObject : public Referable {
 public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return _tag == tag; }
  // Path of names from the root, joined by '/'.
  std::string Path() const;

  // Active flags: its own, and in the hierarchy (itself and every ancestor).
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Transform, local to the parent.
  Vec3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vec3 p) { _localPosition = p; }
  float LocalRotation() const { return _localRotation; }
  void SetLocalRotation(float degrees) { _localRotation = degrees; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vec3 s) { _localScale = s; }
  // Transform in world space.
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  float Rotation() const;
  void SetRotation(float degrees);
  Vec3 LossyScale() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const;
  void Translate(Vec3 delta, Space space = Space::Self);
  void Rotate(float degrees) { _localRotation += degrees; }

  // Hierarchy.
  SceneObject* Parent() const { return _parent; }
  const std::vector<SceneObject*>& Children() const { return _children; }
  SceneObject* Root();
  SceneObject* FindChild(const std::string& path) const;  // "a/b/c" below this object
  void SetParent(SceneObject* parent, bool keepWorldPosition = true);
  int SiblingIndex() const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    component->_exactType = component_type::Of<T>();
    Attach(std::move(component));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // The first live component that is a T (as dynamic_cast says), and every one in order.
  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (!c->IsDestroyed())
        if (auto* t = CastComponent<T>(c.get(), c->_exactType)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (!c->IsDestroyed())
        if (auto* t = CastComponent<T>(c.get(), c->_exactType)) out.push_back(t);
    return out;
  }
  // Depth first, this object included; inactive objects only on request.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (SceneObject* child : _children)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then each ancestor.
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->_parent)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  World* OwnerWorld() const { return _world; }

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> component);
  void RefreshActive(bool parentActive);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (SceneObject* child : _children) child->CollectInChildren<T>(out, includeInactive);
  }

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _keepAcrossScenes = false;
  Vec3 _localPosition;
  float _localRotation = 0;
  Vec3 _localScale{1, 1, 1};
  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  World* _world = nullptr;
};

}  // namespace engine
