/*
 * Resolves a clip's target paths once, then drives those objects by index. Advance splits the
 * elapsed time at the clip's end, fires the events of each piece and then writes the pose, so
 * keyed values overwrite what an event set on the same property. The target lists run parallel to
 * the clip's tracks and events, so Bind must fill them in clip order.
 */
#include "engine/anim/ClipPlayback.h"

#include "engine/FieldCodec.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/anim/AnimationOperations.h"

namespace engine {
namespace {

SceneObject* Resolve(SceneObject& root, const std::string& path) {
  return path.empty() || path == "." ? &root : root.FindChild(path);
}

}  // namespace

bool ClipPlayback::Bind(SceneObject& root, std::shared_ptr<const AnimationClip> clip) {
  _clip.reset();
  _trackTargets.clear();
  _eventTargets.clear();
  _playing = false;
  if (!clip) return false;
  for (const auto& track : clip->Tracks()) {
    SceneObject* target = Resolve(root, track.target);
    if (!target) {
      Log("Animation clip: " + clip->File() + ": " + track.jsonPath + "/target: no object \"" + track.target +
          "\" below " + root.Path());
      _trackTargets.clear();
      return false;
    }
    _trackTargets.emplace_back(target);
  }
  for (const auto& event : clip->Events()) {
    SceneObject* target = Resolve(root, event.target);
    if (!target) {
      Log("Animation clip: " + clip->File() + ": " + event.jsonPath + "/target: no object \"" + event.target +
          "\" below " + root.Path());
      _trackTargets.clear();
      _eventTargets.clear();
      return false;
    }
    _eventTargets.emplace_back(target);
  }
  // Stored only once every path has resolved, so a failed Bind leaves Playing() false.
  _clip = std::move(clip);
  Restart();
  return true;
}

void ClipPlayback::Restart() {
  _time = 0;
  _fresh = true;
  _playing = _clip != nullptr;
  // Shows the pose at time 0 at once, while events at time 0 wait for the next Advance.
  if (_playing) Apply();
}

bool ClipPlayback::Advance(float dt) {
  if (!Playing()) return false;
  const float length = _clip->Length();
  float from = _time;
  float to = _time + dt;
  bool includeFrom = _fresh;
  _fresh = false;
  // A looping clip of 2 s at 1.5 with dt = 1 fires the events after 1.5 up to 2, then those from 0
  // to 0.5, and ends at 0.5.
  while (to >= length) {
    FireEvents(from, length, includeFrom);
    if (!_clip || !_playing) return false;  // an event stopped the clip
    if (!_clip->Loop()) {
      _time = length;
      Apply();
      _playing = false;
      return false;
    }
    to -= length;
    from = 0;
    includeFrom = true;
    if (length <= 0) break;
  }
  FireEvents(from, to, includeFrom);
  _time = to;
  Apply();
  return _playing;
}

void ClipPlayback::FireEvents(float from, float to, bool includeFrom) {
  const auto& events = _clip->Events();
  for (std::size_t i = 0; i < events.size(); ++i) {
    const auto& event = events[i];
    // The start is normally excluded because the previous step included it as its end; otherwise
    // an event exactly on a frame boundary would fire twice.
    const bool due = (includeFrom ? event.time >= from : event.time > from) && event.time <= to;
    if (!due) continue;
    SceneObject* target = _eventTargets[i].Get();
    if (!target) continue;
    const AnimationOperations::Operation* op = AnimationOperations::Find(event.component, event.operation);
    // Only the nearest object with the component, from the target upwards, gets the call.
    for (SceneObject* o = target; o && op; o = o->Parent()) {
      Component* found = FindComponentByTypeName(*o, event.component);
      if (!found) continue;
      (*op)(*found);
      break;
    }
  }
}

void ClipPlayback::Apply() {
  const auto& tracks = _clip->Tracks();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    SceneObject* target = _trackTargets[i].Get();
    if (!target) continue;
    const Vec3 v = AnimationClip::Sample(tracks[i], _time);
    switch (tracks[i].property) {
      case AnimationClip::PROPERTY::POSITION:
        target->SetLocalPosition(v);
        break;
      case AnimationClip::PROPERTY::ROTATION:
        target->SetLocalRotation(v.x);
        break;
      case AnimationClip::PROPERTY::SCALE:
        target->SetLocalScale(v);
        break;
      case AnimationClip::PROPERTY::ACTIVE:
        // Compared first so that SetActive is called on a change, not every frame.
        if (target->ActiveSelf() != (v.x > 0.5f)) target->SetActive(v.x > 0.5f);
        break;
    }
  }
}

}  // namespace engine
