#include "engine/physics2d/PairFinder.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {
namespace {
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
const Body2D* BodyOf(b2Fixture* f) { return reinterpret_cast<const Body2D*>(f->GetBody()->GetUserData().pointer); }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
std::uint64_t KeyOf(std::uint32_t idA, std::uint32_t idB) { return static_cast<std::uint64_t>(idA) << 32 | idB; }

// The broad-phase proxy of a collider's (single) shape. Box2D hands out the proxy's box by
// reference and the box is the proxy record's first member, so the record is found from it.
int ProxyOf(const b2Fixture& f) { return reinterpret_cast<const b2FixtureProxy*>(&f.GetAABB(0))->proxyId; }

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

bool ByKey(const ContactPair& l, const ContactPair& r) { return l.key < r.key; }

// Whether Box2D would pair the two bodies: one of them dynamic, no joint between them that
// keeps them apart.
bool BodiesPair(const b2Body& a, const b2Body& b) {
  if (a.GetType() != b2_dynamicBody && b.GetType() != b2_dynamicBody) return false;
  for (const b2JointEdge* j = a.GetJointList(); j; j = j->next)
    if (j->other == &b && !j->joint->GetCollideConnected()) return false;
  return true;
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
  p.key = KeyOf(p.idA, p.idB);
  return p;
}

bool PairFinder::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!_layers.Collides(a->_layer, b->_layer)) return false;
  if (!fa->IsSensor() && !fb->IsSensor()) return true;
  if (a->_id > b->_id) std::swap(a, b);
  _offered.push_back({KeyOf(a->_id, b->_id), a, b, static_cast<std::uint32_t>(a->_slot),
                      static_cast<std::uint32_t>(b->_slot)});
  return false;
}

bool PairFinder::Present(const Candidate& c) {
  return KeyOf(c.a->_id, c.b->_id) == c.key && c.a->_fixture && c.b->_fixture;
}

void PairFinder::DropDeparted() {
  if (!_departures) return;
  _departures = false;
  std::erase_if(_candidates, [](const Candidate& c) { return !Present(c); });
  std::erase_if(_offered, [](const Candidate& c) { return !Present(c); });
}

// Sorts the pairs offered since the last step (a few) and merges them into the kept ones.
void PairFinder::AdmitOffered() {
  if (_offered.empty()) return;
  const auto byKey = [](const Candidate& l, const Candidate& r) { return l.key < r.key; };
  std::sort(_offered.begin(), _offered.end(), byKey);
  _merged.clear();
  std::size_t i = 0, j = 0;
  while (i < _candidates.size() || j < _offered.size()) {
    if (j == _offered.size() || (i < _candidates.size() && _candidates[i].key <= _offered[j].key)) {
      if (j < _offered.size() && _candidates[i].key == _offered[j].key) ++j;
      _merged.push_back(_candidates[i++]);
    } else {
      if (_merged.empty() || _merged.back().key != _offered[j].key) _merged.push_back(_offered[j]);
      ++j;
    }
  }
  _candidates.swap(_merged);
  _offered.clear();
}

void PairFinder::TakeSnapshots(b2World& world, const std::vector<Collider2D*>& colliders) {
  const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
  _snapshots.resize(colliders.size());
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    Snapshot& s = _snapshots[i];
    const Collider2D* collider = colliders[i];
    s.collider = collider;
    b2Fixture* f = collider ? collider->_fixture : nullptr;
    const b2Body* body = f ? f->GetBody() : nullptr;
    s.id = f && body->IsEnabled() ? collider->_id : 0;
    if (!s.id) continue;
    s.layer = collider->_layer;
    s.fixture = f;
    s.body = body;
    s.sensor = f->IsSensor();
    s.dynamic = body->GetType() == b2_dynamicBody;
    s.enabled = true;
    s.joints = body->GetJointList() != nullptr;
    const b2AABB& box = f->GetAABB(0);
    const b2AABB& fat = broadPhase.GetFatAABB(ProxyOf(*f));
    s.boxLow[0] = box.lowerBound.x, s.boxLow[1] = box.lowerBound.y;
    s.boxHigh[0] = box.upperBound.x, s.boxHigh[1] = box.upperBound.y;
    s.fatLow[0] = fat.lowerBound.x, s.fatLow[1] = fat.lowerBound.y;
    s.fatHigh[0] = fat.upperBound.x, s.fatHigh[1] = fat.upperBound.y;
    const b2Shape* shape = f->GetShape();
    s.circle = shape->GetType() == b2Shape::e_circle;
    if (s.circle) {
      const b2Vec2 c = b2Mul(body->GetTransform(), static_cast<const b2CircleShape*>(shape)->m_p);
      s.center[0] = c.x, s.center[1] = c.y;
      s.radius = shape->m_radius;
    }
    const Body2D* owner = BodyOf(f);
    s.velocity = owner ? owner->_stepStartVelocity : Vec2{};
  }
}

// The snapshot of a kept pair's collider; its slot is found again when colliders moved up.
const PairFinder::Snapshot* PairFinder::SnapshotOf(Collider2D* collider, std::uint32_t& slot) const {
  if (slot >= _snapshots.size() || _snapshots[slot].collider != collider) {
    slot = static_cast<std::uint32_t>(collider->_slot);
    if (slot >= _snapshots.size() || _snapshots[slot].collider != collider) return nullptr;
  }
  return &_snapshots[slot];
}

namespace {
// Box overlap as b2TestOverlap(b2AABB, b2AABB) decides it.
bool BoxesMeet(const float* lowA, const float* highA, const float* lowB, const float* highB) {
  return !(lowB[0] - highA[0] > 0.0f || lowB[1] - highA[1] > 0.0f || lowA[0] - highB[0] > 0.0f ||
           lowA[1] - highB[1] > 0.0f);
}
}  // namespace

// One pass in key order: pairs whose enlarged boxes parted (or that can no longer pair) are
// dropped, as Box2D drops its contacts; the rest are tested for overlap at the current poses.
void PairFinder::TestCandidates(std::vector<ContactPair>& out) {
  std::size_t kept = 0;
  for (Candidate c : _candidates) {
    const Snapshot* sa = SnapshotOf(c.a, c.slotA);
    const Snapshot* sb = SnapshotOf(c.b, c.slotB);
    if (!sa || !sb || KeyOf(sa->id, sb->id) != c.key || !sa->id || !sb->id) continue;
    if (sa->body == sb->body || (!sa->dynamic && !sb->dynamic)) continue;
    if ((sa->joints || sb->joints) && !BodiesPair(*sa->body, *sb->body)) continue;
    if (!sa->sensor && !sb->sensor) continue;  // now a solid pair: Box2D's own
    // The shapes' boxes lie inside the enlarged ones, so those are compared only when these part.
    const bool boxesMeet = BoxesMeet(sa->boxLow, sa->boxHigh, sb->boxLow, sb->boxHigh);
    if (!boxesMeet && !BoxesMeet(sa->fatLow, sa->fatHigh, sb->fatLow, sb->fatHigh)) continue;
    _candidates[kept++] = c;
    if (!boxesMeet) continue;
    bool overlap;
    if (sa->circle && sb->circle) {
      const float reach = sa->radius + sb->radius;
      overlap = b2DistanceSquared({sa->center[0], sa->center[1]}, {sb->center[0], sb->center[1]}) < reach * reach;
    } else {
      overlap = b2TestOverlap(sa->fixture->GetShape(), 0, sb->fixture->GetShape(), 0, sa->body->GetTransform(),
                              sb->body->GetTransform());
    }
    if (!overlap) continue;
    // A layer changed since the pair was offered: it is kept, unreported, while the layers part.
    if (!_layers.Collides(sa->layer, sb->layer)) continue;
    ContactPair& p = out.emplace_back();
    p.a = c.a;
    p.b = c.b;
    p.trigger = true;
    p.velocityA = sa->velocity;
    p.velocityB = sb->velocity;
    p.idA = sa->id;
    p.idB = sb->id;
    p.key = c.key;
  }
  _candidates.resize(kept);
}

class PairFinder::OverlapQuery : public b2QueryCallback {
 public:
  OverlapQuery(b2Fixture& self, const LayerMatrix& layers, std::vector<ContactPair>& out)
      : _self(self), _layers(layers), _out(out) {}

  bool ReportFixture(b2Fixture* other) override {
    const b2Body* body = other->GetBody();
    if (body == _self.GetBody() || body->GetType() == b2_dynamicBody) return true;  // paired above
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

void PairFinder::Find(b2World& world, const std::vector<Collider2D*>& colliders, std::vector<ContactPair>& out) {
  DropDeparted();
  AdmitOffered();
  out.clear();
  _triggers.clear();
  _others.clear();
  TakeSnapshots(world, colliders);
  TestCandidates(_triggers);
  FromContacts(world, _others);
  KinematicOverlaps(world, colliders, _others);
  // The few solid and kinematic pairs are sorted and merged with the trigger pairs, already in order.
  std::sort(_others.begin(), _others.end(), ByKey);
  out.reserve(_triggers.size() + _others.size());
  std::merge(_triggers.begin(), _triggers.end(), _others.begin(), _others.end(), std::back_inserter(out), ByKey);
  out.erase(std::unique(out.begin(), out.end(), [](const ContactPair& l, const ContactPair& r) { return l.key == r.key; }),
            out.end());
}

void PairFinder::FromContacts(b2World& world, std::vector<ContactPair>& out) {
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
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
    b2WorldManifold worldManifold;
    worldManifold.Initialize(&manifold, xa, fa->GetShape()->m_radius, xb, fb->GetShape()->m_radius);
    out.push_back(MakePair(fa, fb, &worldManifold, manifold.pointCount));
  }
}

void PairFinder::KinematicOverlaps(b2World& world, const std::vector<Collider2D*>& colliders,
                                   std::vector<ContactPair>& out) {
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
    world.QueryAABB(&query, box);
  }
}

}  // namespace engine
