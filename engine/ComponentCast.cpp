/*
 * Numbers types from one atomic counter, so threads asking together get different numbers.
 */
#include "engine/ComponentCast.h"

namespace engine::component_type {

int Next() {
  static std::atomic<int> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine::component_type
