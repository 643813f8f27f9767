#pragma once
// Finds every pair of colliders that overlap (one of them a trigger) or touch, at the poses
// the bodies have after a step, in order of their keys.
// - Solid pairs with a dynamic body come from Box2D's contact list.
// - Pairs with a trigger and a dynamic body are kept here instead of as Box2D contacts: Box2D's
//   broad phase offers each pair as the enlarged boxes of its shapes begin to overlap (through
//   the contact filter, which refuses them), and a pair is dropped once those boxes part. So
//   Box2D never tests them itself, each is tested for overlap once a step, and the kept list
//   stays in key order with only the new pairs sorted.
// - Box2D forms no contacts between kinematic and static bodies, so overlaps among those are
//   searched for here.
#include <cstdint>
#include <vector>

#include "engine/physics2d/ContactPair.h"
#include "engine/physics2d/LayerMatrix.h"

class b2Body;
class b2Fixture;
class b2World;
struct b2WorldManifold;

namespace engine {

class Collider2D;

class PairFinder {
 public:
  explicit PairFinder(const LayerMatrix& layers) : _layers(layers) {}

  // Box2D's contact filter: whether the pair becomes a Box2D contact. A pair with a trigger is
  // kept here instead.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b);
  // Replaces out with the pairs, sorted by key without repeats; colliders may hold empty slots.
  void Find(b2World& world, const std::vector<Collider2D*>& colliders, std::vector<ContactPair>& out);
  // A collider left the simulation: its kept pairs go before it is freed.
  void NoteDeparture() { _departures = true; }
  void DropDeparted();
  // Pairs with a trigger kept for testing.
  std::size_t CandidateCount() const { return _candidates.size(); }

 private:
  struct Candidate {
    std::uint64_t key;  // as ContactPair::key
    Collider2D* a;      // the lower id
    Collider2D* b;
    std::uint32_t slotA, slotB;  // the colliders' slots, as last seen
  };
  // What the candidates' tests read of one collider, gathered once a step in slot order.
  struct Snapshot {
    const Collider2D* collider = nullptr;
    std::uint32_t id = 0;  // 0: not in the simulation
    int layer = 0;
    b2Fixture* fixture = nullptr;
    const b2Body* body = nullptr;
    bool sensor = false, dynamic = false, enabled = false, joints = false, circle = false;
    float radius = 0;
    float boxLow[2] = {}, boxHigh[2] = {};  // the shape's box
    float fatLow[2] = {}, fatHigh[2] = {};  // the broad phase's enlarged box
    float center[2] = {};                   // a circle's centre
    Vec2 velocity;                          // of the body as the step began
  };
  class OverlapQuery;
  void AdmitOffered();
  void TakeSnapshots(b2World& world, const std::vector<Collider2D*>& colliders);
  const Snapshot* SnapshotOf(Collider2D* collider, std::uint32_t& slot) const;
  void TestCandidates(std::vector<ContactPair>& out);
  void FromContacts(b2World& world, std::vector<ContactPair>& out);
  void KinematicOverlaps(b2World& world, const std::vector<Collider2D*>& colliders, std::vector<ContactPair>& out);
  static bool Present(const Candidate& c);
  static ContactPair MakePair(b2Fixture* fa, b2Fixture* fb, const b2WorldManifold* manifold, int points);

  const LayerMatrix& _layers;
  std::vector<Candidate> _candidates;  // sorted by key
  std::vector<Candidate> _offered;     // since the last Find, unsorted, may repeat
  std::vector<Candidate> _merged;
  std::vector<ContactPair> _triggers, _others;
  std::vector<Snapshot> _snapshots;
  bool _departures = false;
};

}  // namespace engine
