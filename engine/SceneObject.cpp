/*
 * Keeps a tree of scene nodes whose world transform is computed on request by walking up the
 * parents, so moving a parent needs no update of its children. The in-hierarchy active flag is
 * stored instead, and RefreshActive pushes its changes down the tree and tells the world.
 * SetParent ties both together: it relinks the node, restores its world transform if asked, then
 * refreshes the flag.
 */
#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace engine {
namespace {
// Turns in the x-y plane and leaves z alone: (1, 0) by 90 degrees gives (0, 1).
Vec3 RotateZ(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
Vec3 SafeDivide(Vec3 v, Vec3 s) {
  // An axis scaled to zero has no inverse; 0 stands in for the infinity or NaN of the division.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}
SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
  return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActive(_parent ? _parent->_activeInHierarchy : true);
}

void SceneObject::RefreshActive(bool parentActive) {
  const bool now = parentActive && _activeSelf;
  // Children depend on their parent only through this flag, so an unchanged value ends the walk
  // here.
  if (now == _activeInHierarchy) return;
  // Set before the calls below, so the world sees the new state; a parent is handled before its
  // children.
  _activeInHierarchy = now;
  if (_world && !IsDestroyed()) {
    if (now)
      _world->Activate(*this);
    else
      _world->Deactivate(*this);
  }
  for (SceneObject* child : _children) child->RefreshActive(now);
}

Vec3 SceneObject::Position() const {
  return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void SceneObject::SetPosition(Vec3 world) {
  _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

// Angles add up without wrapping: 350 under a parent at 20 gives 370.
float SceneObject::Rotation() const {
  return _parent ? _parent->Rotation() + _localRotation : _localRotation;
}

void SceneObject::SetRotation(float degrees) {
  _localRotation = _parent ? degrees - _parent->Rotation() : degrees;
}

Vec3 SceneObject::LossyScale() const {
  return _parent ? Vec3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

// Scale, then rotate, then move: with this object at (10, 0), turned 90 degrees and scaled by 2,
// local (1, 0) becomes (2, 0), then (0, 2), then (10, 2). InverseTransformPoint undoes the steps
// in reverse order.
Vec3 SceneObject::TransformPoint(Vec3 local) const {
  return Position() + RotateZ(Vec3::Scale(LossyScale(), local), Rotation());
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  return SafeDivide(RotateZ(world - Position(), -Rotation()), LossyScale());
}

Vec3 SceneObject::TransformDirection(Vec3 local) const { return RotateZ(local, Rotation()); }

void SceneObject::Translate(Vec3 delta, Space space) {
  if (space == Space::Self) delta = TransformDirection(delta);
  SetPosition(Position() + delta);
}

SceneObject* SceneObject::Root() {
  SceneObject* o = this;
  while (o->_parent) o = o->_parent;
  return o;
}

SceneObject* SceneObject::FindChild(const std::string& path) const {
  const SceneObject* current = this;
  std::size_t start = 0;
  while (current && start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    const SceneObject* next = nullptr;
    // The first live child with the name wins; a later one of the same name is not tried if the
    // rest of the path fails.
    for (SceneObject* child : current->_children)
      if (!child->IsDestroyed() && child->_name == part) {
        next = child;
        break;
      }
    current = next;
    start = end + 1;
    if (end == path.size()) break;
  }
  return const_cast<SceneObject*>(current);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  if (parent == _parent || parent == this) return;
  for (SceneObject* p = parent; p; p = p->_parent)
    if (p == this) return;  // would make a cycle
  // Read before relinking, since these getters walk through the current _parent.
  const Vec3 worldPos = Position();
  const float worldRot = Rotation();
  const Vec3 worldScale = LossyScale();
  if (_parent)
    std::erase(_parent->_children, this);
  else if (_world)
    _world->_roots.erase(std::remove(_world->_roots.begin(), _world->_roots.end(), this), _world->_roots.end());
  _parent = parent;
  if (_parent)
    _parent->_children.push_back(this);
  else if (_world)
    _world->_roots.push_back(this);
  if (keepWorldPosition) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 parentScale = _parent ? _parent->LossyScale() : Vec3{1, 1, 1};
    _localScale = SafeDivide(worldScale, parentScale);
  }
  RefreshActive(_parent ? _parent->_activeInHierarchy : true);
}

int SceneObject::SiblingIndex() const {
  // Roots report 0 whatever their order in the world.
  if (!_parent) return 0;
  auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
  return static_cast<int>(it - _parent->_children.begin());
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->_object = this;
  Component& c = *component;
  _components.push_back(std::move(component));
  if (_world) _world->OnComponentAttached(c);
}

}  // namespace engine
