/*
 * Reads and writes the animator's states as JSON and runs them. OnCreate reports broken
 * transitions and enters the first state; OnFrame then tests the current state's transitions,
 * switches through Enter when one matches, and advances the one shared playback. States are linked
 * by name and looked up with FindState each time, so with duplicate names the earliest in the list
 * wins. Bools are only read here, never reset, so a transition stays eligible while its parameter
 * keeps the wanted value.
 */
#include "engine/anim/StateMachineAnimator.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

void FieldCodec<AnimatorTransition>::Read(const Json& j, AnimatorTransition& v, ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected {\"parameter\": name, \"value\": bool, \"to\": state}");
    return;
  }
  // Absent fields keep their defaults, so a transition without "value" waits for true.
  for (auto it = j.begin(); it != j.end(); ++it) {
    ReadContext::Scope scope(ctx, it.key());
    if (it.key() == "parameter")
      FieldCodec<std::string>::Read(it.value(), v.parameter, ctx);
    else if (it.key() == "value")
      FieldCodec<bool>::Read(it.value(), v.value, ctx);
    else if (it.key() == "to")
      FieldCodec<std::string>::Read(it.value(), v.to, ctx);
    else
      ctx.Error("unknown field");
  }
}

void FieldCodec<AnimatorState>::Read(const Json& j, AnimatorState& v, ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected {\"name\": text, \"clip\": resource, \"transitions\": [...]}");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    ReadContext::Scope scope(ctx, it.key());
    if (it.key() == "name")
      FieldCodec<std::string>::Read(it.value(), v.name, ctx);
    else if (it.key() == "clip")
      FieldCodec<ResourceRef<AnimationClip>>::Read(it.value(), v.clip, ctx);
    else if (it.key() == "transitions")
      FieldCodec<std::vector<AnimatorTransition>>::Read(it.value(), v.transitions, ctx);
    else
      ctx.Error("unknown field");
  }
}

void FieldCodec<AnimatorTransition>::Write(const AnimatorTransition& v, Json& out) {
  out = Json{{"parameter", v.parameter}, {"value", v.value}, {"to", v.to}};
}

void FieldCodec<AnimatorState>::Write(const AnimatorState& v, Json& out) {
  // These keys must match the ones Read accepts, since it reports any other as an unknown field.
  out = Json{{"name", v.name}, {"clip", FieldJson(v.clip)}, {"transitions", FieldJson(v.transitions)}};
}

void FieldCodec<std::map<std::string, bool>>::Write(const std::map<std::string, bool>& v, Json& out) { out = Json(v); }

void FieldCodec<std::map<std::string, bool>>::Read(const Json& j, std::map<std::string, bool>& v, ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected {\"name\": bool, ...}");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    ReadContext::Scope scope(ctx, it.key());
    // Entries are added or overwritten one by one; names already in the map but absent from the
    // JSON stay.
    FieldCodec<bool>::Read(it.value(), v[it.key()], ctx);
  }
}

void StateMachineAnimator::Describe(FieldBuilder<StateMachineAnimator>& f) {
  f.Field("parameters", &StateMachineAnimator::_parameters)
      .Field("speed", &StateMachineAnimator::_speed)  // playback rate, 1 = as keyed
      .Field("states", &StateMachineAnimator::_states)
      .Field("defaultState", &StateMachineAnimator::_defaultState)
      .Field("_current", &StateMachineAnimator::_current)
      .Field("_bools", &StateMachineAnimator::_bools);
}

bool StateMachineAnimator::GetBool(const std::string& name) const {
  auto it = _bools.find(name);
  return it != _bools.end() && it->second;
}

const AnimatorState* StateMachineAnimator::FindState(const std::string& name) const {
  for (const auto& state : _states)
    if (state.name == name) return &state;
  return nullptr;
}

void StateMachineAnimator::OnCreate() {
  for (const auto& state : _states)
    for (const auto& t : state.transitions)
      if (!FindState(t.to))
        Log("Animator: " + Object().Path() + ": state \"" + state.name + "\" goes to unknown \"" + t.to + "\"");
  // An empty default means the first state listed. A default that names no state is not replaced
  // by it, and no state is entered.
  const std::string first = _defaultState.empty() && !_states.empty() ? _states.front().name : _defaultState;
  if (FindState(first)) Enter(first);
}

void StateMachineAnimator::Enter(const std::string& name) {
  _current = name;
  const AnimatorState* state = FindState(name);
  if (state && !state->clip.Empty())
    _playback.Bind(Object(), state->clip.Shared());
  else
    _playback.Bind(Object(), nullptr);
}

void StateMachineAnimator::OnFrame() {
  if (const AnimatorState* state = FindState(_current)) {
    for (const auto& t : state->transitions) {
      // A parameter never set reads as false, so a transition waiting for false on it matches in
      // the first frame.
      if (GetBool(t.parameter) != t.value || !FindState(t.to)) continue;
      Enter(t.to);
      // At most one switch happens per frame: going from A through B to C takes two frames even
      // when both conditions already hold.
      break;
    }
  }
  // Runs after the switch, so a newly entered clip moves on, and fires its events at time 0, in
  // the same frame.
  _playback.Advance(Time::FrameTime() * _speed);
}

}  // namespace engine
