#pragma once
// One sprite animation as the game's animation template stores it.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace artgen {

struct AnimationClip {
  std::string resourceName;         // path under "Animations/", without extension
  std::string id;                   // ANIMATION_ID name the library loads it under
  std::vector<std::string> frames;  // sprite resource paths
  std::vector<double> durations;    // seconds per frame, parallel to frames
  bool loop = true;
  int eventFrame = -1;

  // The template document: a named object with one SpriteAnimation component.
  nlohmann::ordered_json toTemplate() const;
};

}  // namespace artgen
