#pragma once
// Operations that clip events may call, registered per component type like its fields:
//   engine::AnimationOperations::Register<GenericIntroAnimation>("GenericIntroAnimation",
//       "Pirate1Swim", &GenericIntroAnimation::Pirate1Swim);
#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"

namespace engine {

class AnimationOperations {
 public:
  using Operation = std::function<void(Component&)>;

  template <class T>
  static void Register(const std::string& type, const std::string& name, void (T::*member)()) {
    Table()[type][name] = [member](Component& c) {
      if (auto* t = dynamic_cast<T*>(&c)) (t->*member)();
    };
  }
  // None when the type or the operation is not registered.
  static const Operation* Find(const std::string& type, const std::string& name);

 private:
  static std::map<std::string, std::map<std::string, Operation>>& Table();
};

}  // namespace engine
