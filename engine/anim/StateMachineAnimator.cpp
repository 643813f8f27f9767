#include "engine/anim/StateMachineAnimator.h"

namespace engine {

void StateMachineAnimator::Describe(FieldBuilder<StateMachineAnimator>& f) {
  f.Field("parameters", &StateMachineAnimator::_parameters).Field("speed", &StateMachineAnimator::_speed);
}

bool StateMachineAnimator::GetBool(const std::string& name) const {
  auto it = _bools.find(name);
  return it != _bools.end() && it->second;
}

}  // namespace engine
