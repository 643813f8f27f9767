#pragma once
// The inspection dump: every scene object (path, active, layer, world position, rotation,
// scale) with its components' registered fields, as JSON. Deterministic for a given state.
#include <nlohmann/json_fwd.hpp>

namespace engine {

class World;
nlohmann::json DumpWorld(const World& world);

}  // namespace engine
