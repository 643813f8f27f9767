#pragma once
// A service of the world that runs at fixed moments of the frame (2D physics, trigger
// volumes, ...). Systems run in the order they were added.
namespace engine {

class SceneObject;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // After every component's physics-step hook: step the simulation and deliver contacts.
  virtual void PhysicsStep(float /*dt*/) {}
  // After the per-frame hooks, before destroyed objects are removed.
  virtual void LateFrame() {}
  // An object is being destroyed (its components already got OnDestroyed).
  virtual void OnObjectDestroyed(SceneObject& /*object*/) {}
  // Destroyed objects are about to be freed (end of frame, scene load, clear): the last
  // moment they may still be read.
  virtual void BeforeRemoval() {}
};

}  // namespace engine
