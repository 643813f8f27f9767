/*
 * Builds an override pair whose name list has exactly as many entries as its id list; surplus
 * names are dropped.
 */
#include "animation/SpriteAnimationSet.h"

namespace Orvane::Animation {

SpriteAnimationSet::SpriteAnimationSet(const std::vector<ANIMATION_ID>& animations,
                                       const std::vector<std::string>& prefabStrings)
    : Animations(animations), PrefabStrings(animations.size()) {
  for (std::size_t i = 0; i < animations.size() && i < prefabStrings.size(); ++i) PrefabStrings[i] = prefabStrings[i];
}

}  // namespace Orvane::Animation
