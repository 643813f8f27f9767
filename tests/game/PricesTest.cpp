// The shop's prices and rewards from their content file: what the shipped file says, and the
// built-in value kept for every value that is missing or unusable.
#include "game/Prices.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

TEST(Prices, TheShippedFileIsReadWhole) {
  Prices::Forget();
  const Prices& prices = Prices::Get();
  EXPECT_EQ(prices.RewardBlocks, 500);
  EXPECT_EQ(prices.RewardedVideosPerDay, 3);
  EXPECT_EQ(prices.BiggerHerd, 200);
  EXPECT_EQ(prices.PowerUps[3], 25);
}

struct BadCase {
  const char* name;
  const char* json;
};

class BadPrices : public testing::TestWithParam<BadCase> {};

TEST_P(BadPrices, KeepTheBuiltInValue) {
  const Prices built;
  const Prices read = Prices::From(nlohmann::json::parse(GetParam().json), "test");
  EXPECT_EQ(read.RewardBlocks, built.RewardBlocks);
  EXPECT_EQ(read.PowerUps, built.PowerUps);
  EXPECT_EQ(read.AdFree, 42);  // the good value beside them is taken
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadPrices,
    testing::Values(BadCase{"Missing", R"({"AdFree": 42})"},
                    BadCase{"Negative", R"({"AdFree": 42, "RewardBlocks": -5, "PowerUps": {"Boost": -1}})"},
                    BadCase{"NotANumber", R"({"AdFree": 42, "RewardBlocks": "lots", "PowerUps": [1, 2]})"},
                    BadCase{"Fractional", R"({"AdFree": 42, "RewardBlocks": 2.5, "PowerUps": {"Fire": 1e12}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Prices, AFileThatIsNoObjectKeepsEveryBuiltInValue) {
  const Prices read = Prices::From(nlohmann::json::array({1, 2}), "test");
  EXPECT_EQ(read.BiggerHerd, Prices().BiggerHerd);
  EXPECT_EQ(read.RewardedVideosPerDay, Prices().RewardedVideosPerDay);
}

}  // namespace
