/*
 * Lists the fields of an animation for the engine's reflection, each under the string name given
 * here.
 */
#include "animation/SpriteAnimation.h"

namespace Orvane::Animation {

void SpriteAnimation::Describe(engine::FieldBuilder<SpriteAnimation>& f) {
  f.Field("ID", &SpriteAnimation::ID)
      .Field("Frames", &SpriteAnimation::Frames)
      .Field("Duration", &SpriteAnimation::Duration)  // seconds
      .Field("Loop", &SpriteAnimation::Loop)
      .Field("EventFrame", &SpriteAnimation::EventFrame);
}

}  // namespace Orvane::Animation
