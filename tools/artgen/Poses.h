#pragma once
// The poses of every character animation frame, for zombies and pirates.
#include "tools/artgen/AnimationNames.h"
#include "tools/artgen/FigureStyle.h"
#include "tools/artgen/Pose.h"

namespace artgen {

// Number of frames of a character animation.
int zombieFrames(Kind kind);
int pirateFrames(Kind kind, bool sword);

Pose zombiePose(Kind kind, int frame, const FigureStyle& style);
Pose piratePose(Kind kind, int frame, const FigureStyle& style);

}  // namespace artgen
