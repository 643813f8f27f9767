#include "engine/physics2d/Body2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DSystem.h"

namespace engine {
namespace {
constexpr float kMinMass = 1e-4f;  // kg; Box2D needs a positive mass for a dynamic body
b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
// Box2D asserts on, or spreads, a non-finite value; such a value from code is refused here
// with one line per setter and object, and the body keeps what it had.
template <class V>
bool Refused(const Body2D& body, const char* what, V value) {
  if (IsFinite(value)) return false;
  LogOnce("Body2D on \"" + body.Object().Path() + "\": " + what + " must be finite; ignored");
  return true;
}
}  // namespace

void Body2D::Describe(FieldBuilder<Body2D>& f) {
  f.Field("kinematic", &Body2D::_kinematic)
      .Field("gravityScale", &Body2D::_gravityScale)  // times the world's gravity
      .Field("drag", &Body2D::_drag)                  // linear damping, 1/s
      .Field("angularDrag", &Body2D::_angularDrag)    // angular damping, 1/s
      .Field("mass", &Body2D::_mass)                  // kg
      .Field("fixedRotation", &Body2D::_fixedRotation)
      .Field("allowSleep", &Body2D::_allowSleep)
      .Field("force", &Body2D::_force)         // continuous force, N
      .Field("velocity", &Body2D::_velocity)   // m/s; in a template, the starting velocity
      .Field("sleeping", &Body2D::_sleeping);  // in a template, start asleep
}

void Body2D::OnCreate() {
  const std::string where = "Body2D on \"" + Object().Path() + "\": ";
  if (!(_mass >= kMinMass)) {
    Log(where + "mass " + std::to_string(_mass) + " is below the least Box2D can take; using 1");
    _mass = 1;
  }
  if (!(_drag >= 0) || !(_angularDrag >= 0)) {
    Log(where + "drag must not be negative; using 0");
    _drag = std::max(_drag, 0.0f);
    _angularDrag = std::max(_angularDrag, 0.0f);
  }
}

void Body2D::OnEnabled() {
  if (Physics2DSystem* system = Physics2DSystem::Of(*this)) system->AddBody(*this);
}

void Body2D::OnDisabled() {
  if (_system) _system->RemoveBody(*this);
}

void Body2D::SetKinematic(bool kinematic) {
  _kinematic = kinematic;
  if (kinematic) _velocity = {};
  if (!_body) return;
  const b2BodyType type = kinematic ? b2_kinematicBody : b2_dynamicBody;
  if (_body->GetType() == type) return;
  _body->SetType(type);
  _aloneSleepTime = 0;  // Box2D wakes a body whose type changes
  if (kinematic) {
    _body->SetLinearVelocity({0, 0});
    _body->SetAngularVelocity(0);
  } else {
    ApplyMass();  // Box2D recomputed it from the fixtures, which carry none
  }
}

void Body2D::SetGravityScale(float scale) {
  if (Refused(*this, "gravity scale", scale)) return;
  if (scale == _gravityScale) return;
  _gravityScale = scale;
  if (_body) {
    _body->SetGravityScale(scale);
    Wake();
  }
}

void Body2D::SetDrag(float drag) {
  if (Refused(*this, "drag", drag)) return;
  _drag = std::max(drag, 0.0f);
  if (_body) _body->SetLinearDamping(_drag);
}

void Body2D::SetAngularDrag(float drag) {
  if (Refused(*this, "angular drag", drag)) return;
  _angularDrag = std::max(drag, 0.0f);
  if (_body) _body->SetAngularDamping(_angularDrag);
}

void Body2D::SetMass(float mass) {
  if (Refused(*this, "mass", mass)) return;
  _mass = std::max(mass, kMinMass);
  ApplyMass();
}

void Body2D::SetFixedRotation(bool fixed) {
  _fixedRotation = fixed;
  if (!_body) return;
  _body->SetFixedRotation(fixed);
  ApplyMass();
}

void Body2D::SetAllowSleep(bool allow) {
  _allowSleep = allow;
  if (!_body) return;
  _body->SetSleepingAllowed(allow);
  if (!allow) _aloneSleepTime = 0;  // Box2D wakes a body that may no longer sleep
}

void Body2D::SetForce(Vec2 force) {
  if (!Refused(*this, "force", force)) _force = force;
}

void Body2D::AddForce(Vec2 force) {
  if (Refused(*this, "force", force)) return;
  _pendingForce += force;
  WakeUp();
}

Vec2 Body2D::Velocity() const { return _body ? FromB2(_body->GetLinearVelocity()) : _velocity; }

void Body2D::SetVelocity(Vec2 velocity) {
  if (Refused(*this, "velocity", velocity)) return;
  _velocity = velocity;
  if (!_body) return;
  _body->SetLinearVelocity(ToB2(velocity));
  if (velocity != Vec2{}) _aloneSleepTime = 0;  // Box2D wakes a body set moving
}

void Body2D::MovePosition(Vec2 target) {
  if (Refused(*this, "position", target)) return;
  _moveTarget = target;
  _hasMoveTarget = true;
}

bool Body2D::IsSleeping() const { return _body ? !_body->IsAwake() : _sleeping; }

void Body2D::WakeUp() {
  _sleeping = false;
  if (_body) Wake();
}

void Body2D::CreateIn(b2World& world) {
  const SceneObject& o = Object();
  b2BodyDef def;
  def.type = _kinematic ? b2_kinematicBody : b2_dynamicBody;
  def.position = ToB2(o.Position().xy());
  def.angle = o.Rotation() * kDegToRad;
  def.linearVelocity = ToB2(_velocity);
  def.linearDamping = _drag;
  def.angularDamping = _angularDrag;
  def.gravityScale = _gravityScale;
  def.fixedRotation = _fixedRotation;
  def.allowSleep = _allowSleep;
  def.awake = !_sleeping;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  _body = world.CreateBody(&def);
  _seenPosition = o.Position().xy();
  _seenRotation = o.Rotation();
  _simPosition = FromB2(_body->GetPosition());
  _simAngle = _body->GetAngle();
  ApplyMass();
}

void Body2D::DestroyIn(b2World& world) {
  if (!_body) return;
  _alone = false;
  _velocity = FromB2(_body->GetLinearVelocity());
  _sleeping = !_body->IsAwake();
  for (b2Fixture* f = _body->GetFixtureList(); f; f = f->GetNext())
    reinterpret_cast<Collider2D*>(f->GetUserData().pointer)->DetachFromBody();
  world.DestroyBody(_body);
  _body = nullptr;
}

// The configured mass spread over the solid colliders' areas; with none, a point mass at the
// origin, so a body without colliders still falls and takes forces.
void Body2D::ApplyMass() {
  if (!_body || _body->GetType() != b2_dynamicBody) return;
  float area = 0, inertia = 0;
  b2Vec2 moment(0, 0);
  for (const b2Fixture* f = _body->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    b2MassData unit;
    f->GetShape()->ComputeMass(&unit, 1.0f);
    area += unit.mass;
    moment += unit.mass * unit.center;
    inertia += unit.I;
  }
  b2MassData data;
  data.mass = _mass;
  data.center = area > 0 ? (1.0f / area) * moment : b2Vec2(0, 0);
  data.I = area > 0 ? inertia * (_mass / area) : 0.0f;
  _body->SetMassData(&data);
}

// Box2D restarts a body's sleep clock whenever it is woken; so does the clock kept here for a
// body stepped alone. Box2D calls that also wake (a type change, a non-zero velocity, sleep
// no longer allowed) restart it where they are made.
void Body2D::Wake() {
  _body->SetAwake(true);
  _aloneSleepTime = 0;
}

void Body2D::FollowColliders() {
  const bool alone = _body->GetFixtureList() == nullptr;
  if (alone == _alone) return;
  _alone = alone;
  _aloneForce = {};
  _aloneSleepTime = 0;
  _body->SetEnabled(!alone);
}

void Body2D::PushToSimulation() {
  const SceneObject& o = Object();
  const Vec2 position = o.Position().xy();
  const float rotation = o.Rotation();
  if (position != _seenPosition || rotation != _seenRotation) {
    _body->SetTransform(ToB2(position), rotation * kDegToRad);
    Wake();
    _seenPosition = position;
    _seenRotation = rotation;
    _simPosition = FromB2(_body->GetPosition());  // the object shows this pose already
    _simAngle = _body->GetAngle();
  }
  if (_hasMoveTarget) {
    _hasMoveTarget = false;
    if (FromB2(_body->GetPosition()) != _moveTarget) {
      _body->SetTransform(ToB2(_moveTarget), _body->GetAngle());
      Wake();
    }
  }
  const Vec2 force = _force + _pendingForce;
  _pendingForce = {};
  if (force != Vec2{}) {
    if (!_alone) {
      _body->ApplyForceToCenter(ToB2(force), true);
    } else if (_body->GetType() == b2_dynamicBody) {  // as Box2D takes a force
      if (!_body->IsAwake()) Wake();
      _aloneForce += force;
    }
  }
  _stepStartVelocity = FromB2(_body->GetLinearVelocity());
}

// Box2D's step of a body in an island of its own (no contacts, no joints), operation for
// operation, so the body moves to the same bits as it would inside Box2D.
void Body2D::StepAlone(float h, const b2Vec2& gravity, bool allowSleep) {
  b2Body& b = *_body;
  const b2Vec2 force = ToB2(_aloneForce);
  _aloneForce = {};
  if (!b.IsAwake() || h <= 0) return;
  b2Vec2 c = b.GetWorldCenter();
  float a = b.GetAngle();
  b2Vec2 v = b.GetLinearVelocity();
  float w = b.GetAngularVelocity();
  if (b.GetType() == b2_dynamicBody) {
    const float mass = b.GetMass();
    const float invMass = 1.0f / mass;
    const float invI = 0.0f, torque = 0.0f;  // no solid collider: no rotational inertia
    v += h * invMass * (b.GetGravityScale() * mass * gravity + force);
    w += h * invI * torque;
    v *= 1.0f / (1.0f + h * b.GetLinearDamping());
    w *= 1.0f / (1.0f + h * b.GetAngularDamping());
  }
  const b2Vec2 translation = h * v;
  if (b2Dot(translation, translation) > b2_maxTranslationSquared) v *= b2_maxTranslation / translation.Length();
  const float rotation = h * w;
  if (rotation * rotation > b2_maxRotationSquared) w *= b2_maxRotation / b2Abs(rotation);
  c += h * v;
  a += h * w;
  b2Rot q;
  q.Set(a);
  const b2Vec2 origin = c - b2Mul(q, b.GetLocalCenter());
  b.SetTransform(origin, a);
  b.SetLinearVelocity(v);
  b.SetAngularVelocity(w);
  if (!allowSleep) return;
  const float linTolSqr = b2_linearSleepTolerance * b2_linearSleepTolerance;
  const float angTolSqr = b2_angularSleepTolerance * b2_angularSleepTolerance;
  if (!b.IsSleepingAllowed() || w * w > angTolSqr || b2Dot(v, v) > linTolSqr) {
    _aloneSleepTime = 0.0f;
  } else {
    _aloneSleepTime += h;
    if (_aloneSleepTime >= b2_timeToSleep) {
      b.SetAwake(false);
      _aloneSleepTime = 0.0f;
    }
  }
}

void Body2D::PullFromSimulation() {
  _velocity = FromB2(_body->GetLinearVelocity());
  _sleeping = !_body->IsAwake();
  const Vec2 position = FromB2(_body->GetPosition());
  const float angle = _body->GetAngle();
  if (position == _simPosition && angle == _simAngle) return;
  SceneObject& o = Object();
  if (position != _simPosition) o.SetPosition({position.x, position.y, o.Position().z});
  if (angle != _simAngle) o.SetRotation(angle * kRadToDeg);
  _simPosition = position;
  _simAngle = angle;
  _seenPosition = o.Position().xy();
  _seenRotation = o.Rotation();
}

}  // namespace engine
