#pragma once
// Completions of platform services (an ad that ended, a sign-in, a score report) are never
// called from inside the request: they are queued and run between frames, after the per-frame
// hooks, on the main thread, as a network provider's answers would arrive.
#include <functional>

namespace engine {

class ServiceCompletions {
 public:
  static void Post(std::function<void()> completion);
  // Runs every completion queued so far; ones posted meanwhile wait for the next call.
  static void RunPending();
  static void Clear();
  // Adds the world system that runs the queue at the end of every frame.
  static void Install();
};

}  // namespace engine
