// The balance lab's figures: run summaries read, spreads, intervals, times to target over all
// runs, and levels and profiles aggregated over their runs.
#include "tools/lab/LabStats.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "tests/support/CaseName.h"
#include "tools/lab/LabOptions.h"

namespace {

using lab::Aggregate;
using lab::RunResult;
using lab::Spread;
using nlohmann::json;

// The quartiles interpolate between neighbours in the sorted list. For 1, 2, 3, 4 the low quartile
// sits at index 0.25 * 3 = 0.75, which gives 1.75; the median sits at 1.5 and the high one at
// 2.25, giving 2.5 and 3.25. With five values the indexes 1, 2 and 3 are whole, so values of the
// list come back unchanged.
struct SpreadCase {
  const char* name;
  std::vector<double> values;
  int count;
  double low, median, high;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of its struct. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const SpreadCase& c, std::ostream* os) { *os << c.name; }

class LabSpread : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(LabSpread, GivesMedianAndQuartilesBetweenTheSortedValues) {
  const Spread s = Spread::Of(GetParam().values);
  EXPECT_EQ(s.count, GetParam().count);
  EXPECT_DOUBLE_EQ(s.low, GetParam().low);
  EXPECT_DOUBLE_EQ(s.median, GetParam().median);
  EXPECT_DOUBLE_EQ(s.high, GetParam().high);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabSpread,
                         ::testing::Values(SpreadCase{"no values", {}, 0, 0, 0, 0},
                                           SpreadCase{"one value", {7}, 1, 7, 7, 7},
                                           SpreadCase{"four values", {1, 2, 3, 4}, 4, 1.75, 2.5, 3.25},
                                           SpreadCase{"unsorted odd count", {9, 1, 5, 3, 7}, 5, 3, 5, 7}),
                         [](const auto& info) { return testcase::CaseName(info.param.name); });

// The bounds are shares from 0 to 1. With no wins the upper bound reduces to z² / (n + z²): for
// ten runs 3.8416 / 13.8416 = 0.2775. Zero runs must not divide by zero; they give the whole
// range, 0 to 1.
struct WilsonCase {
  const char* name;
  int wins, runs;
  double low, high;
};
void PrintTo(const WilsonCase& c, std::ostream* os) { *os << c.name; }

class LabWilson : public ::testing::TestWithParam<WilsonCase> {};

TEST_P(LabWilson, GivesTheScoreIntervalOfAWinRate) {
  const lab::Interval i = lab::Interval::Wilson(GetParam().wins, GetParam().runs);
  // The expected bounds are written to four decimals, so the comparison allows for their rounding.
  EXPECT_NEAR(i.low, GetParam().low, 5e-4);
  EXPECT_NEAR(i.high, GetParam().high, 5e-4);
}

// Reference values from the score interval's formula with z = 1.96.
INSTANTIATE_TEST_SUITE_P(Cases, LabWilson,
                         ::testing::Values(WilsonCase{"half of a hundred", 50, 100, 0.4038, 0.5962},
                                           WilsonCase{"all of twenty", 20, 20, 0.8389, 1.0},
                                           WilsonCase{"none of ten", 0, 10, 0.0, 0.2775},
                                           WilsonCase{"one of three", 1, 3, 0.0615, 0.7923},
                                           WilsonCase{"no runs", 0, 0, 0.0, 1.0}),
                         [](const auto& info) { return testcase::CaseName(info.param.name); });

using Run = lab::TimeToEvent::Run;
// An empty median means that fewer than half of the runs are estimated to reach the target, so no
// time can be given.
struct ReachCase {
  const char* name;
  std::vector<Run> runs;
  std::optional<double> median;
};
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class LabTimeToTarget : public ::testing::TestWithParam<ReachCase> {};

TEST_P(LabTimeToTarget, CountsRunsThatNeverGotThereInsteadOfDroppingThem) {
  // Exact equality holds because the quantile is the time of one of the runs, not a value between
  // two. It also compares the empty case: no value equals only no value.
  EXPECT_EQ(lab::TimeToEvent::Quantile(GetParam().runs, 0.5), GetParam().median);
}

// The third field separates two ways of not reaching the target. A lost run (true) stays in the
// count to the end as one that never arrives; a run merely stopped (false) counts only up to its
// own time. With runs at 10 and 20 and two lost at 5, a quarter is there by 10 and half by 20, so
// the median is 20.
const Run kAt10{10, true}, kAt20{20, true}, kAt30{30, true}, kLost5{5, false, true}, kCapped{600, false, false};
INSTANTIATE_TEST_SUITE_P(
    Cases, LabTimeToTarget,
    ::testing::Values(ReachCase{"every run got there", {kAt30, kAt10, kAt20}, 20},
                      // Dropping the two lost runs would give 15 s.
                      ReachCase{"runs lost before the target count as not reached", {kAt10, kAt20, kLost5, kLost5}, 20},
                      ReachCase{"under half got there", {kAt10, kLost5, kLost5, kCapped}, std::nullopt},
                      ReachCase{"runs at the cap are not reached by then", {kAt10, kAt20, kCapped, kCapped}, 20},
                      // Two runs stopped at 11 s leave the risk set: 2 of 5 reached, yet 60 % by 20 s.
                      ReachCase{"a run stopped early only counts until then",
                                {kAt10, Run{11, false}, Run{11, false}, kAt20, kLost5}, 20},
                      ReachCase{"no runs", {}, std::nullopt}),
    [](const auto& info) { return testcase::CaseName(info.param.name); });

// Fire 3 and deadly zone 4 make 7; sword 1, bullet 2 and bomb 5 make 8. A cause of neither kind,
// here "removed", is still counted, under other.
TEST(LabDeathGroups, TerrainIsFireAndDeadlyZonesPiratesTheirWeapons) {
  const lab::DeathGroups g =
      lab::DeathGroups::Of({{"fire", 3}, {"deadly zone", 4}, {"sword", 1}, {"bullet", 2}, {"bomb", 5}, {"removed", 6}});
  EXPECT_EQ(g.terrain, 7);
  EXPECT_EQ(g.pirates, 8);
  EXPECT_EQ(g.other, 6);
}

// Builds the JSON of one run. The play time is the number of herd samples, so {1, 2, 3, 6} is a
// run of four seconds that ends with a herd of 6. The time to target is passed as JSON so that a
// caller can give null for a run that never reached it.
json Summary(int level, unsigned seed, const std::string& result, json timeToTarget, std::vector<int> herd,
             json deaths = json::object(), int blocks = 0, const std::string& profile = "strong") {
  return {{"level", level},   {"seed", seed},       {"target", 5 + level}, {"levelCount", 3},
          {"result", result}, {"timeToTarget", timeToTarget}, {"playSeconds", herd.size()},
          {"herdEverySecond", herd}, {"herdAtEnd", herd.empty() ? 0 : herd.back()}, {"deaths", deaths},
          {"blocksEarned", blocks}, {"profile", profile}, {"introSeconds", 9.5}};
}

TEST(LabRunResult, ReadsTheGamesSummaryAndRefusesOthers) {
  const auto r = RunResult::FromSummary(Summary(2, 9, "won", 12.5, {1, 3, 8}, {{"sword", 2}}, 14));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->level, 2);
  EXPECT_EQ(r->seed, 9u);
  EXPECT_TRUE(r->Won());
  EXPECT_EQ(r->timeToTarget, 12.5);
  EXPECT_EQ(r->herd, (std::vector<int>{1, 3, 8}));
  EXPECT_EQ(r->herdAtEnd, 8);
  EXPECT_EQ(r->deaths.at("sword"), 2);
  EXPECT_EQ(r->blocksEarned, 14);
  EXPECT_EQ(r->profile, "strong");
  EXPECT_EQ(r->introSeconds, 9.5);
  // A null time is read as no time; the summary itself is still accepted.
  EXPECT_FALSE(RunResult::FromSummary(Summary(0, 1, "lost", nullptr, {1}))->timeToTarget);
  // Summaries from before profiles were the strong bot's; a run without a bot names none.
  json old = Summary(0, 1, "won", 1, {1});
  old.erase("profile");
  EXPECT_EQ(RunResult::FromSummary(old)->profile, "strong");
  old["profile"] = nullptr;
  EXPECT_EQ(RunResult::FromSummary(old)->profile, "none");

  // Each summary below is broken in one way: not an object, no level, a result outside the known
  // ones, and a herd that is not a list.
  json noLevel = Summary(0, 1, "won", 1, {1});
  noLevel.erase("level");
  json badResult = Summary(0, 1, "draw", 1, {1});
  json badHerd = Summary(0, 1, "won", 1, {1});
  badHerd["herdEverySecond"] = "many";
  for (const json& bad : {json::array(), noLevel, badResult, badHerd}) {
    // Declared inside the loop, so a message left by one bad summary cannot pass for the next
    // one's.
    std::string error;
    EXPECT_FALSE(RunResult::FromSummary(bad, &error)) << bad.dump();
    EXPECT_FALSE(error.empty());
  }
}

TEST(LabAggregate, CountsOutcomesAndSpreadsPerLevelInLevelOrder) {
  std::vector<RunResult> runs;
  // The level 1 run comes first on purpose: the result has to be ordered by level, not by arrival.
  for (const json& s : {Summary(1, 1, "lost", nullptr, {1, 0}, {{"sword", 1}, {"bomb", 2}}, 5),
                        Summary(0, 1, "won", 10.0, {1, 2, 3, 6}, json::object(), 0),
                        Summary(0, 2, "won", 20.0, {1, 2, 5}, {{"fire", 1}}, 10),
                        Summary(0, 3, "unfinished", nullptr, {1}, {{"fire", 2}}, 20),
                        Summary(0, 4, "lost", nullptr, {1}, json::object(), 30)}) {
    const auto run = RunResult::FromSummary(s);
    ASSERT_TRUE(run) << s.dump();
    runs.push_back(*run);
  }
  const auto levels = Aggregate(runs);
  ASSERT_EQ(levels.size(), 2u);
  const lab::LevelStats& first = levels[0];
  EXPECT_EQ(first.level, 0);
  EXPECT_EQ(first.target, 5);
  EXPECT_EQ(first.runs, 4);
  EXPECT_EQ(first.wins, 2);
  EXPECT_EQ(first.losses, 1);
  EXPECT_EQ(first.unfinished, 1);
  EXPECT_DOUBLE_EQ(first.WinRate(), 0.5);
  EXPECT_EQ(first.timeToTarget.count, 2);  // only the runs that reached the target
  // This spread interpolates between the two winners, 10 and 20, while the median below is taken
  // over all runs and falls on an actual arrival.
  EXPECT_DOUBLE_EQ(first.timeToTarget.median, 15);
  // Over all four runs: the one stopped after 1 s leaves, the lost one never gets there, so a
  // third got there by 10 s and two thirds by 20 s.
  EXPECT_EQ(first.medianTimeToTarget, 20);
  EXPECT_EQ(first.earlyLosses, 1);          // lost after 1 s of play
  EXPECT_DOUBLE_EQ(first.CapShare(), 0.25);
  // The cap is counted in seconds of play, so the 9.5 s intro from the summaries is taken off.
  EXPECT_DOUBLE_EQ(first.capSeconds, 600 - 9.5);
  // One fire death in seed 2 and two in seed 3. The sword and bomb deaths belong to the level 1
  // run and must not show up here.
  EXPECT_EQ(first.deathGroups.terrain, 3);
  EXPECT_EQ(first.deaths, (std::map<std::string, int>{{"fire", 3}}));
  // The four runs earned 0, 10, 20 and 30 blocks, whatever their outcome; the middle of 10 and 20
  // is 15.
  EXPECT_DOUBLE_EQ(first.blocksEarned.median, 15);
  EXPECT_DOUBLE_EQ(first.herdAtEnd.median, 3);  // ends 6, 5, 1, 1
  // Herd curve: second 0 over four runs, second 1 and 2 over the two still playing (half),
  // second 3 over one run only: cut.
  ASSERT_EQ(first.herd.size(), 3u);
  EXPECT_EQ(first.herd[0].count, 4);
  EXPECT_EQ(first.herd[2].count, 2);
  // The two runs still going at second 2 have herds of 3 and 5.
  EXPECT_DOUBLE_EQ(first.herd[2].median, 4);

  EXPECT_EQ(levels[1].level, 1);
  EXPECT_EQ(levels[1].losses, 1);
  EXPECT_EQ(levels[1].deaths, (std::map<std::string, int>{{"bomb", 2}, {"sword", 1}}));
  EXPECT_TRUE(Aggregate({}).empty());
}

TEST(LabAggregate, KeepsProfilesApartInThePresetsOrder) {
  std::vector<RunResult> runs;
  // The strong and idle runs share level 0 and seed 1, so only the profile keeps them in separate
  // rows.
  for (const json& s : {Summary(0, 1, "won", 10.0, {1}, json::object(), 0, "strong"),
                        Summary(0, 1, "lost", nullptr, {1}, json::object(), 0, "idle"),
                        Summary(1, 1, "won", 12.0, {1}, json::object(), 0, "weak"),
                        Summary(0, 2, "won", 11.0, {1}, json::object(), 0, "strong")})
    runs.push_back(*RunResult::FromSummary(s));
  const auto levels = Aggregate(runs);
  ASSERT_EQ(levels.size(), 3u);
  // Level is the first sort key and profile the second: weak at level 1 comes after strong at
  // level 0, although weak precedes strong among the presets.
  EXPECT_EQ(levels[0].profile, "idle");
  EXPECT_EQ(levels[0].level, 0);
  EXPECT_EQ(levels[1].profile, "strong");
  EXPECT_EQ(levels[1].runs, 2);
  EXPECT_EQ(levels[2].profile, "weak");
  EXPECT_EQ(levels[2].level, 1);
  // The preset order differs here both from the alphabet, which would put strong before weak, and
  // from the order of the rows above.
  EXPECT_EQ(lab::ProfilesOf(levels), (std::vector<std::string>{"idle", "weak", "strong"}));
}

// Levels are numbered from 1 on the command line and from 0 in the parsed options, so "3" becomes
// 2 and "1,3-4" becomes 0, 2, 3. An empty list stands for every level. The expected lists matter
// only where ok is true.
struct OptionCase {
  const char* name;
  std::vector<std::string> args;
  bool ok;
  std::vector<int> levels;
  std::vector<std::string> profiles = {"strong"};
};
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class LabCommandLine : public ::testing::TestWithParam<OptionCase> {};

TEST_P(LabCommandLine, ReadsLevelListsAndRefusesBadValues) {
  std::string error;
  const auto o = lab::LabOptions::Parse(GetParam().args, &error);
  // This has to stop the test on a mismatch, because the branches below take the outcome as
  // settled: values are compared after success, and a refusal must come with a message.
  ASSERT_EQ(o.has_value(), GetParam().ok) << error;
  if (o) {
    EXPECT_EQ(o->levels, GetParam().levels);
    EXPECT_EQ(o->profiles, GetParam().profiles);
  } else {
    EXPECT_FALSE(error.empty());
  }
}

// The refused cases cover both lists and single values: duplicates and empty items are errors
// rather than being skipped, and an option at the end of the line without its value is refused
// too.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabCommandLine,
    ::testing::Values(OptionCase{"nothing: every level", {}, true, {}},
                      OptionCase{"one level", {"--levels", "3"}, true, {2}},
                      OptionCase{"ranges and lists", {"--levels", "1,3-4"}, true, {0, 2, 3}},
                      OptionCase{"other options", {"--runs", "5", "--jobs", "2", "--frames", "100", "--seed", "9"}, true, {}},
                      OptionCase{"profiles", {"--profiles", "idle,weak,strong,strong-nocards"}, true, {},
                                 {"idle", "weak", "strong", "strong-nocards"}},
                      OptionCase{"unknown profile", {"--profiles", "idle,expert"}, false, {}},
                      OptionCase{"a profile twice", {"--profiles", "weak,weak"}, false, {}},
                      OptionCase{"empty profile", {"--profiles", "weak,"}, false, {}},
                      OptionCase{"level zero", {"--levels", "0"}, false, {}},
                      OptionCase{"backward range", {"--levels", "4-2"}, false, {}},
                      OptionCase{"empty item", {"--levels", "1,,2"}, false, {}},
                      OptionCase{"no runs", {"--runs", "0"}, false, {}},
                      OptionCase{"missing value", {"--jobs"}, false, {}},
                      OptionCase{"unknown option", {"--fast", "1"}, false, {}}),
    [](const auto& info) { return testcase::CaseName(info.param.name); });

}  // namespace
