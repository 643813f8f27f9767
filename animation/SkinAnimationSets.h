#pragma once
// The resource names of the 34 zombie animations for each of the 8 skins. Selecting a skin
// overrides the library's names of the zombie ids before it loads.
#include <array>
#include <string>
#include <vector>

#include "animation/ANIMATION_ID.h"

namespace Orvane::Animation {

class SkinAnimationSets {
 public:
  static constexpr int kSkins = 8;
  static constexpr int kZombieAnimations = 34;

  // The zombie ids ZOMBIE1_1_IDLE (7) to ZOMBIE1_9_DIE (40) in order.
  static const std::vector<ANIMATION_ID>& _animationID();
  // Per skin, the resource name of each entry of _animationID; skin indices outside 0..7 give
  // the default names.
  static const std::vector<std::string>& _prefabStrings(int skin);
  // The name for one zombie id under one skin (the rule of construction).
  static std::string ResourceName(int skin, ANIMATION_ID id);
};

}  // namespace Orvane::Animation
