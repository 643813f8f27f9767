/*
 * Checks the random helpers by feeding known numbers into the engine's generator. FloatRange maps
 * one draw onto the span between its ends and can be read from JSON; MyRandom fills a table in
 * Init() and then hands its entries out in a circle. Injected values make the results exact, and
 * seeded draws check the bounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/FloatRange.h"
#include "core/MyRandom.h"
#include "engine/Log.h"
#include "engine/Random.h"

using Orvane::Core::FloatRange;
using Orvane::Core::MyRandom;

namespace {
class RandomValuesTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Random::Seed(0); }  // drops injected values left over
};
}  // namespace

TEST_F(RandomValuesTest, FloatRangePicksBetweenTheSmallerAndTheLargerEnd) {
  const FloatRange reversed{3, 1};
  engine::Random::InjectValues({0.0f, 1.0f, 0.5f});
  // The smaller end counts as the start whatever the order: 0 gives 1, 1 gives 3, and 0.5 gives 1
  // + 0.5 × 2 = 2.
  EXPECT_FLOAT_EQ(reversed.GetRandomValue(), 1);
  EXPECT_FLOAT_EQ(reversed.GetRandomValue(), 3);
  EXPECT_FLOAT_EQ(reversed.GetRandomValue(), 2);
  engine::Random::Seed(42);
  for (int i = 0; i < 200; ++i) {
    const float v = reversed.GetRandomValue();
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 3);
  }
}

TEST_F(RandomValuesTest, FloatRangeWithEqualEndsDrawsNothing) {
  const FloatRange fixed{2, 2};
  engine::Random::InjectValues({0.25f});
  // Equal ends return without touching the generator, so the sequence seen by later callers
  // doesn't shift.
  EXPECT_EQ(fixed.GetRandomValue(), 2);
  EXPECT_EQ(engine::Random::Value(), 0.25f);  // still unused
}

TEST_F(RandomValuesTest, FloatRangeReadsFromTemplateJson) {
  using Codec = engine::FieldCodec<FloatRange>;
  engine::ReadContext ok("t.json");
  FloatRange range;
  Codec::Read(engine::Json::parse(R"({"Min": 1.5, "Max": 3})"), range, ok);
  EXPECT_FALSE(ok.Failed());
  EXPECT_EQ(range.Min, 1.5f);
  EXPECT_EQ(range.Max, 3.0f);
  EXPECT_EQ(engine::FieldJson(range), engine::Json::parse(R"({"Min": 1.5, "Max": 3.0})"));
  // An array in place of an object, a string in place of a number and an unknown key. Each gets
  // its own context, so an earlier failure can't hide a later success.
  for (const char* bad : {R"([1, 2])", R"({"Min": "a"})", R"({"Low": 1})"}) {
    engine::ReadContext ctx("t.json");
    Codec::Read(engine::Json::parse(bad), range, ctx);
    EXPECT_TRUE(ctx.Failed()) << bad;
  }
}

TEST_F(RandomValuesTest, MyRandomRingOf257EntriesRepeats) {
  std::vector<float> table;
  // Dividing by 256 is exact in a float, so the 257 entries are all different and can be compared
  // with EXPECT_EQ.
  for (int i = 0; i <= 256; ++i) table.push_back(static_cast<float>(i) / 256.0f);
  engine::Random::InjectValues(table);
  MyRandom ring;
  ring.Init();
  std::vector<float> read;
  // One full round of 257 reads plus one more, which has to come back to the first entry.
  for (int i = 0; i < 258; ++i) read.push_back(ring.Value());
  EXPECT_EQ(read.front(), 0.0f);
  EXPECT_EQ(read[256], 1.0f);  // the 257th read is the last entry
  EXPECT_EQ(read[257], read.front());
  for (int i = 0; i <= 256; ++i) EXPECT_EQ(read[static_cast<std::size_t>(i)], table[static_cast<std::size_t>(i)]);
}

TEST_F(RandomValuesTest, MyRandomInitAgainDrawsANewTableFromEntryZero) {
  MyRandom ring;
  engine::Random::InjectValues(std::vector<float>(257, 0.25f));
  ring.Init();
  ring.Value();
  ring.Value();
  engine::Random::InjectValues(std::vector<float>(257, 0.75f));
  ring.Init();
  // Each table holds a single repeated value, so one read tells that the new table has replaced
  // the old.
  EXPECT_EQ(ring.Value(), 0.75f);
}

TEST_F(RandomValuesTest, MyRandomBeforeInitGivesZeroAndSaysSo) {
  std::vector<std::string> lines;
  auto previous = engine::SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
  MyRandom ring;
  EXPECT_EQ(ring.Value(), 0.0f);
  // The sink refers to the local vector, so it's taken out before that vector goes out of scope.
  engine::SetLogSink(previous);
  EXPECT_EQ(lines.size(), 1u);
}
