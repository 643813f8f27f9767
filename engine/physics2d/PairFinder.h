#pragma once
// Finds every pair of colliders that overlap (one of them a trigger) or touch, at the poses
// the bodies have after a step. Pairs with a dynamic body come from Box2D's contact list,
// re-tested at those poses; Box2D forms no contacts between kinematic and static bodies, so
// overlaps among those are searched for here.
#include <vector>

#include "engine/physics2d/ContactPair.h"
#include "engine/physics2d/LayerMatrix.h"

class b2Fixture;
class b2World;
struct b2WorldManifold;

namespace engine {

class Collider2D;

class PairFinder {
 public:
  PairFinder(b2World& world, const LayerMatrix& layers) : _world(world), _layers(layers) {}
  // Appends the pairs to out, unsorted; colliders may hold empty slots.
  void Find(const std::vector<Collider2D*>& colliders, std::vector<ContactPair>& out);

 private:
  class OverlapQuery;
  void FromContacts(std::vector<ContactPair>& out);
  void KinematicOverlaps(const std::vector<Collider2D*>& colliders, std::vector<ContactPair>& out);
  static ContactPair MakePair(b2Fixture* fa, b2Fixture* fb, const b2WorldManifold* manifold, int points);

  b2World& _world;
  const LayerMatrix& _layers;
};

}  // namespace engine
