/*
 * Keeps a collider's Box2D side in step with its object. Enabling hands the collider to the
 * physics system; Sync then finds the body, computes the geometry in that body's frame and
 * rebuilds when it differs from _built. The result is a fixture on the body, a fixture on a static
 * body of its own, or a bare trigger shape; a shape that is too small gets none of these.
 */
#include "engine/physics2d/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Physics2DSystem.h"

namespace engine {
namespace {
b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// The pose of node in the frame of its ancestor frame, from local transforms only, so it
// stays bit-identical while the whole tree moves. False when frame is not an ancestor.
bool PoseInFrame(const SceneObject& node, const SceneObject& frame, Vec2& position, float& rotation) {
  if (&node == &frame) {
    position = {};
    rotation = 0;
    return true;
  }
  const SceneObject* parent = node.Parent();
  // The recursion climbs to frame first, then adds each level's offset on the way back down, so
  // rotation here is already the parent's.
  if (!parent || !PoseInFrame(*parent, frame, position, rotation)) return false;
  const Vec3 scale = parent->LossyScale();
  const Vec3 local = node.LocalPosition();
  // With the parent turned 90 degrees at scale 2, a local position of (1, 0) adds about (0, 2).
  position += Rotate({scale.x * local.x, scale.y * local.y}, rotation);
  rotation += node.LocalRotation();
  return true;
}
}  // namespace

void Collider2D::Describe(FieldBuilder<Collider2D>& f) {
  f.Field("offset", &Collider2D::_offset)  // local units
      .Field("trigger", &Collider2D::_trigger);
}

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

Body2D* Collider2D::AttachedBody() const { return _body.Get(); }

void Collider2D::OnEnabled() {
  if (Physics2DSystem* system = Physics2DSystem::Of(*this)) system->AddCollider(*this);
}

void Collider2D::OnDisabled() {
  if (_system) _system->RemoveCollider(*this);
}

void Collider2D::Sync(b2World& world) {
  const SceneObject& o = Object();
  // A body leaving the simulation takes its fixtures, not a trigger's shape: that is seen here.
  if (_carried && (!_body || !_body->_body)) _needsAttach = true;
  Geometry geometry;
  // ComputeGeometry fails when _body is no longer an ancestor, which catches a reparenting higher
  // up than the direct parent.
  if (_needsAttach || o.Parent() != _parentSeen || !ComputeGeometry(geometry)) {
    _needsAttach = false;
    _parentSeen = o.Parent();
    Body2D* body = FindBody();
    // The last condition covers a body that is gone: _body may already read null and equal the
    // search result, yet the trigger shape is still in the old body's frame.
    if (body != _body.Get() || !InSimulation() || (_carried && !body)) {
      DestroyFixture(world);
      _body = body;
    }
    // Needed again because the test above may have skipped the computation, and a new body means a
    // new frame.
    ComputeGeometry(geometry);
  }
  if (InSimulation() && !(geometry == _built)) DestroyFixture(world);
  if (o.Layer() != _layer) {
    _layer = o.Layer();
    if (_fixture) _fixture->Refilter();
  }
  // Also reached on every step by a collider that was too small, so it joins once it has grown.
  if (!InSimulation()) Build(world, geometry);
  // Without a body the geometry leaves out the object's position and rotation, so a move only
  // updates the pose and rebuilds nothing.
  if (_staticBody || (_triggerShape && !_carried)) {
    const Vec2 position = o.Position().xy();
    const float rotation = o.Rotation();
    if (position != _staticPosition || rotation != _staticRotation) {
      if (_staticBody) _staticBody->SetTransform(ToB2(position), rotation * kDegToRad);
      _staticPosition = position;
      _staticRotation = rotation;
    }
  }
}

Body2D* Collider2D::FindBody() const {
  for (const SceneObject* o = &Object(); o; o = o->Parent())
    for (const auto& c : o->Components()) {
      auto* body = dynamic_cast<Body2D*>(c.get());
      // A body outside the simulation is passed over, so the search goes on to the ancestors and
      // may end with a static collider.
      if (body && !body->IsDestroyed() && body->_system == _system && body->_body) return body;
    }
  return nullptr;
}

bool Collider2D::ComputeGeometry(Geometry& out) const {
  const SceneObject& o = Object();
  const Vec3 scale = o.LossyScale();
  Vec2 origin;
  float rotation = 0;  // degrees
  const Body2D* body = _body.Get();
  // Without a body the frame is the object itself: offset (1, 0) at scale 2 gives centre (2, 0),
  // unrotated.
  const bool found = !body || PoseInFrame(o, body->Object(), origin, rotation);
  out.trigger = _trigger;
  out.shape.extent = ScaledExtent(scale);
  out.shape.center = origin + Rotate({_offset.x * scale.x, _offset.y * scale.y}, rotation);
  out.shape.angle = rotation * kDegToRad;
  return found;
}

void Collider2D::Build(b2World& world, const Geometry& geometry) {
  const SceneObject& o = Object();
  if (!Fits(geometry.shape.extent)) {
    const TypeInfo* type = TypeRegistry::Instance().TypeOf(*this);
    LogOnce((type ? type->name : std::string("Collider2D")) + " on \"" + o.Path() +
            "\" is too small to collide; it is left out until it grows");
    return;
  }
  Body2D* body = _body.Get();
  b2Body* carrier = body ? body->_body : nullptr;
  _built = geometry;
  if (geometry.trigger) {
    _triggerShape = MakeShape(geometry.shape);
    _carried = carrier != nullptr;
    _staticPosition = o.Position().xy();
    _staticRotation = o.Rotation();
    return;  // a trigger carries no mass
  }
  if (!carrier) {
    b2BodyDef def;
    def.type = b2_staticBody;
    _staticPosition = o.Position().xy();
    _staticRotation = o.Rotation();
    def.position = ToB2(_staticPosition);
    def.angle = _staticRotation * kDegToRad;
    _staticBody = carrier = world.CreateBody(&def);
  }
  const std::unique_ptr<b2Shape> shape = MakeShape(geometry.shape);
  b2FixtureDef def;
  def.shape = shape.get();
  def.density = 0;  // the body's mass is set explicitly
  // Leads from a Box2D fixture back to its collider.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  _fixture = carrier->CreateFixture(&def);
  if (body) body->ApplyMass();
}

void Collider2D::DestroyFixture(b2World& world) {
  if (_triggerShape) {
    _triggerShape.reset();
    _carried = false;
  } else if (_staticBody) {
    // Destroying the body frees its fixture too, so this case must come before the plain fixture
    // one.
    world.DestroyBody(_staticBody);
    _staticBody = nullptr;
  } else if (_fixture) {
    _fixture->GetBody()->DestroyFixture(_fixture);
    // Box2D recomputes the mass from the remaining fixtures when one goes, and their density is 0,
    // so the configured mass has to be applied again.
    if (Body2D* body = _body.Get()) body->ApplyMass();
  }
  _fixture = nullptr;
}

void Collider2D::DetachFromBody() {
  // Only the pointer is cleared, as the fixture went with its body and must not be destroyed
  // twice.
  _fixture = nullptr;
  _needsAttach = true;
}

void Collider2D::Drop(b2World& world) {
  DestroyFixture(world);
  // A zero id no longer matches the one stored in a contact pair, which is how the contact tracker
  // knows to end it.
  _id = 0;
  _system = nullptr;
  _needsAttach = true;
}

}  // namespace engine
