/*
 * Turns clip JSON into a clip and evaluates its tracks. LoadResource hands the parsed file to
 * FromJson, which collects a message for each bad entry it can step over and returns a clip only
 * when none were added; LoadResource then logs them. Keys and events are sorted by time here,
 * which Sample and the firing order of events rely on. Values travel as a Vec3 whatever their
 * property, so ReadValue and the code that applies a sample must agree on the layout.
 */
#include "engine/anim/AnimationClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/anim/AnimationOperations.h"

namespace engine {
namespace {

bool ReadProperty(const std::string& name, AnimationClip::PROPERTY& out) {
  static const std::pair<const char*, AnimationClip::PROPERTY> kNames[] = {
      {"position", AnimationClip::PROPERTY::POSITION},
      {"rotation", AnimationClip::PROPERTY::ROTATION},
      {"scale", AnimationClip::PROPERTY::SCALE},
      {"active", AnimationClip::PROPERTY::ACTIVE}};
  for (const auto& [text, property] : kNames)
    if (name == text) {
      out = property;
      return true;
    }
  return false;
}

// Types are checked, not converted: a JSON 1 is refused for "active", and true is refused for
// "rotation".
bool ReadValue(const nlohmann::json& j, AnimationClip::PROPERTY property, Vec3& out) {
  switch (property) {
    case AnimationClip::PROPERTY::ROTATION:
      if (!j.is_number()) return false;
      out = {j.get<float>(), 0, 0};
      return true;
    case AnimationClip::PROPERTY::ACTIVE:
      if (!j.is_boolean()) return false;
      out = {j.get<bool>() ? 1.0f : 0.0f, 0, 0};
      return true;
    case AnimationClip::PROPERTY::POSITION:
    case AnimationClip::PROPERTY::SCALE: {
      if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
      for (const auto& e : j)
        if (!e.is_number()) return false;
      // A missing z takes the neutral value of the property: [2, 3] becomes (2, 3, 1) as a scale
      // but (2, 3, 0) as a position.
      const float z = j.size() == 3 ? j[2].get<float>() : (property == AnimationClip::PROPERTY::SCALE ? 1.0f : 0.0f);
      out = {j[0].get<float>(), j[1].get<float>(), z};
      return true;
    }
  }
  return false;
}

// The 0 returned after an error only lets the caller go on and find further mistakes; the recorded
// message makes FromJson drop the clip.
float ReadTime(const nlohmann::json& key, const std::string& where, std::vector<std::string>& errors,
               const std::string& file) {
  if (!key.is_object() || !key.contains("time") || !key["time"].is_number() || key["time"].get<float>() < 0) {
    errors.push_back(file + ": " + where + ": expected a time of 0 or more seconds");
    return 0;
  }
  return key["time"].get<float>();
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::LoadResource(const std::string& path) {
  auto json = Resources::LoadJson(path);
  if (!json) return nullptr;
  std::vector<std::string> errors;
  // LoadJson gets the bare path; the extension is added here so that messages name the file.
  auto clip = FromJson(*json, path + kExtension, errors);
  for (const std::string& e : errors) Log("Animation clip: " + e);
  return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, const std::string& file,
                                                             std::vector<std::string>& errors) {
  // The caller's list may already hold messages, so success is judged by growth beyond this count.
  const std::size_t before = errors.size();
  auto clip = std::shared_ptr<AnimationClip>(new AnimationClip());
  clip->_file = file;
  // Playback takes the length off the clip time once per pass, so it has to be above 0.
  if (!json.is_object() || !json.contains("length") || !json["length"].is_number() ||
      json["length"].get<float>() <= 0) {
    errors.push_back(file + ": /length: expected a length above 0 seconds");
    return nullptr;
  }
  clip->_length = json["length"].get<float>();
  clip->_loop = json.value("loop", false);
  const nlohmann::json tracks = json.value("tracks", nlohmann::json::array());
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const std::string where = "/tracks/" + std::to_string(i);
    const nlohmann::json& t = tracks[i];
    Track track;
    track.jsonPath = where;
    track.target = t.value("target", "");
    if (!ReadProperty(t.value("property", ""), track.property)) {
      errors.push_back(file + ": " + where + "/property: unknown property \"" + t.value("property", "") + "\"");
      // Without a known property the keys have no type to be checked against, so checking goes on
      // with the next track.
      continue;
    }
    const nlohmann::json keys = t.value("keys", nlohmann::json::array());
    if (keys.empty()) errors.push_back(file + ": " + where + "/keys: a track needs at least one key");
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const std::string keyWhere = where + "/keys/" + std::to_string(k);
      Key key;
      key.time = ReadTime(keys[k], keyWhere, errors, file);
      if (!keys[k].is_object() || !keys[k].contains("value") || !ReadValue(keys[k]["value"], track.property, key.value))
        errors.push_back(file + ": " + keyWhere + "/value: not a value of this property");
      track.keys.push_back(key);
    }
    // Stable, so keys sharing a time keep their file order. Such a pair between other keys makes a
    // jump: Sample reaches the first one's value at that time and starts from the second just
    // after it.
    std::stable_sort(track.keys.begin(), track.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    clip->_tracks.push_back(std::move(track));
  }
  const nlohmann::json events = json.value("events", nlohmann::json::array());
  for (std::size_t i = 0; i < events.size(); ++i) {
    const std::string where = "/events/" + std::to_string(i);
    const nlohmann::json& e = events[i];
    EventKey event;
    event.jsonPath = where;
    event.time = ReadTime(e, where, errors, file);
    event.target = e.is_object() ? e.value("target", "") : "";
    event.component = e.is_object() ? e.value("component", "") : "";
    event.operation = e.is_object() ? e.value("operation", "") : "";
    // Operations must therefore be registered before a clip that names them is loaded.
    if (!AnimationOperations::Find(event.component, event.operation)) {
      errors.push_back(file + ": " + where + "/operation: unknown operation \"" + event.component + "." +
                       event.operation + "\"");
      continue;
    }
    clip->_events.push_back(std::move(event));
  }
  std::stable_sort(clip->_events.begin(), clip->_events.end(),
                   [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
  if (errors.size() != before) return nullptr;
  return clip;
}

Vec3 AnimationClip::Sample(const Track& track, float t) {
  const auto& keys = track.keys;
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (track.property == PROPERTY::ACTIVE || b.time <= a.time) return a.value;
    // With keys 0 at 0 s and -3 at 2 s, t = 0.5 gives u = 0.25 and the value -0.75.
    const float u = (t - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * u;
  }
  return keys.back().value;
}

}  // namespace engine
