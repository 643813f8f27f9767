#pragma once
// Timing of the character animations and the clips that play their frames.
#include <string>

#include "tools/artgen/AnimationClip.h"
#include "tools/artgen/AnimationNames.h"

namespace artgen {

// The frame that lands a blow: a zombie's hit and a pirate's sword strike.
inline constexpr int kZombieHitFrame = 2;
inline constexpr int kSwordStrikeFrame = 3;

// A clip over the frames "<framePrefix>_0" .. "<framePrefix>_<frames-1>", timed for its kind:
// idle, walk, swim and still loop; attacks and deaths play once, a death resting on its last frame.
AnimationClip characterClip(const std::string& resourceName, const std::string& id,
                            const std::string& framePrefix, Kind kind, int frames, int eventFrame);

}  // namespace artgen
