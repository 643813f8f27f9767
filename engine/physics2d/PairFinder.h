#pragma once
// Finds every pair of colliders that overlap (one of them a trigger) or touch, at the poses
// the bodies have after a step, in order of their keys.
// - Solid pairs come from Box2D's contact list: only solid colliders are Box2D fixtures.
// - Pairs with a trigger are found here, by sweep and prune along x over the triggers and the
//   solid colliders whose layers meet a trigger's. The colliders keep their order by left edge
//   from step to step, so an insertion sort mends it as they move (a full sort only when
//   colliders come or go); each pair whose boxes meet is tested for overlap once, and the pairs
//   are put in key order by a counting sort over the colliders' slots, which follow their ids.
// A trigger pair needs two different carriers, not both static, and layers that meet.
#include <box2d/b2_math.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/SlotPairOrder.h"
#include "engine/physics2d/ContactPair.h"
#include "engine/physics2d/LayerMatrix.h"

class b2Fixture;
class b2Shape;
class b2World;
struct b2WorldManifold;

namespace engine {

class Collider2D;

class PairFinder {
 public:
  explicit PairFinder(const LayerMatrix& layers) : _layers(layers) {}

  // Box2D's contact filter: whether two solid colliders' layers collide.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b);
  // Replaces out with the pairs, sorted by key without repeats; colliders may hold empty slots.
  void Find(b2World& world, const std::vector<Collider2D*>& colliders, std::vector<ContactPair>& out);
  // Colliders in the sweep for trigger pairs at the last step.
  std::size_t SweptCount() const { return _sweep.size(); }

 private:
  // What the tests read of one collider, gathered once a step in slot order; id 0: left out.
  struct Entry {
    Collider2D* collider = nullptr;
    std::uint32_t id = 0;
    int layer = 0;
    const void* carrier = nullptr;  // the body it moves with, or itself when static
    const b2Shape* shape = nullptr;
    b2Transform transform;
    bool trigger = false, isStatic = false, circle = false;
    b2Vec2 center;  // a circle's, in the world
    float radius = 0;
    b2Vec2 low, high;  // the shape's box
    Vec2 velocity;     // of the body as the step began
  };
  // The sweep reads the boxes from its own items, in order, and its entries only for the few
  // pairs whose boxes meet.
  struct SweepItem {
    float low, high, bottom, top;  // the box
    std::uint32_t slot, id;
  };
  void TakeEntries(const std::vector<Collider2D*>& colliders);
  void MendSweep();
  void SweepTriggerPairs();
  bool Overlap(const Entry& a, const Entry& b) const;
  void EmitTriggerPairs(const std::vector<SlotPairOrder::SlotPair>& ordered, std::vector<ContactPair>& out) const;
  static SweepItem ItemOf(const Entry& e, std::uint32_t slot);
  void FromContacts(b2World& world, std::vector<ContactPair>& out);

  const LayerMatrix& _layers;
  std::vector<Entry> _entries;
  std::size_t _members = 0;  // entries in the sweep
  std::vector<SweepItem> _sweep;
  std::vector<SlotPairOrder::SlotPair> _found;  // slots, lower first
  SlotPairOrder _order;
  std::vector<ContactPair> _others, _merged;
};

}  // namespace engine
