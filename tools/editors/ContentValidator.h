#pragma once
// Checks a level catalogue, its hazard sets and the difficulty table against what the game
// needs to play them: every level has a sequence, every random sequence that can run has
// candidates, every weight array reaches every difficulty level the ramp can reach there,
// every hazard set a level part names exists; and the numbers stored are ones the game knows.
#include <string>
#include <vector>

#include "game/HazardSet.h"
#include "game/Level.h"

class ContentValidator {
 public:
  // Each problem names its record by the JSON path of the source ("levels at
  // /levels/2/Sequences/1: ..."); empty when the catalogue can be played.
  static std::vector<std::string> Check(const std::vector<Level>& levels, const std::vector<HazardSet>& sets,
                                        const std::vector<float>& durations);
};
