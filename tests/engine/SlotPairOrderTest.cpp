#include "engine/SlotPairOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using SlotPair = engine::SlotPairOrder::SlotPair;

// Pairs as a sweep finds them, in no useful order and with many sharing a lower slot, come out
// as a full sort would put them; the same object orders again with its storage reused.
TEST(SlotPairOrder, OrdersAsAFullSortWould) {
  std::mt19937 random(5);
  engine::SlotPairOrder order;
  for (const std::size_t slots : {2u, 7u, 300u}) {
    std::vector<SlotPair> pairs;
    for (std::uint32_t low = 0; low + 1 < slots; ++low)
      for (std::uint32_t high = low + 1; high < slots; ++high)
        if (random() % 3 == 0 || slots == 2) pairs.emplace_back(low, high);
    std::shuffle(pairs.begin(), pairs.end(), random);
    std::vector<SlotPair> expected = pairs;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(order.Order(pairs, slots), expected) << slots << " slots";
  }
  EXPECT_TRUE(order.Order({}, 10).empty());
}

}  // namespace
