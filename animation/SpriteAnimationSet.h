#pragma once
// A pair of parallel lists, ids and resource names, used to override the library's names.
#include <string>
#include <vector>

#include "animation/ANIMATION_ID.h"

namespace Orvane::Animation {

class SpriteAnimationSet {
 public:
  SpriteAnimationSet() = default;
  // Copies both lists element by element into lists of the length of animations (missing
  // names stay empty).
  SpriteAnimationSet(const std::vector<ANIMATION_ID>& animations, const std::vector<std::string>& prefabStrings);

  std::vector<ANIMATION_ID> Animations;
  std::vector<std::string> PrefabStrings;
};

}  // namespace Orvane::Animation
