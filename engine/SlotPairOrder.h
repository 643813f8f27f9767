#pragma once
// Puts pairs of slots (lower slot first) in order, as pair finders need them once per step:
// a counting sort by the lower slot, then an insertion sort that only moves pairs sharing a
// lower slot (a handful each). Linear in slots and pairs; the storage is kept between steps.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class SlotPairOrder {
 public:
  using SlotPair = std::pair<std::uint32_t, std::uint32_t>;
  // Returns the pairs in order; every slot is below slotCount.
  const std::vector<SlotPair>& Order(const std::vector<SlotPair>& pairs, std::size_t slotCount);

 private:
  std::vector<std::uint32_t> _start;
  std::vector<SlotPair> _ordered;
};

}  // namespace engine
