#pragma once
// Finds overlapping pairs among the enabled trigger volumes of active objects once per physics
// step (after the 2D physics) and tells the components of both objects: OnVolumeBegin on the
// first step of an overlap, OnVolumeStay on each later step, OnVolumeEnd on the first step
// without it. Messages are collected first and delivered afterwards, so handlers may create,
// move, disable or destroy objects.
//
// A pair also ends when one of its volumes is disabled or its object deactivated (reported at
// the next step), and when one is destroyed: then only the other side is told, at once, or
// during delivery after the messages already due. Messages of a step still reach the surviving
// side of a pair whose other volume an earlier handler destroyed; the destroyed volume can be
// read until the end of the frame (handlers must not clear the world or load a scene at once).
// Messages go to the components that are enabled on active objects. Two volumes on the same
// object never pair.
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/SlotPairOrder.h"
#include "engine/WorldSystem.h"
#include "engine/volumes/TriggerVolume.h"

namespace engine {

struct VolumeHit {
  TriggerVolume* volume = nullptr;  // valid during the current frame
  Vec3 point;
  float distance = 0;
};

class TriggerVolumeSystem : public WorldSystem {
 public:
  void PhysicsStep(float dt) override;

  // Stops (or restores) overlap reports between two volumes; an overlapping pair ends at the next step.
  void IgnoreContacts(TriggerVolume* a, TriggerVolume* b, bool ignore = true);
  // The nearest enabled volume the ray enters within maxDistance, on a layer whose bit is set in
  // layerMask. A volume that contains the origin is not hit.
  std::optional<VolumeHit> Raycast(Vec3 origin, Vec3 direction,
                                   float maxDistance = std::numeric_limits<float>::infinity(),
                                   std::uint32_t layerMask = 0xFFFFFFFFu) const;

  std::size_t EnabledCount() const { return _enabled.size(); }
  std::size_t PairCount() const { return _pairs.size(); }

  // Called by TriggerVolume as it is enabled, disabled and destroyed.
  void Add(TriggerVolume& volume);
  void Remove(TriggerVolume& volume);
  void Forget(TriggerVolume& volume);

 private:
  enum class KIND { BEGIN, STAY, END };
  // Volumes are held by pointer: a destroyed volume is forgotten before its memory goes.
  struct Pair {
    std::uint64_t key;  // lower id in the high half
    TriggerVolume* a;   // the lower id
    TriggerVolume* b;
  };
  struct Message {
    KIND kind;
    TriggerVolume* a;
    TriggerVolume* b;
  };
  struct Extent {
    Vec3 min, max;
    std::uint32_t index;  // into _shapes and _enabled
  };

  static std::uint64_t Key(const TriggerVolume& a, const TriggerVolume& b);
  void FindOverlaps();
  void RenumberFrom(std::size_t slot);
  static void Deliver(KIND kind, TriggerVolume& self, TriggerVolume& other);

  std::vector<TriggerVolume*> _enabled;  // listed while enabled on an active object, by id
  std::vector<Pair> _pairs;              // overlapping at the last step, sorted by key
  std::unordered_set<std::uint64_t> _ignored;
  std::vector<Message> _messages;  // of the step being delivered
  bool _delivering = false;
  // Working lists of a step, kept to reuse their storage.
  std::vector<VolumeShape> _shapes;
  std::vector<Extent> _extents;  // by least x; the order of one step starts the next one's sort
  bool _extentsStale = true;      // volumes came or went: the order is made anew
  std::vector<SlotPairOrder::SlotPair> _foundSlots;  // lower slot first
  SlotPairOrder _order;
  std::vector<Pair> _found;
};

}  // namespace engine
