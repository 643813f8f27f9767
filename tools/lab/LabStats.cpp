/*
 * Reads run summaries into RunResults and condenses them into one LevelStats per level and
 * profile. Aggregate groups the runs, collects one sample per figure, and leaves the arithmetic to
 * Spread::Of, Interval::Wilson, TimeToEvent::Quantile and DeathGroups::Of, which keep no state.
 * ProfileRank sets the order of profiles for both Aggregate and ProfilesOf, so tables and other
 * users of the two agree. Frames become seconds at 0.02 s each.
 */
#include "tools/lab/LabStats.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "bot/BotProfile.h"

namespace lab {

// Level, seed and result are required: at() throws when one is absent, and the catch turns that
// into a failure, as it does for a value of the wrong type. The other fields fall back to
// defaults, so a summary without them still loads.
std::optional<RunResult> RunResult::FromSummary(const nlohmann::json& s, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<RunResult> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!s.is_object()) return fail("not a JSON object");
  try {
    RunResult r;
    r.level = s.at("level").get<int>();
    r.seed = s.at("seed").get<unsigned>();
    // An absent profile keeps the default, while one that is there but not a string, such as null,
    // means no bot played.
    if (s.contains("profile")) r.profile = s["profile"].is_string() ? s["profile"].get<std::string>() : "none";
    // A run stopped before play began spent all of its frames on the intro.
    if (s.contains("introSeconds"))
      r.introSeconds = s["introSeconds"].is_number() ? s["introSeconds"].get<double>() : s.value("frames", 0L) * 0.02;
    r.target = s.value("target", 0);
    r.levelCount = s.value("levelCount", 0);
    r.result = s.at("result").get<std::string>();
    if (r.result != "won" && r.result != "lost" && r.result != "unfinished") return fail("unknown result " + r.result);
    if (s.contains("timeToTarget") && s["timeToTarget"].is_number()) r.timeToTarget = s["timeToTarget"].get<double>();
    if (s.contains("playSeconds") && s["playSeconds"].is_number()) r.playSeconds = s["playSeconds"].get<double>();
    r.herd = s.value("herdEverySecond", std::vector<int>{});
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
  // Finds the value at share q of the way through the sorted sample. For 1, 2, 3, 4 and q 0.25 the
  // position is 0.75, so the result lies three quarters of the way from 1 to 2: 1.75. The min
  // keeps the upper neighbour inside the sample, which matters for a single value.
  auto at = [&](double q) {
    const double pos = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(pos));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (pos - static_cast<double>(below)) * (values[above] - values[below]);
  };
  s.low = at(0.25);
  s.median = at(0.5);
  s.high = at(0.75);
  return s;
}

Interval Interval::Wilson(int successes, int trials) {
  // Without trials nothing is known about the share, so the interval is the whole range.
  if (trials <= 0) return {0, 1};
  constexpr double z = 1.959963984540054;
  const double n = trials, p = static_cast<double>(successes) / n, z2 = z * z;
  const double denominator = 1 + z2 / n;
  const double centre = (p + z2 / (2 * n)) / denominator;
  const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / denominator;
  // Rounding could push a bound slightly outside 0 to 1, hence the clamps. Ten wins in ten runs
  // give about 0.72 to 1, where a plain normal interval would have no width.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::optional<double> TimeToEvent::Quantile(std::vector<Run> runs, double share) {
  // Runs that never get there stay at risk to the end; they only ever shrink the estimate.
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.time < b.time; });
  // notYet is the estimated share still without the event. Take runs lost at 5, reached at 10,
  // stopped at 15 and reached at 20. The loss leaves 4 at risk; at 10 notYet falls to 3/4; the
  // stop leaves 2 at risk; at 20 it falls to 3/8. So 62.5 % got there and the median is 20.
  double atRisk = static_cast<double>(runs.size()), notYet = 1;
  for (std::size_t i = 0; i < runs.size();) {
    const double t = runs[i].time;
    int reached = 0, left = 0;
    // Runs with equal times are handled as one step, so a run stopped at t still counts as at risk
    // for those that reached the target at t.
    for (; i < runs.size() && runs[i].time == t; ++i) {
      if (runs[i].reached) ++reached;
      else if (!runs[i].never) ++left;
    }
    if (reached > 0 && atRisk > 0) notYet *= 1 - reached / atRisk;
    // The small tolerance lets a share of exactly one half count in spite of rounding in the
    // product.
    if (1 - notYet >= share - 1e-9 && reached > 0) return t;
    atRisk -= reached + left;
  }
  return std::nullopt;
}

// Causes match by exact name. One that is not listed lands in other and still counts in Total,
// which lowers the pirates' share.
DeathGroups DeathGroups::Of(const std::map<std::string, int>& deaths) {
  DeathGroups g;
  for (const auto& [cause, n] : deaths) {
    if (cause == "fire" || cause == "deadly zone") g.terrain += n;
    else if (cause == "sword" || cause == "bullet" || cause == "bomb") g.pirates += n;
    else g.other += n;
  }
  return g;
}

namespace {

// Presets first, in their order; other names after them, by name.
std::pair<std::size_t, std::string> ProfileRank(const std::string& profile) {
  const std::vector<BotProfile> presets = BotProfile::Presets();
  for (std::size_t i = 0; i < presets.size(); ++i)
    if (presets[i].name == profile) return {i, ""};
  return {presets.size(), profile};
}

}  // namespace

std::vector<std::string> ProfilesOf(const std::vector<LevelStats>& levels) {
  std::vector<std::string> out;
  for (const LevelStats& l : levels)
    if (std::find(out.begin(), out.end(), l.profile) == out.end()) out.push_back(l.profile);
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) { return ProfileRank(a) < ProfileRank(b); });
  return out;
}

std::vector<LevelStats> Aggregate(const std::vector<RunResult>& runs, long capFrames) {
  using Key = std::tuple<int, std::size_t, std::string>;
  std::map<Key, std::vector<const RunResult*>> byLevel;
  for (const RunResult& r : runs) {
    const auto rank = ProfileRank(r.profile);
    // The map sorts by level, then rank, then name, and that gives the result its order. The name
    // is in the key because profiles outside the presets share one rank.
    byLevel[{r.level, rank.first, r.profile}].push_back(&r);
  }
  std::vector<LevelStats> out;
  for (const auto& [key, list] : byLevel) {
    LevelStats st;
    st.level = std::get<0>(key);
    st.profile = std::get<2>(key);
    st.runs = static_cast<int>(list.size());
    std::vector<double> times, play, blocks, ends, caps;
    std::vector<TimeToEvent::Run> reach;
    std::size_t longest = 0;
    for (const RunResult* r : list) {
      st.target = std::max(st.target, r->target);
      if (r->result == "won") ++st.wins;
      else if (r->result == "lost") ++st.losses;
      else ++st.unfinished;
      if (r->Lost() && r->playSeconds <= LevelStats::kEarlySeconds) ++st.earlyLosses;
      // Three cases: a run that reached the target counts at that time even if it was lost later;
      // a lost run never gets there; an unfinished one is only known not to have got there by its
      // last second of play.
      reach.push_back(r->timeToTarget ? TimeToEvent::Run{*r->timeToTarget, true, false}
                                      : TimeToEvent::Run{r->playSeconds, false, r->Lost()});
      // With 30000 frames and an intro of 12 s, 588 s are left for play. The intro differs between
      // runs, so the level shows the median.
      caps.push_back(static_cast<double>(capFrames) * 0.02 - r->introSeconds);
      if (r->timeToTarget) times.push_back(*r->timeToTarget);
      play.push_back(r->playSeconds);
      blocks.push_back(r->blocksEarned);
      ends.push_back(r->herdAtEnd);
      for (const auto& [cause, n] : r->deaths) st.deaths[cause] += n;
      longest = std::max(longest, r->herd.size());
    }
    st.timeToTarget = Spread::Of(times);
    st.winInterval = Interval::Wilson(st.wins, st.runs);
    st.medianTimeToTarget = TimeToEvent::Quantile(reach, 0.5);
    st.capSeconds = Spread::Of(caps).median;
    st.deathGroups = DeathGroups::Of(st.deaths);
    st.playSeconds = Spread::Of(play);
    st.blocksEarned = Spread::Of(blocks);
    st.herdAtEnd = Spread::Of(ends);
    for (std::size_t second = 0; second < longest; ++second) {
      std::vector<double> sizes;
      for (const RunResult* r : list)
        if (second < r->herd.size()) sizes.push_back(r->herd[second]);
      // With 7 runs, 4 still playing keep the curve going (8 against 7) and 3 end it (6 against
      // 7). Later seconds cannot have more runs, so stopping here loses nothing.
      if (2 * sizes.size() < list.size()) break;
      st.herd.push_back(Spread::Of(sizes));
    }
    out.push_back(std::move(st));
  }
  return out;
}

}  // namespace lab
