#pragma once
// Sums of money and score that stop at the ends of int instead of wrapping round: a stored total
// near the top plus a reward stays the largest total, never a negative one.
#include <cstdint>
#include <limits>

inline int SaturatingAdd(int total, std::int64_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}
