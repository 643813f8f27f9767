/*
 * Keeps the lists of joined bodies and colliders and drives them through each physics step.
 * Components join at the end of a list and leave by emptying their slot, and the gaps are closed
 * early in the next step. After that the loops in PhysicsStep use the pointers unchecked, so
 * nothing may leave until they are done; contact handlers run before the gaps are closed or at the
 * very end.
 */
#include "engine/physics2d/Physics2DSystem.h"

#include "engine/physics2d/Box2DProfileTimers.h"

#include <box2d/box2d.h>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PairFinder.h"

namespace engine {

// Box2D holds only solid colliders, and pairs those whose layers collide.
class Physics2DSystem::LayerFilter : public b2ContactFilter {
 public:
  explicit LayerFilter(PairFinder& finder) : _finder(finder) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return _finder.ShouldCollide(a, b); }

 private:
  PairFinder& _finder;
};

// Members are built in the order they are declared: the finder refers to the matrix and the filter
// to the finder. Box2D keeps a bare pointer to the filter, so _filter must stay declared before
// _world to outlive it.
Physics2DSystem::Physics2DSystem()
    : _layers(LayerMatrix::Load()),
      _finder(std::make_unique<PairFinder>(_layers)),
      _filter(std::make_unique<LayerFilter>(*_finder)),
      _world(std::make_unique<b2World>(b2Vec2(kDefaultGravity.x, kDefaultGravity.y))) {
  _world->SetContactFilter(_filter.get());
  UseSilentBox2DTimers();
}

// The world frees its objects before its systems; anything still joined only loses its link.
Physics2DSystem::~Physics2DSystem() {
  // The b2World frees its bodies and fixtures with itself, so the components' pointers to them are
  // cleared here.
  for (Body2D* body : _bodies)
    if (body) {
      body->_body = nullptr;
      body->_system = nullptr;
    }
  for (Collider2D* collider : _colliders)
    if (collider) {
      collider->_fixture = nullptr;
      collider->_staticBody = nullptr;
      collider->_triggerShape.reset();
      collider->_carried = false;
      collider->_system = nullptr;
      collider->_id = 0;
    }
}

Physics2DSystem* Physics2DSystem::Of(const Component& component) {
  World* world = component.Object().OwnerWorld();
  Physics2DSystem* system = world ? world->GetSystem<Physics2DSystem>() : nullptr;
  if (!system) LogOnce("Physics: this world has no 2D physics system; its bodies and colliders stay still");
  return system;
}

Vec2 Physics2DSystem::Gravity() const {
  const b2Vec2 g = _world->GetGravity();
  return {g.x, g.y};
}

std::size_t Physics2DSystem::SolverContactCount() const {
  return static_cast<std::size_t>(_world->GetContactCount());
}

void Physics2DSystem::SetGravity(Vec2 gravity) { _world->SetGravity({gravity.x, gravity.y}); }

// Assigned in place, because the finder holds a reference to _layers. Refilter makes Box2D ask the
// filter again about existing contacts at the next step; trigger pairs need no such call, as Find
// reads the matrix each time.
void Physics2DSystem::SetLayerMatrix(const LayerMatrix& layers) {
  _layers = layers;
  for (Collider2D* collider : _colliders)
    if (collider && collider->_fixture) collider->_fixture->Refilter();
}

void Physics2DSystem::PhysicsStep(float dt) {
  // Must come before CloseGaps: handlers run here and may make more components leave.
  _contacts.FlushDepartures();
  CloseGaps();
  for (Body2D* body : _bodies)
    if (!body->_body) body->CreateIn(*_world);
  for (Collider2D* collider : _colliders) collider->Sync(*_world);
  for (Body2D* body : _bodies) {
    body->FollowColliders();
    body->PushToSimulation();
  }
  _world->Step(dt, kVelocityIterations, kPositionIterations);
  const b2Vec2 gravity = _world->GetGravity();
  const bool allowSleep = _world->GetAllowSleeping();
  for (Body2D* body : _bodies)
    if (body->_alone) body->StepAlone(dt, gravity, allowSleep);
  for (Body2D* body : _bodies) body->PullFromSimulation();
  // Runs after the bodies stepped alone have moved too, so that pairs reflect the final poses.
  _finder->Find(*_world, _colliders, _found);
  _contacts.Update(_found);
}

void Physics2DSystem::BeforeRemoval() { _contacts.FlushDepartures(); }

void Physics2DSystem::AddBody(Body2D& body) {
  body._system = this;
  body._slot = _bodies.size();
  _bodies.push_back(&body);
  // Colliders below may now belong to this body rather than to one further up, or none.
  for (Collider2D* collider : body.Object().GetComponentsInChildren<Collider2D>()) collider->_needsAttach = true;
}

// Erasing the slot at once would shift later bodies and make their _slot wrong.
void Physics2DSystem::RemoveBody(Body2D& body) {
  _bodies[body._slot] = nullptr;
  _gaps = true;
  body.DestroyIn(*_world);
  body._system = nullptr;
}

void Physics2DSystem::AddCollider(Collider2D& collider) {
  collider._system = this;
  // Ids grow with each join and new colliders go to the end, so slot order is id order, which
  // PairFinder relies on for sorted pairs.
  collider._id = _nextId++;
  collider._slot = _colliders.size();
  collider._needsAttach = true;
  _colliders.push_back(&collider);
}

void Physics2DSystem::RemoveCollider(Collider2D& collider) {
  _colliders[collider._slot] = nullptr;
  _gaps = true;
  collider.Drop(*_world);
  _contacts.NoteDeparture();
}

// std::erase keeps the order of the rest, so slots still follow ids. From [A, null, C] comes [A,
// C], and C's _slot goes from 2 to 1.
void Physics2DSystem::CloseGaps() {
  if (!_gaps) return;
  _gaps = false;
  std::erase(_bodies, nullptr);
  std::erase(_colliders, nullptr);
  for (std::size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->_slot = i;
  for (std::size_t i = 0; i < _colliders.size(); ++i) _colliders[i]->_slot = i;
}

}  // namespace engine
