#pragma once
// Plays one clip on an object tree: advances the clip's time, sets the keyed properties of the
// targets and calls each event key once per pass through the clip.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

class SceneObject;

class ClipPlayback {
 public:
  // Resolves the clip's targets below root; false, with one log line naming the clip's file and
  // the JSON path, when a target path is not there (the clip then plays nothing).
  bool Bind(SceneObject& root, std::shared_ptr<const AnimationClip> clip);
  void Restart();
  // Moves the clip on by dt seconds; false once a clip that does not loop has reached its end.
  bool Advance(float dt);
  bool Playing() const { return _clip && _playing; }
  float Time() const { return _time; }
  const AnimationClip* Clip() const { return _clip.get(); }

 private:
  void Apply();
  void FireEvents(float from, float to, bool includeFrom);

  std::shared_ptr<const AnimationClip> _clip;
  std::vector<Ref<SceneObject>> _trackTargets;  // parallel to the clip's tracks
  std::vector<Ref<SceneObject>> _eventTargets;  // parallel to the clip's events
  float _time = 0;
  bool _fresh = true;  // events at time 0 are still due
  bool _playing = false;
};

}  // namespace engine
