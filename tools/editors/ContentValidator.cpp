/*
 * Walks the levels first and the hazard sets second, collecting a message for each broken rule
 * instead of stopping at the first. For each level it works out the difficulty range its ramp
 * covers and which sequences can be reached, then checks the weight arrays of the random parts
 * against that range. While doing so it records, per hazard set, the highest difficulty at which a
 * level part draws from it. The second pass needs that record to be complete, so it must stay
 * after the level loop.
 */
#include "tools/editors/ContentValidator.h"

#include <algorithm>
#include <cmath>

#include "game/Hazards.h"

namespace {

struct Problems {
  std::vector<std::string> list;
  void Add(const std::string& file, const std::string& path, const std::string& problem) {
    list.push_back(file + " at " + path + ": " + problem);
  }
};

// std::to_string gives six decimals, so 2.5 arrives as "2.500000" and leaves as "2.5". For 10 the
// zeros are stripped only as far as the point, giving "10." and then "10". Texts such as "inf"
// have no zeros to strip and pass unchanged.
std::string Number(float v) {
  std::string text = std::to_string(v);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// Weights are indexed by difficulty from 0, so 3 weights read as "3 weights (difficulties 0 to
// 2)".
std::string WeightRange(std::size_t count) {
  return std::to_string(count) +
         (count == 1 ? " weight (difficulty 0)" : " weights (difficulties 0 to " + std::to_string(count - 1) + ")");
}

void CheckWeights(Problems& p, const std::string& file, const std::string& path, const std::vector<float>& weights) {
  // The negated comparison also catches NaN, for which weight >= 0 is false; infinity passes that
  // test and needs its own.
  for (std::size_t i = 0; i < weights.size(); ++i)
    if (!(weights[i] >= 0) || std::isinf(weights[i]))
      p.Add(file, path + "/" + std::to_string(i),
            "the weight is " + Number(weights[i]) + "; expected a number of 0 or more");
}

void CheckHazard(Problems& p, const std::string& file, const std::string& path, Hazards::HAZARD hazard) {
  // The enumeration may hold a number without a name, since the JSON reader keeps any int32, so
  // the range is tested on the plain integer.
  const int number = static_cast<int>(hazard);
  if (number < -1 || number >= Hazards::kHazardCount)
    p.Add(file, path, "hazard " + std::to_string(number) + " is unknown; expected HAZARD_NONE (-1) to HAZARD_15 (18)");
}

// A sequence after which the next one starts: fixed parts run out, timed random draws end.
bool CanEnd(const LevelSequence& s) {
  return s.Mode == LevelSequence::SEQUENCE::PREDEFINED || (s.Mode == LevelSequence::SEQUENCE::RANDOM && s.Duration > 0);
}

}  // namespace

std::vector<std::string> ContentValidator::Check(const std::vector<Level>& levels, const std::vector<HazardSet>& sets,
                                                 const std::vector<float>& durations) {
  Problems p;
  const int tableSize = static_cast<int>(durations.size());
  if (durations.empty())
    p.Add("difficulty", "/_difficultyDuration", "the table is empty; the ramp needs one level or more");
  // Written as a negation so that NaN is reported along with negative durations. A duration of 0
  // is accepted.
  for (std::size_t i = 0; i < durations.size(); ++i)
    if (!(durations[i] >= 0))
      p.Add("difficulty", "/_difficultyDuration/" + std::to_string(i),
            "the duration is " + Number(durations[i]) + "; expected 0 seconds or more");
  if (levels.empty()) p.Add("levels", "/levels", "the catalogue has no level; the game would keep none");

  // The highest difficulty at which each hazard set is drawn from, and the first level doing so.
  std::vector<int> setReach(sets.size(), -1);
  std::vector<std::string> setReachedBy(sets.size());

  for (std::size_t li = 0; li < levels.size(); ++li) {
    const Level& level = levels[li];
    const std::string levelPath = "/levels/" + std::to_string(li);
    if (level.Sequences.empty()) p.Add("levels", levelPath + "/Sequences", "the level has no sequence");

    // In 64 bits: a hand-edited file may hold any int, INT_MIN included.
    const long long start = static_cast<long long>(level.DifficultyLevelStart) - 1;
    // Turned off when the start level is unusable. The reach checks below are then skipped, so one
    // wrong number does not cause a string of follow-on messages.
    bool rampKnown = true;
    if (level.DifficultyLevelStart < 1) {
      p.Add("levels", levelPath + "/DifficultyLevelStart",
            "is " + std::to_string(level.DifficultyLevelStart) + "; difficulty levels count from 1");
      rampKnown = false;
    } else if (tableSize > 0 && start >= tableSize) {
      p.Add("levels", levelPath + "/DifficultyLevelStart",
            "is " + std::to_string(level.DifficultyLevelStart) + ", beyond the " + std::to_string(tableSize) +
                " difficulty levels of the table");
      rampKnown = false;
    }
    const long long finalLevel = static_cast<long long>(level.DifficultyLevelFinal) - 1;
    // The last difficulty index the ramp reaches: the final level, cut to the table's end, but
    // never below the start. With 6 durations, start 2 and final 9, this is max(1, min(8, 5)) = 5;
    // with start 3 and final 1 it stays at 2.
    const long long top = std::max(start, std::min(finalLevel, static_cast<long long>(tableSize) - 1));

    bool earlierEnd = true;  // every sequence before this one ends, so this one runs
    bool handsOutParts = false;  // a sequence that runs has a part to lay, so the level starts
    for (std::size_t si = 0; si < level.Sequences.size(); ++si) {
      const LevelSequence& sequence = level.Sequences[si];
      const std::string seqPath = levelPath + "/Sequences/" + std::to_string(si);
      // Must be computed before earlierEnd takes in this sequence, because a sequence that never
      // ends still runs itself and only blocks those after it.
      const bool runs = earlierEnd || si + 1 == level.Sequences.size();  // the final one is jumped to
      earlierEnd = earlierEnd && CanEnd(sequence);
      if (runs && (sequence.Mode == LevelSequence::SEQUENCE::PREDEFINED ? !sequence.PredefinedParts().empty()
                                                                        : !sequence.RandomParts().empty()))
        handsOutParts = true;
      const int mode = static_cast<int>(sequence.Mode);
      if (mode != 0 && mode != 1)
        p.Add("levels", seqPath + "/Mode", "is " + std::to_string(mode) + "; expected RANDOM (0) or PREDEFINED (1)");

      for (std::size_t pi = 0; pi < sequence.PredefinedParts().size(); ++pi)
        CheckHazard(p, "levels", seqPath + "/_predefinedParts/" + std::to_string(pi) + "/Hazard",
                    sequence.PredefinedParts()[pi].Hazard);

      // Only sequences that are really drawn from have to satisfy the reach rules; hazard numbers,
      // weight values and set indices are checked in all of them.
      const bool drawn = runs && sequence.Mode == LevelSequence::SEQUENCE::RANDOM;
      if (drawn && sequence.RandomParts().empty())
        p.Add("levels", seqPath + "/_randomParts", "a RANDOM sequence that can run has no candidates");
      for (std::size_t ci = 0; ci < sequence.RandomParts().size(); ++ci) {
        const LevelPart& part = sequence.RandomParts()[ci];
        const std::string partPath = seqPath + "/_randomParts/" + std::to_string(ci);
        CheckWeights(p, "levels", partPath + "/SpawnChance", part.SpawnChance);
        // Also guards the indexing of setReach below, as the stored index may be negative or too
        // large.
        const bool setExists = part.HazardSet >= 0 && part.HazardSet < static_cast<int>(sets.size());
        if (!setExists)
          p.Add("levels", partPath + "/HazardSet",
                "names hazard set " + std::to_string(part.HazardSet) + ", but there are " +
                    std::to_string(sets.size()) +
                    (sets.empty() ? "" : " (0 to " + std::to_string(sets.size() - 1) + ")"));
        if (!drawn || !rampKnown) continue;
        // Difficulty top is itself an index, so top + 1 weights are needed: with top 5, five
        // weights are reported and six pass.
        if (static_cast<int>(part.SpawnChance.size()) <= top)
          p.Add("levels", partPath + "/SpawnChance",
                "has " + WeightRange(part.SpawnChance.size()) + ", but the ramp of this level reaches difficulty " +
                    std::to_string(top));
        // The strict comparison keeps the first part that reaches the highest difficulty, and that
        // is the one named in the message later.
        if (setExists && top > setReach[static_cast<std::size_t>(part.HazardSet)]) {
          setReach[static_cast<std::size_t>(part.HazardSet)] = static_cast<int>(top);
          setReachedBy[static_cast<std::size_t>(part.HazardSet)] = partPath;
        }
      }
    }
    // A level without sequences was already reported above, so it is left out here.
    if (!level.Sequences.empty() && !handsOutParts)
      p.Add("levels", levelPath + "/Sequences",
            "no sequence that runs has a part to lay; the level would wait at its intro for ever");
  }

  for (std::size_t si = 0; si < sets.size(); ++si) {
    for (std::size_t ei = 0; ei < sets[si].Hazard.size(); ++ei) {
      const HazardSpawnChance& entry = sets[si].Hazard[ei];
      const std::string entryPath = "/sets/" + std::to_string(si) + "/Hazard/" + std::to_string(ei);
      CheckHazard(p, "hazardsets", entryPath + "/Hazard", entry.Hazard);
      CheckWeights(p, "hazardsets", entryPath + "/SpawnChance", entry.SpawnChance);
      // An empty array is accepted here, unlike in a level part. For a set that is not drawn from,
      // setReach is -1 and no size can fall short; for one reached at difficulty 5, four weights
      // are reported.
      if (!entry.SpawnChance.empty() && static_cast<int>(entry.SpawnChance.size()) <= setReach[si])
        p.Add("hazardsets", entryPath + "/SpawnChance",
              "has " + WeightRange(entry.SpawnChance.size()) + ", but the set is drawn from up to difficulty " +
                  std::to_string(setReach[si]) + " (levels at " + setReachedBy[si] + ")");
    }
  }
  return p.list;
}
