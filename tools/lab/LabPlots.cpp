/*
 * Draws five charts from the per-level figures and saves each as a PNG. For each chart DrawPlots
 * settles the top of the y axis, since Chart fixes its scale on construction, then lets a helper
 * draw the marks and saves the result. Most helpers use a level's position in the list as its x
 * slot, which matches the names LevelNames builds from the same list. The herd chart instead puts
 * seconds along x and tells levels apart by colour.
 */
#include "tools/lab/LabPlots.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "tools/lab/Chart.h"

namespace lab {
namespace {

std::vector<std::string> LevelNames(const std::vector<LevelStats>& levels) {
  std::vector<std::string> names;
  // Levels are counted from 0 inside and from 1 on the charts.
  for (const LevelStats& l : levels) names.push_back("L" + std::to_string(l.level + 1));
  return names;
}

// Adding 0.5 before the cut rounds to the nearest whole percent: 0.666 becomes 67%.
std::string Percent(double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%"; }

void WinRate(const std::vector<LevelStats>& levels, Chart& chart) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    chart.Bar(i, 0, levels[i].WinRate() * 100, SeriesColour(2));
    chart.Label(i, levels[i].WinRate() * 100, Percent(levels[i].WinRate()) + " of " + std::to_string(levels[i].runs));
  }
}

void TimeToTarget(const std::vector<LevelStats>& levels, Chart& chart) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Spread& t = levels[i].timeToTarget;
    // Without a single measured time there is no range to draw, so the slot gets a word at the
    // axis instead of a bar at 0 seconds.
    if (t.count == 0) {
      chart.Label(i, 0, "never");
      continue;
    }
    chart.Range(i, t.low, t.median, t.high, SeriesColour(0));
    chart.Label(i, t.high, std::to_string(static_cast<int>(t.median + 0.5)) + " s");
  }
}

void Herd(const std::vector<LevelStats>& levels, Chart& chart) {
  std::vector<std::pair<std::string, Rgb>> legend;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    std::vector<double> low, mid, high;
    // An entry's index is its second of play, because Line and Band place element i at x = i.
    // Levels may have lists of different lengths.
    for (const Spread& s : levels[i].herd) {
      low.push_back(s.low);
      mid.push_back(s.median);
      high.push_back(s.high);
    }
    // The band goes first so that the median line stays on top. Both share the level's colour,
    // which the legend repeats.
    chart.Band(low, high, SeriesColour(i));
    chart.Line(mid, SeriesColour(i));
    legend.push_back({"L" + std::to_string(levels[i].level + 1), SeriesColour(i)});
  }
  chart.Legend(legend);
}

std::vector<std::string> Causes(const std::vector<LevelStats>& levels) {
  // The set merges the causes of the levels and sorts them by name, so a cause has one index, and
  // with it one colour, in the bars and the legend alike.
  std::set<std::string> causes;
  for (const LevelStats& l : levels)
    for (const auto& [cause, n] : l.deaths) causes.insert(cause);
  return {causes.begin(), causes.end()};
}

void Deaths(const std::vector<LevelStats>& levels, Chart& chart) {
  const std::vector<std::string> causes = Causes(levels);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    double from = 0;
    for (std::size_t c = 0; c < causes.size(); ++c) {
      auto it = levels[i].deaths.find(causes[c]);
      if (it == levels[i].deaths.end()) continue;
      // Each piece starts where the last one ended. With 20 runs and 30 and 10 deaths, the pieces
      // span 0 to 1.5 and 1.5 to 2 zombies per run.
      const double to = from + static_cast<double>(it->second) / std::max(1, levels[i].runs);
      chart.Bar(i, from, to, SeriesColour(c));
      from = to;
    }
  }
  std::vector<std::pair<std::string, Rgb>> legend;
  for (std::size_t c = 0; c < causes.size(); ++c) legend.push_back({causes[c], SeriesColour(c)});
  chart.Legend(legend);
}

void Blocks(const std::vector<LevelStats>& levels, Chart& chart) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Spread& b = levels[i].blocksEarned;
    chart.Range(i, b.low, b.median, b.high, SeriesColour(1));
    chart.Label(i, b.high, std::to_string(static_cast<int>(b.median + 0.5)));
  }
}

// Starts from 0, so an empty list gives 0; callers add a constant to keep the axis usable. The
// lambdas passed in capture nothing, which lets them convert to this function pointer.
double MaxOf(const std::vector<LevelStats>& levels, double (*value)(const LevelStats&)) {
  double m = 0;
  for (const LevelStats& l : levels) m = std::max(m, value(l));
  return m;
}

}  // namespace

std::vector<Plot> DrawPlots(const std::vector<LevelStats>& levels, const std::string& folder) {
  const std::vector<std::string> names = LevelNames(levels);
  std::vector<Plot> written;
  auto save = [&](const Chart& chart, const std::string& file, const std::string& title) {
    const std::string path = (std::filesystem::path(folder) / file).string();
    if (chart.WritePng(path))
      written.push_back({file, title});
    else
      std::fprintf(stderr, "bonetide-lab: cannot write %s\n", path.c_str());
  };
  {
    // Each chart lives in its own block, so its surface is freed before the next one is made.
    Chart chart("Win rate per level", "runs won (%)", 100, names);
    WinRate(levels, chart);
    save(chart, "win-rate.png", "Win rate per level");
  }
  {
    const double top = MaxOf(levels, [](const LevelStats& l) { return l.timeToTarget.high; });
    // The headroom leaves space for the label above the highest range: a top of 60 asks for 70,
    // which Chart rounds up to 80. The added 1 covers a top of 0.
    Chart chart("Time to the target size (median, quartiles)", "seconds of play", top * 1.15 + 1, names);
    TimeToTarget(levels, chart);
    save(chart, "time-to-target.png", "Time from the start of play to the target size");
  }
  {
    // Starting both at 1 gives usable axes when no level has herd figures.
    double top = 1, longest = 1;
    for (const LevelStats& l : levels) {
      longest = std::max(longest, static_cast<double>(l.herd.size()));
      for (const Spread& s : l.herd) top = std::max(top, s.high);
    }
    Chart chart("Herd size over time (median, quartile band)", "zombies", top * 1.2, {});
    // Has to come before Herd, which draws at seconds rather than at category slots.
    chart.SetXRange(longest, "seconds of play");
    Herd(levels, chart);
    save(chart, "herd-over-time.png", "Herd size over time, over the runs still playing");
  }
  {
    double top = 0;
    for (const LevelStats& l : levels) {
      double sum = 0;
      for (const auto& [cause, n] : l.deaths) sum += n;
      // The tallest stack sets the scale, so a level's causes are summed first instead of taking
      // the largest single cause.
      top = std::max(top, sum / std::max(1, l.runs));
    }
    Chart chart("Causes of zombie deaths (per run)", "zombies lost per run", top * 1.25 + 0.5, names);
    Deaths(levels, chart);
    if (top == 0) chart.Note("no zombie died");
    save(chart, "death-causes.png", "What killed the herd's zombies, per run");
  }
  {
    const double top = MaxOf(levels, [](const LevelStats& l) { return l.blocksEarned.high; });
    Chart chart("Blocks earned per run (median, quartiles)", "blocks", top * 1.2 + 1, names);
    Blocks(levels, chart);
    save(chart, "blocks.png", "Blocks earned per run");
  }
  return written;
}

}  // namespace lab
