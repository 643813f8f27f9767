#pragma once
// Two colliders that overlap or touch after a physics step, as the contact tracker keeps
// them. The lower collider id comes first; contact details are seen from a.
#include <array>
#include <cstdint>

#include "engine/Math.h"

namespace engine {

class Collider2D;

struct ContactPair {
  std::uint64_t key = 0;  // idA in the high half, idB in the low
  std::uint32_t idA = 0, idB = 0;
  bool trigger = false;  // an overlap (either is a trigger) rather than a solid contact
  Collider2D* a = nullptr;
  Collider2D* b = nullptr;
  bool begun = false;  // the begin was delivered
  // Solid contacts only.
  int pointCount = 0;
  std::array<Vec2, 2> points{};
  Vec2 normal;                // from a towards b
  Vec2 velocityA, velocityB;  // of the bodies as the step began
};

}  // namespace engine
