#pragma once
// A 2D rigid body: dynamic (moved by gravity, forces and contacts) or kinematic (moved only
// where it is told). Colliders on its object and on descendants without a body of their own
// make up its shape. Game code may move the object's transform; the body follows at the next
// physics step, and the object follows the body after each step.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

class b2Body;
class b2World;
struct b2Vec2;

namespace engine {

class Physics2DSystem;

class Body2D : public Component {
 public:
  static void Describe(FieldBuilder<Body2D>& f);

  bool IsKinematic() const { return _kinematic; }
  // A body turned kinematic stops: its velocity is cleared.
  void SetKinematic(bool kinematic);
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  float Drag() const { return _drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  float Mass() const { return _mass; }
  void SetMass(float mass);
  bool FixedRotation() const { return _fixedRotation; }
  void SetFixedRotation(bool fixed);
  bool AllowSleep() const { return _allowSleep; }
  void SetAllowSleep(bool allow);

  // A force applied at the centre of mass on every step, newtons.
  Vec2 Force() const { return _force; }
  void SetForce(Vec2 force);
  // A force for the next step only (added to the continuous one); wakes the body.
  void AddForce(Vec2 force);

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Places the body at target at the start of the next step (keeping its velocity, so a
  // resting body ends the step exactly there); the last request before the step wins.
  void MovePosition(Vec2 target);
  bool IsSleeping() const;
  void WakeUp();

  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Physics2DSystem;
  friend class Collider2D;
  friend class PairFinder;

  // Driven by the physics system.
  void CreateIn(b2World& world);
  void DestroyIn(b2World& world);
  void ApplyMass();
  // A body without solid colliders touches nothing Box2D solves: it leaves Box2D's solver and
  // is stepped by StepAlone, exactly as Box2D steps a body alone in its island.
  void FollowColliders();
  void Wake();
  void PushToSimulation();
  void StepAlone(float h, const b2Vec2& gravity, bool allowSleep);
  void PullFromSimulation();

  // Configured.
  bool _kinematic = false;
  float _gravityScale = 1;  // times the world's gravity
  float _drag = 0;          // linear damping, 1/s
  float _angularDrag = 0;   // angular damping, 1/s
  float _mass = 1;          // kg, whatever the colliders' areas
  bool _fixedRotation = false;
  bool _allowSleep = true;
  Vec2 _force;  // continuous force, N
  // State (a template may give the starting values).
  Vec2 _velocity;  // m/s
  bool _sleeping = false;

  // Simulation link.
  Physics2DSystem* _system = nullptr;
  std::size_t _slot = 0;
  b2Body* _body = nullptr;
  Vec2 _pendingForce;
  Vec2 _moveTarget;
  bool _hasMoveTarget = false;
  Vec2 _stepStartVelocity;
  bool _alone = false;     // out of Box2D's solver, stepped by StepAlone
  Vec2 _aloneForce;        // this step's force while alone, N
  float _aloneSleepTime = 0;  // s at rest while alone; every wake restarts it, as in Box2D
  Vec2 _seenPosition;  // the object's pose as last pushed or pulled
  float _seenRotation = 0;
  Vec2 _simPosition;  // the body's pose the object shows
  float _simAngle = 0;
};

}  // namespace engine
