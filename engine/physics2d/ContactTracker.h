#pragma once
// Turns the pairs found after each physics step into begin, stay and end messages, sent to
// the components of both sides: the collider's object and, when it differs, its body's.
// A pair begins at the first step it is found, stays on every step it is found (the first
// included) and ends at the first step it is not. When a collider leaves the simulation
// (disabled, its object deactivated or destroyed) its pairs end at the next delivery: after
// the next step, or before the frame frees destroyed objects if that comes first; only the
// sides still active hear of it.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics2d/ContactPair.h"

namespace engine {

class Collider2D;
class SceneObject;
struct Collision2D;

class ContactTracker {
 public:
  // current: this step's pairs (in any order, taken over); the previous pairs come back in it.
  void Update(std::vector<ContactPair>& current);
  void NoteDeparture() { _departures = true; }
  // Ends the pairs of colliders that left, repeating while handlers make more leave.
  void FlushDepartures();
  std::size_t PairCount() const { return _pairs.size(); }

 private:
  enum class Phase { BEGIN, STAY, END };
  void SortByKey(std::vector<ContactPair>& pairs);
  static bool BothPresent(const ContactPair& p);
  static void Deliver(Phase phase, const ContactPair& p);
  static void NotifySide(Phase phase, const ContactPair& p, Collider2D& self, Collider2D& other, bool selfIsA);
  static void Notify(SceneObject& receiver, Phase phase, bool trigger, Collider2D& other, const Collision2D& collision);

  std::vector<ContactPair> _pairs;  // sorted by key
  std::vector<ContactPair> _ended;
  std::vector<std::pair<std::uint64_t, std::uint32_t>> _order;
  std::vector<ContactPair> _sorted;
  bool _departures = false;
  bool _delivering = false;
};

}  // namespace engine
