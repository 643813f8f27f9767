/*
 * Turns a clip into the JSON document of an object with a single SpriteAnimation component,
 * keeping the keys in the order they are added.
 */
#include "tools/artgen/AnimationClip.h"

#include "tools/artgen/AnimationNames.h"

namespace artgen {

nlohmann::ordered_json AnimationClip::toTemplate() const {
  nlohmann::ordered_json frameList = nlohmann::ordered_json::array();
  for (const auto& frame : frames) frameList.push_back({{"resource", frame}});
  nlohmann::ordered_json component;
  component["type"] = "SpriteAnimation";
  component["ID"] = id;
  component["Frames"] = frameList;
  component["Duration"] = durations;
  component["Loop"] = loop;
  component["EventFrame"] = eventFrame;
  nlohmann::ordered_json doc;
  // The object takes only the last part of the path, so "A/B" is named "B".
  doc["name"] = baseName(resourceName);
  doc["components"] = nlohmann::ordered_json::array({component});
  return doc;
}

}  // namespace artgen
