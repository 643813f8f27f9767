#pragma once
// A keyframed clip, loaded from JSON under the resources root:
//   { "length": 2, "loop": false,
//     "tracks": [ { "target": "Pirate", "property": "position",
//                   "keys": [ { "time": 0, "value": [0, 0] }, { "time": 2, "value": [-3, 1] } ] } ],
//     "events": [ { "time": 1.5, "component": "GenericIntroAnimation", "operation": "Pirate1Swim" } ] }
// Properties: "position" (local, [x, y] or [x, y, z]), "rotation" (degrees), "scale" ([x, y] or
// [x, y, z]), "active" (bool, held until the next key). Values between keys are interpolated
// linearly. Targets are paths below the animated object ("" is the object itself). An event
// calls a registered operation of a component on the target object or one of its ancestors.
// A clip that names an unknown property or operation fails to load; its target paths are
// checked when a player binds it to an object.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

namespace engine {

class AnimationClip {
 public:
  static constexpr const char* kExtension = ".json";
  enum class PROPERTY { POSITION, ROTATION, SCALE, ACTIVE };

  struct Key {
    float time = 0;
    Vec3 value;  // rotation in x; active as 0 or 1 in x
  };
  struct Track {
    std::string target;
    PROPERTY property = PROPERTY::POSITION;
    std::vector<Key> keys;  // by time
    std::string jsonPath;
  };
  struct EventKey {
    float time = 0;
    std::string target;
    std::string component;
    std::string operation;
    std::string jsonPath;
  };

  static std::shared_ptr<const AnimationClip> LoadResource(const std::string& path);
  // Checks and builds a clip; none with the messages (file and JSON path) in errors.
  static std::shared_ptr<const AnimationClip> FromJson(const nlohmann::json& json, const std::string& file,
                                                       std::vector<std::string>& errors);

  // The value of a track at time t (clamped to its first and last keys).
  static Vec3 Sample(const Track& track, float t);

  float Length() const { return _length; }
  bool Loop() const { return _loop; }
  const std::vector<Track>& Tracks() const { return _tracks; }
  const std::vector<EventKey>& Events() const { return _events; }
  const std::string& File() const { return _file; }

 private:
  float _length = 0;
  bool _loop = false;
  std::vector<Track> _tracks;
  std::vector<EventKey> _events;  // by time
  std::string _file;
};

}  // namespace engine
