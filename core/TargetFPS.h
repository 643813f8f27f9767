#pragma once
// Frame pacing: the game's frame rate (50 per second) is set once by the screen fitting
// component, so this component has no fields and deliberately sets nothing when it starts.
#include "engine/Component.h"

namespace Orvane::Core {

class TargetFPS : public engine::Component {};

}  // namespace Orvane::Core
