/*
 * Turns the JSON summaries of runs into checked records and folds those into figures per level.
 * FromSummary builds a record or gives the reason it could not; Aggregate groups records by level
 * and passes each sample of numbers to Spread::Of. Nothing is kept between calls, so the figures
 * depend on the records alone.
 */
#include "tools/lab/LabStats.h"

#include <algorithm>
#include <cmath>

namespace lab {

std::optional<RunResult> RunResult::FromSummary(const nlohmann::json& s, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<RunResult> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!s.is_object()) return fail("not a JSON object");
  // at() throws when a key is missing and value() takes its default; a value of the wrong type
  // throws in both, and every such throw ends in the catch below.
  try {
    RunResult r;
    r.level = s.at("level").get<int>();
    r.seed = s.at("seed").get<unsigned>();
    r.target = s.value("target", 0);
    r.levelCount = s.value("levelCount", 0);
    r.result = s.at("result").get<std::string>();
    if (r.result != "won" && r.result != "lost" && r.result != "unfinished") return fail("unknown result " + r.result);
    // A null or missing time leaves the optional empty, so Aggregate keeps the run out of the time
    // sample instead of counting a zero.
    if (s.contains("timeToTarget") && s["timeToTarget"].is_number()) r.timeToTarget = s["timeToTarget"].get<double>();
    if (s.contains("playSeconds") && s["playSeconds"].is_number()) r.playSeconds = s["playSeconds"].get<double>();
    r.herd = s.value("herdEverySecond", std::vector<int>{});
    // Needs herd read first, since its last sample is the default.
    r.herdAtEnd = s.value("herdAtEnd", r.herd.empty() ? 0 : r.herd.back());
    r.deaths = s.value("deaths", std::map<std::string, int>{});
    r.blocksEarned = s.value("blocksEarned", 0);
    r.blocksSpent = s.value("blocksSpent", 0);
    r.score = s.value("score", 0);
    return r;
  } catch (const nlohmann::json::exception& e) {
    return fail(e.what());
  }
}

Spread Spread::Of(std::vector<double> values) {
  Spread s;
  s.count = static_cast<int>(values.size());
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  auto at = [&](double q) {
    // A fractional index: for 10, 20, 30, 40 the low quartile is at 0.75, giving 17.5, and the
    // median at 1.5, giving 25.
    const double pos = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(pos));
    // Keeps the upper neighbour inside the sample at the last value, or when there is just one.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (pos - static_cast<double>(below)) * (values[above] - values[below]);
  };
  s.low = at(0.25);
  s.median = at(0.5);
  s.high = at(0.75);
  return s;
}

std::vector<LevelStats> Aggregate(const std::vector<RunResult>& runs) {
  // Holds pointers into runs, which must stay unchanged meanwhile; the map's key order gives the
  // level order of the result.
  std::map<int, std::vector<const RunResult*>> byLevel;
  for (const RunResult& r : runs) byLevel[r.level].push_back(&r);
  std::vector<LevelStats> out;
  for (const auto& [level, list] : byLevel) {
    LevelStats st;
    st.level = level;
    st.runs = static_cast<int>(list.size());
    std::vector<double> times, play, blocks, ends;
    std::size_t longest = 0;
    for (const RunResult* r : list) {
      st.target = std::max(st.target, r->target);
      if (r->result == "won") ++st.wins;
      else if (r->result == "lost") ++st.losses;
      else ++st.unfinished;
      if (r->timeToTarget) times.push_back(*r->timeToTarget);
      play.push_back(r->playSeconds);
      blocks.push_back(r->blocksEarned);
      ends.push_back(r->herdAtEnd);
      for (const auto& [cause, n] : r->deaths) st.deaths[cause] += n;
      longest = std::max(longest, r->herd.size());
    }
    st.timeToTarget = Spread::Of(times);
    st.playSeconds = Spread::Of(play);
    st.blocksEarned = Spread::Of(blocks);
    st.herdAtEnd = Spread::Of(ends);
    for (std::size_t second = 0; second < longest; ++second) {
      std::vector<double> sizes;
      for (const RunResult* r : list)
        if (second < r->herd.size()) sizes.push_back(r->herd[second]);
      // Of 5 runs, 3 still playing carry on (6 against 5) and 2 end the curve (4 against 5).
      // Stopping is enough, as the number still playing can only fall with later seconds.
      if (2 * sizes.size() < list.size()) break;
      st.herd.push_back(Spread::Of(sizes));
    }
    out.push_back(std::move(st));
  }
  return out;
}

}  // namespace lab
