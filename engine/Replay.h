#pragma once
// A recorded run: the seed, the versions it ran on (physics reproduces exactly only on the
// same binaries), the scene, and the input timeline.
#include <optional>
#include <string>

#include "engine/InputScript.h"

namespace engine {

struct Replay {
  unsigned seed = 0;
  std::string gameVersion;
  std::string physicsVersion;
  std::string scene;
  InputScript input;

  std::string ToText() const;
  static std::optional<Replay> Parse(const std::string& text, std::string* error);
};

std::string GameVersion();
std::string PhysicsVersion();

}  // namespace engine
