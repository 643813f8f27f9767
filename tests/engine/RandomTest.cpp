/*
 * Checks the limits of Random's ranges with injected values and the repeatability of its sequence
 * with seeds.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

using engine::Random;

TEST(Random, RangeEnds) {
  struct Case {
    float value;
    int expectedInt;  // Range(2, 5)
    float expectedFloat;  // Range(-1, 3)
  };
  // Integers exclude the upper end: 2 + 0.999 * 3 is 4.997 and gives 4, and 1.0 has to give 4 too,
  // not 5. Floats include it: -1 + 1.0 * 4 is 3.
  const Case cases[] = {{0.0f, 2, -1.0f}, {1.0f, 4, 3.0f}, {0.5f, 3, 1.0f}, {0.999f, 4, 2.996f}};
  for (const auto& c : cases) {
    // Two values, one for each Range call below.
    Random::InjectValues({c.value, c.value});
    EXPECT_EQ(Random::Range(2, 5), c.expectedInt) << c.value;
    EXPECT_NEAR(Random::Range(-1.0f, 3.0f), c.expectedFloat, 1e-5) << c.value;
  }
  EXPECT_EQ(Random::Range(7, 7), 7);  // an empty range gives its lower end
}

TEST(Random, SeedsReproduceAndStayInRange) {
  Random::Seed(7);
  std::vector<float> first;
  for (int i = 0; i < 1000; ++i) first.push_back(Random::Value());
  Random::Seed(7);
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(Random::Value(), first[static_cast<std::size_t>(i)]);
  Random::Seed(8);
  EXPECT_NE(Random::Value(), first[0]);
  int seen[3] = {};
  for (int i = 0; i < 3000; ++i) {
    const int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    ++seen[v];
  }
  // An even spread gives about 1000 each.
  for (int count : seen) EXPECT_GT(count, 800);
}
