#pragma once
// A state machine of keyframed clips switched by named bool parameters. Each state plays one
// clip on the animator's object tree; each frame the first transition of the current state
// whose parameter has the wanted value switches to its state, whose clip starts from the
// beginning. Playback runs on scene time times the animator's speed.
//   { "type": "StateMachineAnimator", "parameters": ["walk", "swim"], "defaultState": "Idle",
//     "states": [ { "name": "Idle", "clip": { "resource": "Animations/Clips/PirateIdle" },
//                   "transitions": [ { "parameter": "walk", "value": true, "to": "Walk" } ] } ] }
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Reflection.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayback.h"

namespace engine {

struct AnimatorTransition {
  std::string parameter;
  bool value = true;
  std::string to;
};

struct AnimatorState {
  std::string name;
  ResourceRef<AnimationClip> clip;  // none: the state holds the tree as it is
  std::vector<AnimatorTransition> transitions;
};

template <>
struct FieldCodec<AnimatorTransition> {
  static void Read(const Json& j, AnimatorTransition& v, ReadContext& ctx);
  static void Write(const AnimatorTransition& v, Json& out);
};

template <>
struct FieldCodec<AnimatorState> {
  static void Read(const Json& j, AnimatorState& v, ReadContext& ctx);
  static void Write(const AnimatorState& v, Json& out);
};

template <>
struct FieldCodec<std::map<std::string, bool>> {
  static void Read(const Json& j, std::map<std::string, bool>& v, ReadContext& ctx);
  static void Write(const std::map<std::string, bool>& v, Json& out);
};

class StateMachineAnimator : public Component {
 public:
  static void Describe(FieldBuilder<StateMachineAnimator>& f);

  void SetBool(const std::string& name, bool value) { _bools[name] = value; }
  bool GetBool(const std::string& name) const;
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  const std::string& CurrentState() const { return _current; }

  void OnCreate() override;
  void OnFrame() override;

 private:
  const AnimatorState* FindState(const std::string& name) const;
  void Enter(const std::string& name);

  std::map<std::string, bool> _bools;
  float _speed = 1;
  std::vector<std::string> _parameters;  // configured parameter names, all false at start
  std::vector<AnimatorState> _states;
  std::string _defaultState;
  std::string _current;
  ClipPlayback _playback;
};

}  // namespace engine
