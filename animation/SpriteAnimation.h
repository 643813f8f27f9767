#pragma once
// One animation: its id, its frames with the seconds each is shown, whether it loops, and an
// optional event frame at which the owner acts (a sword blow). Lives on a template object at
// "Animations/" + its resource name.
#include <vector>

#include "animation/ANIMATION_ID.h"
#include "engine/Component.h"
#include "engine/Reflection.h"
#include "engine/render/Sprite.h"

namespace Orvane::Animation {

class SpriteAnimation : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<SpriteAnimation>& f);

  // Frames and Duration present, of equal length and not empty.
  bool Valid() const { return !Frames.empty() && Frames.size() == Duration.size(); }
  int FrameCount() const { return static_cast<int>(std::min(Frames.size(), Duration.size())); }

  ANIMATION_ID ID = ANIMATION_ID::NONE;
  std::vector<std::shared_ptr<const engine::Sprite>> Frames;
  std::vector<float> Duration;  // seconds per frame, parallel to Frames
  bool Loop = false;
  int EventFrame = -1;  // -1: none
};

}  // namespace Orvane::Animation
