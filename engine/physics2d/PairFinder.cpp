/*
 * Builds one step's contact list in two passes that Find joins. Colliders are copied into entries
 * indexed by their slot in the list passed in, the entries' boxes are swept from left to right,
 * and the overlaps that involve a trigger become pairs; Box2D's contacts then supply the solid
 * pairs, and the two sorted lists are merged. The passes hand work on through member buffers and
 * refer to colliders by slot, so they must run in the order Find calls them. The sweep's order is
 * kept between calls, because the next one starts from it.
 */
#include "engine/physics2d/PairFinder.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {
namespace {
// Callers use the result without a null check, so a fixture in this world must carry its collider
// in its user data.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
// May be null for a Box2D body without a Body2D; callers then take its velocity as zero.
const Body2D* BodyOf(const b2Body* body) {
  return reinterpret_cast<const Body2D*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
// The first id fills the high 32 bits, so key order is order by idA, then idB: ids 2 and 5 give
// 0x0000000200000005. Callers pass the smaller id first, or one pair could have two keys.
std::uint64_t KeyOf(std::uint32_t idA, std::uint32_t idB) { return static_cast<std::uint64_t>(idA) << 32 | idB; }
bool ByKey(const ContactPair& l, const ContactPair& r) { return l.key < r.key; }
bool InRange(int layer) { return layer >= 0 && layer < LayerMatrix::kLayers; }
}  // namespace

bool PairFinder::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  return _layers.Collides(ColliderOf(fa)->_layer, ColliderOf(fb)->_layer);
}

void PairFinder::Find(b2World& world, const std::vector<Collider2D*>& colliders, std::vector<ContactPair>& out) {
  out.clear();
  _others.clear();
  TakeEntries(colliders);
  MendSweep();
  SweepTriggerPairs();
  EmitTriggerPairs(_order.Order(_found, _entries.size()), out);
  FromContacts(world, _others);
  // Without solid pairs out is already complete and in order.
  if (_others.empty()) return;
  // The few solid pairs are sorted and merged with the trigger pairs, already in order.
  std::sort(_others.begin(), _others.end(), ByKey);
  _merged.clear();
  _merged.reserve(out.size() + _others.size());
  std::merge(out.begin(), out.end(), _others.begin(), _others.end(), std::back_inserter(_merged), ByKey);
  // Two contacts between the same two colliders have equal keys and lie side by side after the
  // merge. One of them stays; which one is not fixed, since std::sort does not keep the order of
  // equals.
  _merged.erase(std::unique(_merged.begin(), _merged.end(),
                            [](const ContactPair& l, const ContactPair& r) { return l.key == r.key; }),
                _merged.end());
  // The caller gets the merged list, and its old storage stays here for the next step.
  out.swap(_merged);
}

// Triggers always take part; a solid collider only where its layer meets a trigger's.
void PairFinder::TakeEntries(const std::vector<Collider2D*>& colliders) {
  // Union of the layers that the triggers meet. With a single trigger whose layer meets 5 and 8,
  // bits 5 and 8 are set, and a solid collider on layer 6 stays out of the sweep.
  std::uint32_t triggerLayers = 0;
  bool anyTrigger = false;
  for (const Collider2D* c : colliders)
    if (c && c->_triggerShape) {
      triggerLayers |= _layers.Mask(c->_layer);
      anyTrigger = true;
    }
  _entries.resize(colliders.size());
  _members = 0;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    Entry& e = _entries[i];
    // Entries are reused from step to step, so the id is cleared first and set again once the
    // collider has passed each test below. Real ids start at 1, which leaves 0 free as the mark.
    e.id = 0;
    Collider2D* c = colliders[i];
    // The range check also keeps the shift by layer further down defined.
    if (!anyTrigger || !c || !InRange(c->_layer)) continue;
    if (c->_triggerShape) {
      e.trigger = true;
      e.shape = c->_triggerShape.get();
      const Body2D* body = c->_body.Get();
      if (c->_carried && body && body->_body) {
        e.transform = body->_body->GetTransform();
        e.carrier = body->_body;
        e.isStatic = false;
        e.velocity = body->_stepStartVelocity;
      } else {
        e.transform.Set({c->_staticPosition.x, c->_staticPosition.y}, c->_staticRotation * kDegToRad);
        // With no body to move with, the collider is its own carrier; its address differs from
        // every other carrier's, so the same-carrier test cannot rule it out.
        e.carrier = c;
        e.isStatic = true;
        e.velocity = {};
      }
    } else if (c->_fixture && (triggerLayers >> c->_layer & 1u)) {
      const b2Body* body = c->_fixture->GetBody();
      e.trigger = false;
      e.shape = c->_fixture->GetShape();
      e.transform = body->GetTransform();
      e.carrier = body;
      e.isStatic = body->GetType() == b2_staticBody;
      const Body2D* owner = BodyOf(body);
      e.velocity = owner ? owner->_stepStartVelocity : Vec2{};
    } else {
      continue;
    }
    e.circle = e.shape->GetType() == b2Shape::e_circle;
    if (e.circle) {
      e.radius = e.shape->m_radius;
      e.center = b2Mul(e.transform, static_cast<const b2CircleShape*>(e.shape)->m_p);
      e.low = e.center - b2Vec2(e.radius, e.radius);
      e.high = e.center + b2Vec2(e.radius, e.radius);
    } else {
      b2AABB box;
      e.shape->ComputeAABB(&box, e.transform, 0);
      e.low = box.lowerBound;
      e.high = box.upperBound;
    }
    // A box that is not finite would stop the sweep for the others.
    if (!std::isfinite(e.low.x + e.low.y + e.high.x + e.high.y)) continue;
    e.collider = c;
    e.layer = c->_layer;
    e.id = c->_id;
    ++_members;
  }
}

// Things move little in a step: the last order, mended by an insertion sort, is in order again
// after a few swaps. When colliders came or went it is built anew.
PairFinder::SweepItem PairFinder::ItemOf(const Entry& e, std::uint32_t slot) {
  return {e.low.x, e.high.x, e.low.y, e.high.y, slot, e.id};
}

// The old order is usable if it has as many items as there are members and each item's slot still
// holds the same id; together these mean the same set of colliders. The id is needed because a
// slot passes to another collider when gaps are closed. Items refreshed before a mismatch turns up
// are thrown away by the rebuild.
void PairFinder::MendSweep() {
  bool intact = _sweep.size() == _members;
  for (std::size_t i = 0; intact && i < _sweep.size(); ++i) {
    SweepItem& s = _sweep[i];
    if (s.slot >= _entries.size() || _entries[s.slot].id != s.id)
      intact = false;
    else
      s = ItemOf(_entries[s.slot], s.slot);
  }
  if (!intact) {
    _sweep.clear();
    for (std::size_t i = 0; i < _entries.size(); ++i)
      if (_entries[i].id) _sweep.push_back(ItemOf(_entries[i], static_cast<std::uint32_t>(i)));
    std::sort(_sweep.begin(), _sweep.end(),
              [](const SweepItem& l, const SweepItem& r) { return l.low < r.low || (l.low == r.low && l.slot < r.slot); });
    return;
  }
  // Each item moves left past those with a larger left edge: for 1, 4, 3 the 4 shifts right, the 1
  // stops the loop and 3 lands between them. Equal edges are not swapped.
  for (std::size_t i = 1; i < _sweep.size(); ++i) {
    const SweepItem item = _sweep[i];
    std::size_t j = i;
    for (; j > 0 && _sweep[j - 1].low > item.low; --j) _sweep[j] = _sweep[j - 1];
    _sweep[j] = item;
  }
}

void PairFinder::SweepTriggerPairs() {
  _found.clear();
  const std::size_t count = _sweep.size();
  for (std::size_t i = 0; i < count; ++i) {
    const SweepItem& boxA = _sweep[i];
    // Left edges ascend, so the first box that starts beyond A's right edge ends the search for A.
    // If A spans 0 to 2 and the next boxes start at 1, 2 and 3, the first two are looked at.
    // Starting at i + 1 makes each pair come up once.
    for (std::size_t j = i + 1; j < count && _sweep[j].low <= boxA.high; ++j) {
      const SweepItem& boxB = _sweep[j];
      // The loop has settled x, so y is left to test; boxes that just touch go on to the exact
      // test.
      if (boxB.bottom > boxA.top || boxA.bottom > boxB.top) continue;
      const std::uint32_t slotA = boxA.slot, slotB = boxB.slot;
      const Entry& a = _entries[slotA];
      const Entry& b = _entries[slotB];
      if (!a.trigger && !b.trigger) continue;  // Box2D's
      if ((a.isStatic && b.isStatic) || a.carrier == b.carrier) continue;
      if (!_layers.Collides(a.layer, b.layer)) continue;
      // Puts the lower slot first, whichever box lies further left. std::minmax returns
      // references, so slotA and slotB must stay named variables that outlive low and high.
      const auto [low, high] = std::minmax(slotA, slotB);
      if (Overlap(_entries[low], _entries[high])) _found.emplace_back(low, high);
    }
  }
}

// Exact overlap at the current poses; two circles, the common case, without GJK.
bool PairFinder::Overlap(const Entry& a, const Entry& b) const {
  if (a.circle && b.circle) {
    const float reach = a.radius + b.radius;
    // Comparing squares saves a root. Circles that just touch do not overlap: radii 1 and 2 at
    // distance 3 give 9 < 9, which is false.
    return b2DistanceSquared(a.center, b.center) < reach * reach;
  }
  // The zeros pick child 0 of each shape, the one child that circles and polygons have.
  return b2TestOverlap(a.shape, 0, b.shape, 0, a.transform, b.transform);
}

// Slots follow the colliders' ids, so pairs in slot order are in key order.
void PairFinder::EmitTriggerPairs(const std::vector<SlotPairOrder::SlotPair>& ordered,
                                  std::vector<ContactPair>& out) const {
  out.reserve(ordered.size());
  for (const auto& [low, high] : ordered) {
    const Entry* a = &_entries[low];
    const Entry* b = &_entries[high];
    if (a->id > b->id) std::swap(a, b);
    ContactPair& p = out.emplace_back();
    p.a = a->collider;
    p.b = b->collider;
    p.trigger = true;
    p.velocityA = a->velocity;
    p.velocityB = b->velocity;
    p.idA = a->id;
    p.idB = b->id;
    p.key = KeyOf(a->id, b->id);
  }
  // Normally just a check in one pass; the merge in Find needs this order even if slots and ids
  // ever disagree.
  if (!std::is_sorted(out.begin(), out.end(), ByKey)) std::sort(out.begin(), out.end(), ByKey);
}

// Box2D computes its stored manifolds before the solver moves the bodies, so each contact is
// evaluated again at the present transforms. Contacts whose shapes have since parted yield no
// points and are dropped.
void PairFinder::FromContacts(b2World& world, std::vector<ContactPair>& out) {
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    const int childA = c->GetChildIndexA(), childB = c->GetChildIndexB();
    // The proxies' boxes hold the shapes as they are now: most contacts end here.
    if (!b2TestOverlap(fa->GetAABB(childA), fb->GetAABB(childB))) continue;
    const b2Transform& xa = fa->GetBody()->GetTransform();
    const b2Transform& xb = fb->GetBody()->GetTransform();
    b2Manifold manifold;
    c->Evaluate(&manifold, xa, xb);
    if (manifold.pointCount == 0) continue;
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    // A layer changed since Box2D filtered the pair: it goes at the next step.
    if (!_layers.Collides(a->_layer, b->_layer)) continue;
    b2WorldManifold worldManifold;
    worldManifold.Initialize(&manifold, xa, fa->GetShape()->m_radius, xb, fb->GetShape()->m_radius);
    ContactPair& p = out.emplace_back();
    p.a = a;
    p.b = b;
    const Body2D* bodyA = BodyOf(fa->GetBody());
    const Body2D* bodyB = BodyOf(fb->GetBody());
    p.velocityA = bodyA ? bodyA->_stepStartVelocity : Vec2{};
    p.velocityB = bodyB ? bodyB->_stepStartVelocity : Vec2{};
    p.pointCount = manifold.pointCount;
    for (int i = 0; i < manifold.pointCount; ++i) p.points[static_cast<std::size_t>(i)] = FromB2(worldManifold.points[i]);
    p.normal = FromB2(worldManifold.normal);
    // Ordered by collider id; the details are turned to face the first.
    if (a->_id > b->_id) {
      // Box2D's normal points from its fixture A to its fixture B, so it turns round with the
      // sides: ids 7 and 4 with normal (1, 0) become 4 and 7 with (-1, 0). The points are in world
      // space and stay as they are.
      std::swap(p.a, p.b);
      std::swap(p.velocityA, p.velocityB);
      p.normal = -p.normal;
    }
    p.idA = p.a->_id;
    p.idB = p.b->_id;
    p.key = KeyOf(p.idA, p.idB);
  }
}

}  // namespace engine
