#pragma once
// The stepping of a creature that walks and pauses in turn (a stop-and-go pirate, an animal):
// each spell lasts a random time from its span, and when the running spell is due the other
// begins. The owner keeps its state and the two due times (scene time) as its own fields and
// turns the answer into its look and motion.
namespace Orvane::Core {

class WalkPause {
 public:
  enum class CHANGE { NONE = 0, WALK = 1, PAUSE = 2 };
  struct Span {
    float min = 0;  // seconds
    float max = 0;
  };

  // One step at scene time now. Walking and due (now >= timeToPause): the pause begins and
  // lasts until timeToWalk = now + a pick from pause. Pausing and due (now >= timeToWalk): the
  // walk begins until timeToPause = now + a pick from walk. Otherwise nothing changes.
  static CHANGE Step(bool walking, float now, float& timeToWalk, float& timeToPause, Span walk, Span pause);
};

}  // namespace Orvane::Core
