#pragma once
// The world's 2D physics: one Box2D world with the bodies and colliders of the scene. Each
// physics step it takes in what changed (new colliders, shapes, layers, transforms moved by
// game code, move requests, forces), steps Box2D, moves the objects to their bodies and
// delivers the contact messages. World units are metres.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/WorldSystem.h"
#include "engine/physics2d/ContactPair.h"
#include "engine/physics2d/ContactTracker.h"
#include "engine/physics2d/LayerMatrix.h"

class b2World;

namespace engine {

class Body2D;
class Collider2D;
class Component;
class PairFinder;

class Physics2DSystem : public WorldSystem {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  static constexpr Vec2 kDefaultGravity{0, -9.81f};  // m/s²

  // Reads the layer matrix from its resource.
  Physics2DSystem();
  ~Physics2DSystem() override;

  // The system of the component's world, or none (logged once).
  static Physics2DSystem* Of(const Component& component);

  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);
  const LayerMatrix& Layers() const { return _layers; }
  void SetLayerMatrix(const LayerMatrix& layers);
  // Pairs overlapping or touching as of the last step.
  std::size_t PairCount() const { return _contacts.PairCount(); }
  // Contacts Box2D keeps itself: solid pairs only, since triggers are not Box2D fixtures.
  std::size_t SolverContactCount() const;

  void PhysicsStep(float dt) override;
  void BeforeRemoval() override;

  // Called by the components as they become active and inactive.
  void AddBody(Body2D& body);
  void RemoveBody(Body2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);

 private:
  class LayerFilter;
  void CloseGaps();

  LayerMatrix _layers;
  std::unique_ptr<PairFinder> _finder;
  std::unique_ptr<LayerFilter> _filter;
  std::unique_ptr<b2World> _world;
  ContactTracker _contacts;
  std::vector<Body2D*> _bodies;  // in the order they joined; empty slots until the next step
  std::vector<Collider2D*> _colliders;
  bool _gaps = false;
  std::vector<ContactPair> _found;
  std::uint32_t _nextId = 1;
};

}  // namespace engine
