/*
 * Sorts pairs by first, then second, into a reused buffer that the next call overwrites.
 */
#include "engine/SlotPairOrder.h"

namespace engine {

const std::vector<SlotPairOrder::SlotPair>& SlotPairOrder::Order(const std::vector<SlotPair>& pairs,
                                                                 std::size_t slotCount) {
  _ordered.resize(pairs.size());
  if (pairs.empty()) return _ordered;
  _start.assign(slotCount + 1, 0);
  for (const SlotPair& p : pairs) ++_start[p.first + 1];
  for (std::size_t k = 1; k < _start.size(); ++k) _start[k] += _start[k - 1];
  // For (2,5), (0,3), (2,4) the sums start slot 2 at index 1, giving (0,3), (2,5), (2,4); the
  // insertion pass then swaps the last two.
  for (const SlotPair& p : pairs) _ordered[_start[p.first]++] = p;
  for (std::size_t i = 1; i < _ordered.size(); ++i) {
    const SlotPair item = _ordered[i];
    std::size_t j = i;
    for (; j > 0 && _ordered[j - 1] > item; --j) _ordered[j] = _ordered[j - 1];
    _ordered[j] = item;
  }
  return _ordered;
}

}  // namespace engine
