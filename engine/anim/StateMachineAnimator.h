#pragma once
// The state-machine animator's parameters: named bools that switch between clips, and a
// playback speed. The keyframed clips themselves come with the scripted scenes; until then an
// animator holds and reports its parameters only.
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Reflection.h"

namespace engine {

class StateMachineAnimator : public Component {
 public:
  static void Describe(FieldBuilder<StateMachineAnimator>& f);

  void SetBool(const std::string& name, bool value) { _bools[name] = value; }
  bool GetBool(const std::string& name) const;
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

 private:
  std::map<std::string, bool> _bools;
  float _speed = 1;
  std::vector<std::string> _parameters;  // configured parameter names, all false at start
};

}  // namespace engine
