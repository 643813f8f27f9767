/*
 * Holds callbacks in one process-wide queue and runs them in posting order from the LateFrame of a
 * system that Install adds through a world setup hook.
 */
#include "engine/ServiceCompletions.h"

#include <memory>
#include <vector>

#include "engine/App.h"
#include "engine/World.h"
#include "engine/WorldSystem.h"

namespace engine {

namespace {

std::vector<std::function<void()>>& Queue() {
  static std::vector<std::function<void()>> queue;
  return queue;
}

class CompletionSystem : public WorldSystem {
 public:
  void LateFrame() override { ServiceCompletions::RunPending(); }
};

}  // namespace

void ServiceCompletions::Post(std::function<void()> completion) { Queue().push_back(std::move(completion)); }

void ServiceCompletions::RunPending() {
  std::vector<std::function<void()>> now;
  // Swapping first lets a completion call Post without changing the vector being walked.
  now.swap(Queue());
  for (auto& completion : now)
    if (completion) completion();
}

void ServiceCompletions::Clear() { Queue().clear(); }

void ServiceCompletions::Install() {
  // Registering the setup twice would give a world two such systems.
  static bool installed = false;
  if (installed) return;
  installed = true;
  AddWorldSetup([](World& world) { world.AddSystem(std::make_unique<CompletionSystem>()); });
}

}  // namespace engine
