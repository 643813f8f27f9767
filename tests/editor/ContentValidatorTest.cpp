// The shipped catalogue passes the rules the game needs, and each broken rule is named at the
// JSON path of the record that breaks it.
#include "tools/editors/ContentValidator.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>

#include "tools/editors/ContentFile.h"

namespace {

// The trailing slash matters, because file names are appended straight to this string.
const std::string kSources = std::string(BT_SOURCE_RESOURCES) + "/Content/";

// Reads the three shipped JSON sources anew each time one is constructed, so a test can damage its
// copy in memory without touching the files or another test's copy.
struct Catalogue {
  ContentFile levels{ContentFile::KIND::LEVELS};
  ContentFile sets{ContentFile::KIND::HAZARDSETS};
  ContentFile difficulty{ContentFile::KIND::DIFFICULTY};

  // EXPECT rather than ASSERT, since ASSERT returns from the function and cannot stand in a
  // constructor. A failed read is reported with its reason and the test goes on with whatever was
  // loaded.
  Catalogue() {
    std::string error;
    EXPECT_TRUE(levels.ReadFile(kSources + "levels.json", &error)) << error;
    EXPECT_TRUE(sets.ReadFile(kSources + "hazardsets.json", &error)) << error;
    EXPECT_TRUE(difficulty.ReadFile(kSources + "difficulty.json", &error)) << error;
  }
  // The three tables are checked together because the rules cross files: a level names a hazard
  // set by its index, and the weights in both must reach the difficulty its ramp gets to.
  std::vector<std::string> Check() const {
    return ContentValidator::Check(levels.levels, sets.hazardSets, difficulty.durations);
  }
};

}  // namespace

TEST(ContentValidatorTest, ShippedCatalogueIsPlayableAndUsesEveryHazard) {
  Catalogue c;
  // Comparing with an empty list, instead of asking empty(), makes a failure print the problems
  // that were found.
  EXPECT_EQ(c.Check(), std::vector<std::string>{});
  // Without a lower bound the loop below would pass on an empty catalogue. ASSERT stops the test
  // here, before anything else is judged on too few levels.
  ASSERT_GE(c.levels.levels.size(), 5u);
  // Starts at 1 because each level is compared with the one before it. The growth is strict: two
  // neighbours with the same herd size fail.
  for (std::size_t i = 1; i < c.levels.levels.size(); ++i)
    EXPECT_GT(c.levels.levels[i].TargetHerdSize, c.levels.levels[i - 1].TargetHerdSize) << "level " << i;
  // The obstacles come from the hazard sets, the animation tiles from the fixed sequences.
  std::set<int> used;
  // An entry of HAZARD_NONE goes in as -1, which the last loop, counting up from 0, never asks
  // for.
  for (const auto& set : c.sets.hazardSets)
    for (const auto& entry : set.Hazard) used.insert(static_cast<int>(entry.Hazard));
  // Random parts are not walked here: they name a hazard set, and the loop above has taken the
  // hazards of every set, even of one that no level draws from.
  for (const auto& level : c.levels.levels)
    for (const auto& sequence : level.Sequences)
      for (const auto& part : sequence.PredefinedParts()) used.insert(static_cast<int>(part.Hazard));
  for (int h = 0; h < Hazards::kHazardCount; ++h) EXPECT_TRUE(used.count(h)) << "hazard " << h << " is never used";
}

// Each case damages one thing in its own catalogue and looks for the exact text of the problem.
// The indices and numbers in those texts come from the shipped content, so a change to the JSON
// sources can call for new ones here.
TEST(ContentValidatorTest, EachBrokenRuleIsNamedAtItsRecord) {
  struct Case {
    const char* rule;
    std::function<void(Catalogue&)> breakIt;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"a level without sequences", [](Catalogue& c) { c.levels.levels[1].Sequences.clear(); },
       "levels at /levels/1/Sequences: the level has no sequence"},
      {"a running random sequence without candidates",
       [](Catalogue& c) {
         auto& s = c.levels.levels[0].Sequences[1];
         // Rebuilt with the same mode and duration but with both part lists empty, so only the
         // missing candidates differ from a sequence that can run.
         s = LevelSequence(s.Mode, {}, {}, s.Duration);
       },
       "levels at /levels/0/Sequences/1/_randomParts: a RANDOM sequence that can run has no candidates"},
      {"weights that stop short of the ramp",
       [](Catalogue& c) {
         auto& s = c.levels.levels[3].Sequences[2];
         // A copy is changed and then put back through the constructor. Two weights cover
         // difficulties 0 and 1; the ramp reaches 3, so 2 and 3 have none.
         auto parts = s.RandomParts();
         parts[1].SpawnChance.resize(2);
         s = LevelSequence(s.Mode, {}, parts, s.Duration);
       },
       "levels at /levels/3/Sequences/2/_randomParts/1/SpawnChance: has 2 weights (difficulties 0 to 1), but the ramp "
       "of this level reaches difficulty 3"},
      {"a hazard set that does not exist", [](Catalogue& c) { c.sets.hazardSets.resize(4); },
       "levels at /levels/4/Sequences/2/_randomParts/2/HazardSet: names hazard set 4, but there are 4 (0 to 3)"},
      {"hazard weights that stop short of the levels drawing from them",
       [](Catalogue& c) { c.sets.hazardSets[0].Hazard[2].SpawnChance.resize(1); },
       "hazardsets at /sets/0/Hazard/2/SpawnChance: has 1 weight (difficulty 0), but the set is drawn from up to "
       "difficulty 4 (levels at /levels/5/Sequences/1/_randomParts/0)"},
      {"a ramp that starts beyond the table", [](Catalogue& c) { c.difficulty.durations.resize(3); },
       "levels at /levels/7/DifficultyLevelStart: is 4, beyond the 3 difficulty levels of the table"},
      {"an unknown hazard number",
       [](Catalogue& c) { c.sets.hazardSets[1].Hazard[0].Hazard = static_cast<Hazards::HAZARD>(19); },
       "hazardsets at /sets/1/Hazard/0/Hazard: hazard 19 is unknown; expected HAZARD_NONE (-1) to HAZARD_15 (18)"},
      {"a negative weight", [](Catalogue& c) { c.sets.hazardSets[2].Hazard[1].SpawnChance[3] = -0.5f; },
       "hazardsets at /sets/2/Hazard/1/SpawnChance/3: the weight is -0.5; expected a number of 0 or more"},
  };
  for (const auto& c : cases) {
    // Loaded again for every case, so that the damage of one does not add to the next.
    Catalogue catalogue;
    c.breakIt(catalogue);
    const auto problems = catalogue.Check();
    // Searches the list instead of comparing all of it, since one change may break several
    // records: cutting the sets to four affects every level that names a later one.
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
        << c.rule << "; found:\n"
        << (problems.empty() ? "nothing" : problems.front());
  }
}

TEST(ContentValidatorTest, SequencesAfterAnEndlessOneNeedNoCandidatesExceptTheFinal) {
  // Two difficulty levels, so the weight lists below need two entries. DifficultyLevelFinal counts
  // from 1 while weights are indexed from 0: a final level of 2 uses weight 1.
  const std::vector<float> durations = {60, 60};
  const std::vector<HazardSet> sets = {HazardSet({HazardSpawnChance(Hazards::HAZARD::HAZARD_0, {1, 1})})};
  Level level(5);
  level.DifficultyLevelFinal = 2;
  // The duration of -1 never runs out, so play does not pass from this sequence to the one after
  // it.
  const LevelSequence endless(LevelSequence::SEQUENCE::RANDOM, {}, {LevelPart(0, 0, {1, 1})}, -1);
  const LevelSequence empty(LevelSequence::SEQUENCE::RANDOM, {}, {}, -1);
  level.Sequences = {endless, empty, endless};  // the middle one never runs
  EXPECT_EQ(ContentValidator::Check({level}, sets, durations), std::vector<std::string>{});
  level.Sequences = {endless, endless, empty};  // the final one is jumped to
  EXPECT_EQ(ContentValidator::Check({level}, sets, durations),
            std::vector<std::string>{
                "levels at /levels/0/Sequences/2/_randomParts: a RANDOM sequence that can run has no candidates"});
}

// A level whose sequences lay no part at all never gets past its intro.
TEST(ContentValidatorTest, ALevelThatLaysNoPartIsRefused) {
  const std::vector<float> durations = {60};
  const std::vector<HazardSet> sets = {HazardSet({HazardSpawnChance(Hazards::HAZARD::HAZARD_0, {1})})};
  Level level(5);
  level.DifficultyLevelFinal = 1;
  // PREDEFINED, so the rule about missing random candidates does not apply and the only problem
  // left is that of the whole level.
  const LevelSequence nothing(LevelSequence::SEQUENCE::PREDEFINED, {}, {}, -1);
  level.Sequences = {nothing, nothing};
  EXPECT_EQ(ContentValidator::Check({level}, sets, durations),
            std::vector<std::string>{"levels at /levels/0/Sequences: no sequence that runs has a part to lay; the "
                                     "level would wait at its intro for ever"});
  // One part in one sequence that runs is enough; the empty sequence before it is then no problem.
  level.Sequences = {nothing, LevelSequence(LevelSequence::SEQUENCE::RANDOM, {}, {LevelPart(0, 0, {1})}, 30)};
  EXPECT_EQ(ContentValidator::Check({level}, sets, durations), std::vector<std::string>{});
}

// Difficulty levels at the ends of int (a hand-edited file) are reported, without overflowing.
TEST(ContentValidatorTest, DifficultyLevelsAtTheEndsOfIntAreReported) {
  const std::vector<float> durations = {60, 60};
  const std::vector<HazardSet> sets = {HazardSet({HazardSpawnChance(Hazards::HAZARD::HAZARD_0, {1, 1})})};
  Level level(5);
  level.Sequences = {LevelSequence(LevelSequence::SEQUENCE::RANDOM, {}, {LevelPart(0, 0, {1, 1})}, -1)};
  // Taking 1 from this value to get a table index would overflow int. The final level is just as
  // low, yet the expected list holds a single problem, the one for the start.
  level.DifficultyLevelStart = std::numeric_limits<int>::min();
  level.DifficultyLevelFinal = std::numeric_limits<int>::min();
  EXPECT_EQ(ContentValidator::Check({level}, sets, durations),
            std::vector<std::string>{
                "levels at /levels/0/DifficultyLevelStart: is -2147483648; difficulty levels count from 1"});
  level.DifficultyLevelStart = 1;
  // Two weights are enough for this ramp, since the table has two entries.
  level.DifficultyLevelFinal = std::numeric_limits<int>::max();  // the ramp stops at the table's end
  EXPECT_EQ(ContentValidator::Check({level}, sets, durations), std::vector<std::string>{});
}
