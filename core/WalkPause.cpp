/*
 * Compares scene time with the running spell's due time and, once that is reached, draws the next
 * spell's random end into the caller's other due time.
 */
#include "core/WalkPause.h"

#include "engine/Random.h"

namespace Orvane::Core {

WalkPause::CHANGE WalkPause::Step(bool walking, float now, float& timeToWalk, float& timeToPause, Span walk,
                                  Span pause) {
  if (walking) {
    if (now < timeToPause) return CHANGE::NONE;
    timeToWalk = now + engine::Random::Range(pause.min, pause.max);
    return CHANGE::PAUSE;
  }
  if (now < timeToWalk) return CHANGE::NONE;
  timeToPause = now + engine::Random::Range(walk.min, walk.max);
  return CHANGE::WALK;
}

}  // namespace Orvane::Core
