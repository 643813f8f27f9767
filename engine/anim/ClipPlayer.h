#pragma once
// Plays one keyframed clip on its object's tree: on request, or from the first frame when
// playOnStart is set. Clip time runs on scene time.
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Reflection.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayback.h"

namespace engine {

class ClipPlayer : public Component {
 public:
  static void Describe(FieldBuilder<ClipPlayer>& f);

  void Play();
  void Stop() { _playing = false; }
  bool IsPlaying() const { return _playing; }

  void OnCreate() override;
  void OnFrame() override;

 private:
  ResourceRef<AnimationClip> _clip;
  bool _playOnStart = false;
  float _speed = 1;
  bool _playing = false;
  bool _bound = false;
  float _time = 0;  // seconds into the clip, for the dump
  ClipPlayback _playback;
};

}  // namespace engine
