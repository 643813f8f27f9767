/*
 * Looks up operations by type and name in one shared table, created on first use so that
 * registration works during static initialization. Returned pointers stay valid as entries are
 * added.
 */
#include "engine/anim/AnimationOperations.h"

namespace engine {

const AnimationOperations::Operation* AnimationOperations::Find(const std::string& type, const std::string& name) {
  auto& table = Table();
  auto t = table.find(type);
  if (t == table.end()) return nullptr;
  auto o = t->second.find(name);
  return o == t->second.end() ? nullptr : &o->second;
}

std::map<std::string, std::map<std::string, AnimationOperations::Operation>>& AnimationOperations::Table() {
  static std::map<std::string, std::map<std::string, Operation>> table;
  return table;
}

}  // namespace engine
