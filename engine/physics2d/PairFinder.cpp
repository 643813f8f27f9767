#include "engine/physics2d/PairFinder.h"

#include <box2d/box2d.h>

#include <utility>

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {
namespace {
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
const Body2D* BodyOf(b2Fixture* f) { return reinterpret_cast<const Body2D*>(f->GetBody()->GetUserData().pointer); }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Exact overlap of two shapes at the given poses; two circles, the common case, without GJK.
bool Overlap(const b2Shape* a, int childA, const b2Transform& xa, const b2Shape* b, int childB, const b2Transform& xb) {
  if (a->GetType() == b2Shape::e_circle && b->GetType() == b2Shape::e_circle) {
    const auto* ca = static_cast<const b2CircleShape*>(a);
    const auto* cb = static_cast<const b2CircleShape*>(b);
    const float reach = ca->m_radius + cb->m_radius;
    return b2DistanceSquared(b2Mul(xa, ca->m_p), b2Mul(xb, cb->m_p)) < reach * reach;
  }
  return b2TestOverlap(a, childA, b, childB, xa, xb);
}
}  // namespace

// Orders the pair by collider id; a solid contact's details are turned to face the first.
ContactPair PairFinder::MakePair(b2Fixture* fa, b2Fixture* fb, const b2WorldManifold* manifold, int points) {
  ContactPair p;
  p.a = ColliderOf(fa);
  p.b = ColliderOf(fb);
  p.trigger = fa->IsSensor() || fb->IsSensor();
  const Body2D* bodyA = BodyOf(fa);
  const Body2D* bodyB = BodyOf(fb);
  p.velocityA = bodyA ? bodyA->_stepStartVelocity : Vec2{};
  p.velocityB = bodyB ? bodyB->_stepStartVelocity : Vec2{};
  if (manifold) {
    p.pointCount = points;
    for (int i = 0; i < points; ++i) p.points[static_cast<std::size_t>(i)] = FromB2(manifold->points[i]);
    p.normal = FromB2(manifold->normal);
  }
  if (p.a->_id > p.b->_id) {
    std::swap(p.a, p.b);
    std::swap(p.velocityA, p.velocityB);
    p.normal = -p.normal;
  }
  p.idA = p.a->_id;
  p.idB = p.b->_id;
  p.key = static_cast<std::uint64_t>(p.idA) << 32 | p.idB;
  return p;
}

class PairFinder::OverlapQuery : public b2QueryCallback {
 public:
  OverlapQuery(b2Fixture& self, const LayerMatrix& layers, std::vector<ContactPair>& out)
      : _self(self), _layers(layers), _out(out) {}

  bool ReportFixture(b2Fixture* other) override {
    const b2Body* body = other->GetBody();
    if (body == _self.GetBody() || body->GetType() == b2_dynamicBody) return true;  // Box2D pairs those
    const Collider2D* self = ColliderOf(&_self);
    const Collider2D* them = ColliderOf(other);
    if (body->GetType() == b2_kinematicBody && them->_id < self->_id) return true;  // found from its side
    if (!_self.IsSensor() && !other->IsSensor()) return true;  // solid kinematic pairs never collide
    if (!_layers.Collides(self->_layer, them->_layer)) return true;
    if (Overlap(_self.GetShape(), 0, _self.GetBody()->GetTransform(), other->GetShape(), 0, body->GetTransform()))
      _out.push_back(MakePair(&_self, other, nullptr, 0));
    return true;
  }

 private:
  b2Fixture& _self;
  const LayerMatrix& _layers;
  std::vector<ContactPair>& _out;
};

void PairFinder::Find(const std::vector<Collider2D*>& colliders, std::vector<ContactPair>& out) {
  FromContacts(out);
  KinematicOverlaps(colliders, out);
}

void PairFinder::FromContacts(std::vector<ContactPair>& out) {
  for (b2Contact* c = _world.GetContactList(); c; c = c->GetNext()) {
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    const int childA = c->GetChildIndexA(), childB = c->GetChildIndexB();
    // The proxies' boxes hold the shapes as they are now: most contacts end here.
    if (!b2TestOverlap(fa->GetAABB(childA), fb->GetAABB(childB))) continue;
    const b2Transform& xa = fa->GetBody()->GetTransform();
    const b2Transform& xb = fb->GetBody()->GetTransform();
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    b2Manifold manifold;
    if (trigger) {
      if (!Overlap(fa->GetShape(), childA, xa, fb->GetShape(), childB, xb)) continue;
    } else {
      c->Evaluate(&manifold, xa, xb);
      if (manifold.pointCount == 0) continue;
    }
    // A layer changed since Box2D filtered the pair: it goes at the next step.
    if (!_layers.Collides(ColliderOf(fa)->_layer, ColliderOf(fb)->_layer)) continue;
    if (trigger) {
      out.push_back(MakePair(fa, fb, nullptr, 0));
      continue;
    }
    b2WorldManifold world;
    world.Initialize(&manifold, xa, fa->GetShape()->m_radius, xb, fb->GetShape()->m_radius);
    out.push_back(MakePair(fa, fb, &world, manifold.pointCount));
  }
}

void PairFinder::KinematicOverlaps(const std::vector<Collider2D*>& colliders, std::vector<ContactPair>& out) {
  // The layers of colliders on kinematic and static bodies: a kinematic collider whose layer
  // meets none of them has nothing to find, and its search of the tree is skipped.
  std::uint32_t present = 0;
  for (const Collider2D* collider : colliders)
    if (collider && collider->_fixture && collider->_fixture->GetBody()->GetType() != b2_dynamicBody &&
        collider->_layer >= 0 && collider->_layer < LayerMatrix::kLayers)
      present |= 1u << collider->_layer;
  for (const Collider2D* collider : colliders) {
    if (!collider || !collider->_fixture) continue;
    b2Fixture& fixture = *collider->_fixture;
    const b2Body* body = fixture.GetBody();
    if (body->GetType() != b2_kinematicBody || (_layers.Mask(collider->_layer) & present) == 0) continue;
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
    OverlapQuery query(fixture, _layers, out);
    _world.QueryAABB(&query, box);
  }
}

}  // namespace engine
