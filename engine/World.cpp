/*
 * Owns the scene objects, runs their component hooks and drives the frame. Objects enter through
 * Adopt, which links whole trees before it runs hooks, and their components are listed in _live
 * for the per-frame calls. Enabling a component for the first time queues it for OnFirstFrame,
 * which must run before its physics and frame hooks. Destroying marks objects and runs their last
 * hooks, but memory is freed later in Purge, so loops over raw pointers stay valid meanwhile. A
 * scene change asked for through LoadScene waits until the end of the frame.
 */
#include "engine/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace engine {
namespace {
World*& CurrentWorld() {
  static World* world = nullptr;
  return world;
}
// Walks a tree depth first, parents before children.
template <class F>
void ForEachInTree(SceneObject& root, F&& f) {
  f(root);
  // The size is read again on each pass, since a hook called through f may add children.
  for (std::size_t i = 0; i < root.Children().size(); ++i) ForEachInTree(*root.Children()[i], f);
}
}  // namespace

World::World() {
  // The first world becomes current by itself; a later one has to be set with SetCurrent.
  if (!CurrentWorld()) CurrentWorld() = this;
}

World::~World() {
  // Hooks run here while this world can still be the current one, so the free functions below keep
  // working for them; the pointer is cleared last.
  DestroyAll(false);
  Purge();
  if (CurrentWorld() == this) CurrentWorld() = nullptr;
}

World* World::Current() { return CurrentWorld(); }
void World::SetCurrent(World* world) { CurrentWorld() = world; }

SceneObject* World::CreateObject(const std::string& name, SceneObject* parent) {
  std::vector<std::unique_ptr<SceneObject>> owned;
  owned.push_back(std::make_unique<SceneObject>(name));
  SceneObject* raw = owned.back().get();
  return Adopt(std::move(owned), {raw}, parent);
}

// The world takes ownership of the objects, while roots names the tops of their trees. The pose
// goes to the first root and is set after the parent link, because it is a world pose; without one
// the local transform stays.
SceneObject* World::Adopt(std::vector<std::unique_ptr<SceneObject>> owned, const std::vector<SceneObject*>& roots,
                          SceneObject* parent, const Pose* pose) {
  if (roots.empty()) return nullptr;
  for (auto& o : owned) {
    o->_world = this;
    _objects.push_back(std::move(o));
  }
  for (SceneObject* root : roots) {
    root->_parent = parent;
    if (parent)
      parent->_children.push_back(root);
    else
      _roots.push_back(root);
  }
  if (pose) {
    roots.front()->SetPosition(pose->position);
    roots.front()->SetRotation(pose->rotation);
  }
  // Hooks run only once every tree is in place, so components can find each other.
  for (SceneObject* root : roots) {
    ForEachInTree(*root, [](SceneObject& o) {
      // Parents are visited first, so the parent's flag is already up to date when a child reads
      // it.
      o._activeInHierarchy = o._activeSelf && (!o._parent || o._parent->_activeInHierarchy);
    });
    ForEachInTree(*root, [this](SceneObject& o) {
      for (auto& c : o._components) _live.push_back(c.get());
    });
  }
  for (SceneObject* root : roots)
    ForEachInTree(*root, [this](SceneObject& o) {
      // Checked at the time of the visit, because a hook that ran earlier may have destroyed or
      // deactivated this object.
      if (o._activeInHierarchy && !o.IsDestroyed()) Activate(o);
    });
  return roots.front();
}

void World::OnComponentAttached(Component& component) {
  // A component on an inactive object is just listed here; its OnCreate waits until the object is
  // activated.
  _live.push_back(&component);
  if (component._object->ActiveInHierarchy()) {
    // Activate only this one component.
    if (!component._created) {
      component._created = true;
      component.OnCreate();
    }
    if (component._enabled && !component.IsDestroyed()) EnableComponent(component);
  }
}

void World::Activate(SceneObject& object) {
  // Components added by a hook during this walk are activated by OnComponentAttached.
  const std::size_t count = object._components.size();
  // Two passes, so that the object's components have had OnCreate before the first OnEnabled runs.
  // The state is checked again for each component, as a hook may destroy one or deactivate the
  // object halfway.
  for (std::size_t i = 0; i < count; ++i) {
    Component& c = *object._components[i];
    if (c.IsDestroyed() || !object._activeInHierarchy) continue;
    if (!c._created) {
      c._created = true;
      c.OnCreate();
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    Component& c = *object._components[i];
    if (c.IsDestroyed() || !object._activeInHierarchy) continue;
    if (c._enabled) EnableComponent(c);
  }
}

void World::Deactivate(SceneObject& object) {
  for (auto& c : object._components)
    if (!c->IsDestroyed()) DisableComponent(*c);
}

void World::EnableComponent(Component& c) {
  if (!c._created) {
    // Set before the hook, so that a nested call from inside OnCreate does not run it twice. The
    // hook may also destroy or disable the component, hence the check after it.
    c._created = true;
    c.OnCreate();
    if (c.IsDestroyed() || !c.IsActiveAndEnabled()) return;
  }
  // Pairs the hooks: OnEnabled does not repeat until DisableComponent has cleared the flag.
  if (c._liveEnabled) return;
  c._liveEnabled = true;
  c.OnEnabled();
  // _wantsStart keeps a component that is switched off and on again from being queued twice.
  if (!c._started && !c._wantsStart && !c.IsDestroyed()) {
    c._wantsStart = true;
    _pendingStart.push_back(&c);
  }
}

void World::DisableComponent(Component& c) {
  if (!c._liveEnabled) return;
  c._liveEnabled = false;
  c.OnDisabled();
}

void World::Destroy(SceneObject* object, float delaySeconds) {
  if (!object || object->IsDestroyed()) return;
  if (delaySeconds > 0) {
    // The due time is in scene time, so a time scale of 0 holds the destruction back. The Ref lets
    // EndOfFrame notice an object that went earlier.
    _delayed.push_back({Time::SceneTime() + delaySeconds, Ref<SceneObject>(object)});
    return;
  }
  DestroyTree(*object);
  _needsPurge = true;
}

// Children go before their parent. Within an object the components are disabled first, then get
// OnDestroyed, which is left out for those that never had OnCreate. The systems hear of the object
// before it is marked.
void World::DestroyTree(SceneObject& object) {
  if (object.IsDestroyed()) return;
  const std::vector<SceneObject*> children = object._children;  // hooks may reparent
  for (SceneObject* child : children) DestroyTree(*child);
  for (auto& c : object._components)
    if (!c->IsDestroyed()) DisableComponent(*c);
  for (auto& c : object._components) {
    if (c->IsDestroyed()) continue;
    if (c->_created) c->OnDestroyed();
    c->MarkDestroyed();
  }
  for (auto& system : _systems) system->OnObjectDestroyed(object);
  object.MarkDestroyed();
}

void World::Destroy(Component* component) {
  if (!component || component->IsDestroyed()) return;
  DisableComponent(*component);
  if (component->_created) component->OnDestroyed();
  component->MarkDestroyed();
  _needsPurge = true;
}

void World::Clear() {
  DestroyAll(false);
  Purge();
}

void World::KeepAcrossScenes(SceneObject* object) {
  // The mark goes on the root, since DestroyAll decides by whole trees.
  if (object) object->Root()->_keepAcrossScenes = true;
}

std::vector<SceneObject*> World::Roots() const {
  std::vector<SceneObject*> out;
  // Destroyed roots stay in the list until the next Purge and are left out here.
  for (SceneObject* r : _roots)
    if (!r->IsDestroyed()) out.push_back(r);
  return out;
}

SceneObject* World::FindObject(const std::string& path) const {
  const std::size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (SceneObject* r : _roots) {
    // For "Pirate/Child" a root named Pirate is searched for Child; if it has none, the next root
    // of that name is tried.
    if (r->IsDestroyed() || r->Name() != first) continue;
    if (slash == std::string::npos) return r;
    if (SceneObject* found = r->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void World::RunFrame(float unscaledDelta) {
  Time::BeginFrame(unscaledDelta);
  RunPendingStarts();
  // Physics runs in fixed steps and the rest is carried over: a first frame of 0.05 s gives two
  // steps of 0.02 s and leaves 0.01 s.
  _accumulator += Time::FrameTime();
  // A small tolerance keeps exact 0.02 s frames at one step each despite rounding.
  while (_accumulator >= Time::kPhysicsStep - 1e-6) {
    _accumulator -= Time::kPhysicsStep;
    PhysicsStep();
    // Components enabled during the step get OnFirstFrame before the next step or the frame
    // update.
    RunPendingStarts();
  }
  FrameUpdate();
  EndOfFrame();
}

void World::RunPendingStarts() {
  // OnFirstFrame may create objects whose own starts join the queue and run in this pass.
  for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
    Component* c = _pendingStart[i];
    // Cleared even when the start is skipped below, so a component that is inactive now can be
    // queued again when it is enabled.
    c->_wantsStart = false;
    if (c->IsDestroyed() || c->_started || !c->IsActiveAndEnabled()) continue;
    c->_started = true;
    c->OnFirstFrame();
  }
  _pendingStart.clear();
}

void World::PhysicsStep() {
  // The count is fixed up front, so components added during the step wait for the next one. The
  // list does not shrink meanwhile, as removal is left to Purge.
  const std::size_t count = _live.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = _live[i];
    if (c->_started && c->_liveEnabled && c->Handles(Component::PHYSICS_STEP) && !c->IsDestroyed()) c->OnPhysicsStep();
  }
  for (auto& system : _systems) system->PhysicsStep(Time::kPhysicsStep);
}

void World::FrameUpdate() {
  const std::size_t count = _live.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = _live[i];
    if (c->_started && c->_liveEnabled && c->Handles(Component::FRAME) && !c->IsDestroyed()) c->OnFrame();
  }
  // Systems run after the components' OnFrame, so they see the state those left behind.
  for (auto& system : _systems) system->LateFrame();
}

void World::EndOfFrame() {
  const float now = Time::SceneTime();
  for (std::size_t i = 0; i < _delayed.size();) {
    if (!_delayed[i].object) {
      _delayed.erase(_delayed.begin() + static_cast<long>(i));
    } else if (_delayed[i].due <= now + 1e-5f) {  // frame times add up with rounding
      SceneObject* target = _delayed[i].object.Get();
      // Removed before Destroy runs, because its hooks may add entries of their own. The index
      // stays, as the next entry has moved into this place.
      _delayed.erase(_delayed.begin() + static_cast<long>(i));
      Destroy(target);
    } else {
      ++i;
    }
  }
  if (_needsPurge) Purge();
  if (_hasPendingScene) {
    // Cleared before the load, so a LoadScene call from the new scene's hooks is kept for the end
    // of the next frame.
    _hasPendingScene = false;
    LoadSceneNow(_pendingScene);
  }
}

void World::SetAppPaused(bool paused) {
  const std::size_t count = _live.size();
  for (std::size_t i = 0; i < count; ++i)
    if (_live[i]->_created && !_live[i]->IsDestroyed()) _live[i]->OnAppPause(paused);
}

void World::Purge() {
  // Systems go first, while the marked objects still exist. The lists of raw pointers are cleaned
  // before the owners below free the memory, because the checks read the objects themselves.
  for (auto& system : _systems) system->BeforeRemoval();
  _needsPurge = false;
  std::erase_if(_live, [](Component* c) { return c->IsDestroyed(); });
  std::erase_if(_pendingStart, [](Component* c) { return c->IsDestroyed(); });
  std::erase_if(_roots, [](SceneObject* o) { return o->IsDestroyed(); });
  for (auto& o : _objects) {
    if (o->IsDestroyed()) {
      // A surviving parent must drop its pointer to the child. A destroyed parent is freed in the
      // same pass, so its list needs no update.
      if (o->_parent && !o->_parent->IsDestroyed()) std::erase(o->_parent->_children, o.get());
      continue;
    }
    std::erase_if(o->_components, [](const std::unique_ptr<Component>& c) { return c->IsDestroyed(); });
  }
  std::erase_if(_objects, [](const std::unique_ptr<SceneObject>& o) { return o->IsDestroyed(); });
}

void World::DestroyAll(bool keepSurvivors) {
  // Walks a copy, since hooks may change the root list.
  for (SceneObject* root : std::vector<SceneObject*>(_roots))
    if (!keepSurvivors || !root->_keepAcrossScenes) DestroyTree(*root);
  _delayed.clear();
  _needsPurge = true;
}

void World::LoadScene(const std::string& name) {
  _pendingScene = name;
  _hasPendingScene = true;
}

void World::LoadScene(int buildIndex) {
  const auto list = SceneBuildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    Log("Scene: no scene at build index " + std::to_string(buildIndex));
    return;
  }
  LoadScene(list[static_cast<std::size_t>(buildIndex)]);
}

bool World::LoadSceneNow(const std::string& name) {
  // Loaded before anything is destroyed, so a scene that is missing or invalid leaves the current
  // one running.
  auto scene = Template::Load("Scenes/" + name);
  if (!scene) {
    Log("Scene: cannot load \"" + name + "\"; the current scene stays");
    return false;
  }
  DestroyAll(true);
  Purge();
  // Time, leftover physics time and scene name are set before the objects are created, so the new
  // scene's hooks see time 0 and the new name.
  Time::ResetSceneTime();
  _accumulator = 0;
  _sceneName = name;
  scene->InstantiateScene(*this);
  return true;
}

int World::SceneBuildIndex() const {
  const auto list = SceneBuildList();
  auto it = std::find(list.begin(), list.end(), _sceneName);
  // A scene that is not in the build list has index -1.
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::vector<std::string> World::SceneBuildList() {
  std::vector<std::string> names;
  auto json = Resources::LoadJson("Scenes/BuildIndex");
  if (json && json->is_array())
    for (auto& entry : *json)
      if (entry.is_string()) names.push_back(entry.get<std::string>());
  return names;
}

SceneObject* CreateObject(const std::string& name, SceneObject* parent) {
  // The free functions act on the current world; without one they do nothing, and this one returns
  // none.
  return World::Current() ? World::Current()->CreateObject(name, parent) : nullptr;
}
void Destroy(SceneObject* object, float delaySeconds) {
  if (World::Current()) World::Current()->Destroy(object, delaySeconds);
}
void Destroy(Component* component) {
  if (World::Current()) World::Current()->Destroy(component);
}
void KeepAcrossScenes(SceneObject* object) {
  if (World::Current()) World::Current()->KeepAcrossScenes(object);
}
void LoadScene(const std::string& name) {
  if (World::Current()) World::Current()->LoadScene(name);
}
void LoadScene(int buildIndex) {
  if (World::Current()) World::Current()->LoadScene(buildIndex);
}

}  // namespace engine
