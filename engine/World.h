#pragma once
// The running scene: owns every scene object, calls the components' hooks in frame order,
// removes destroyed objects at the end of the frame and switches scenes between frames.
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/WorldSystem.h"

namespace engine {

class Template;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that game code reaches through the free functions (Instantiate, Destroy, ...).
  static World* Current();
  static void SetCurrent(World* world);

  // Objects.
  SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
  // Takes detached trees (built from a template) into the world under parent, optionally
  // placing the first root at a world pose, then runs the hooks. Returns the first root.
  struct Pose {
    Vec3 position;
    float rotation = 0;
  };
  SceneObject* Adopt(std::vector<std::unique_ptr<SceneObject>> owned, const std::vector<SceneObject*>& roots,
                     SceneObject* parent, const Pose* pose = nullptr);
  void Destroy(SceneObject* object, float delaySeconds = 0);
  void Destroy(Component* component);
  void KeepAcrossScenes(SceneObject* object);  // the root of object survives scene loads
  std::vector<SceneObject*> Roots() const;
  SceneObject* FindObject(const std::string& path) const;  // "Root/child/grandchild"
  std::size_t ObjectCount() const { return _objects.size(); }
  // Destroys every object, survivors included.
  void Clear();

  // Frame phases, in order. RunFrame does all of them for one frame of unscaledDelta seconds.
  void RunFrame(float unscaledDelta);
  void RunPendingStarts();
  void PhysicsStep();
  void FrameUpdate();
  void EndOfFrame();
  void SetAppPaused(bool paused);

  // Scenes: requested loads take effect at the end of the frame.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  // Replaces the scene at once (used at start-up and by EndOfFrame); false when it fails to load.
  bool LoadSceneNow(const std::string& name);
  const std::string& SceneName() const { return _sceneName; }
  int SceneBuildIndex() const;
  static std::vector<std::string> SceneBuildList();

  // Systems.
  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    _systems.push_back(std::move(system));
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : _systems)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // Used by SceneObject and Component when flags change.
  void OnComponentAttached(Component& component);
  void Activate(SceneObject& object);
  void Deactivate(SceneObject& object);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);

 private:
  friend class SceneObject;
  void DestroyTree(SceneObject& object);
  void Purge();
  void DestroyAll(bool keepSurvivors);

  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::vector<SceneObject*> _roots;
  std::vector<Component*> _live;          // every attached component, in creation order
  std::vector<Component*> _pendingStart;  // waiting for OnFirstFrame
  struct DelayedDestroy {
    float due;
    Ref<SceneObject> object;
  };
  std::vector<DelayedDestroy> _delayed;
  std::vector<std::unique_ptr<WorldSystem>> _systems;
  bool _needsPurge = false;
  double _accumulator = 0;
  std::string _sceneName;
  std::string _pendingScene;
  bool _hasPendingScene = false;
};

// Free functions for game code; they act on the current world.
SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
void Destroy(SceneObject* object, float delaySeconds = 0);
void Destroy(Component* component);
void KeepAcrossScenes(SceneObject* object);
void LoadScene(const std::string& name);
void LoadScene(int buildIndex);

}  // namespace engine
