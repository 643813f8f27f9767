/*
 * Builds a clip by pairing each generated frame name with a duration chosen from the kind of
 * movement, so the two lists stay the same length.
 */
#include "tools/artgen/CharacterClips.h"

namespace artgen {

AnimationClip characterClip(const std::string& resourceName, const std::string& id,
                            const std::string& framePrefix, Kind kind, int frames, int eventFrame) {
  AnimationClip clip;
  clip.resourceName = resourceName;
  clip.id = id;
  clip.eventFrame = eventFrame;
  clip.loop = kind != Kind::Attack && kind != Kind::Die;
  for (int i = 0; i < frames; ++i) {
    clip.frames.push_back(framePrefix + "_" + std::to_string(i));
    double duration = 0.1;
    switch (kind) {
      case Kind::Idle:
      case Kind::Swim: duration = 0.12; break;
      case Kind::Still: duration = 0.2; break;
      // The event frame is held longer: five frames with the event on frame 2 last 4 * 0.08 + 0.12
      // = 0.44.
      case Kind::Attack: duration = i == eventFrame ? 0.12 : 0.08; break;
      case Kind::Die: duration = i == frames - 1 ? 0.3 : 0.1; break;
      case Kind::Walk: break;
    }
    clip.durations.push_back(duration);
  }
  return clip;
}

}  // namespace artgen
