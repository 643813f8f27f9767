/*
 * Turns the per-level figures into PNG charts and returns a list of those that were written.
 * DrawPlots first indexes the figures in a Layout, which gives each level a slot and each profile
 * a fixed place and colour within it. Each chart then gets an axis sized from its largest figure,
 * is filled by a helper or in place, and is saved. Small herd charts, one per level, come last and
 * share their axes.
 */
#include "tools/lab/LabPlots.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "tools/lab/Chart.h"

namespace lab {
namespace {

// The figures laid out for the charts: one slot per level, one mark per profile in it.
struct Layout {
  std::vector<int> levels;             // in order
  std::vector<std::string> profiles;   // in order
  // Points into the vector given to the constructor, which must outlive this Layout and not be
  // resized meanwhile.
  std::map<std::pair<int, std::string>, const LevelStats*> at;

  explicit Layout(const std::vector<LevelStats>& stats) : profiles(ProfilesOf(stats)) {
    for (const LevelStats& l : stats) {
      // Compares only with the last level, so the figures of one level must stand together;
      // otherwise it would get two slots.
      if (levels.empty() || levels.back() != l.level) levels.push_back(l.level);
      at[{l.level, l.profile}] = &l;
    }
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int l : levels) names.push_back("L" + std::to_string(l + 1));
    return names;
  }
  // Calls f(slot, offset, share of the slot for one mark, profile index, figures).
  template <class F>
  void Each(F f) const {
    // The marks share 80 % of the slot, leaving a gap between levels. Two profiles get width 0.4
    // each at offsets -0.2 and 0.2, filling -0.4 to 0.4. A level and profile pair without figures
    // is skipped and leaves its place empty.
    const double width = 0.8 / static_cast<double>(std::max<std::size_t>(1, profiles.size()));
    for (std::size_t slot = 0; slot < levels.size(); ++slot)
      for (std::size_t p = 0; p < profiles.size(); ++p)
        if (auto it = at.find({levels[slot], profiles[p]}); it != at.end())
          f(slot, Chart::Offset(p, profiles.size()) * 0.8, width, p, *it->second);
  }
  std::vector<std::pair<std::string, Rgb>> Legend() const {
    std::vector<std::pair<std::string, Rgb>> legend;
    for (std::size_t p = 0; p < profiles.size(); ++p) legend.push_back({profiles[p], SeriesColour(p)});
    return legend;
  }
  double LabelSize() const { return profiles.size() > 2 ? 9 : 12; }
  // "s" for strong, "s-n" for strong-nocards: a profile's name in a bar's width.
  std::string Initials(std::size_t p) const {
    std::string out;
    bool start = true;
    // start is true at the first letter and after each dash, so "strong-nocards" keeps "s", then
    // "-", then "n".
    for (char c : profiles[p]) {
      if (start && c != '-') out += c;
      if (c == '-') out += c;
      start = c == '-';
    }
    return out;
  }
};

// Adding 0.5 before the cut rounds to the nearest whole: 0.956 becomes "96%".
std::string Percent(double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%"; }

void WinRate(const Layout& layout, Chart& chart) {
  layout.Each([&](std::size_t slot, double offset, double width, std::size_t p, const LevelStats& l) {
    chart.Bar(slot, 0, l.WinRate() * 100, SeriesColour(p), width * 0.9, offset);
    chart.Whisker(slot, l.winInterval.low * 100, l.winInterval.high * 100, offset);
    // The label sits above the whisker's upper end, and is drawn only for a single profile, where
    // it has the slot to itself.
    if (layout.profiles.size() == 1) chart.Label(slot, l.winInterval.high * 100, Percent(l.WinRate()) + " of " + std::to_string(l.runs));
  });
  if (layout.profiles.size() > 1) chart.Legend(layout.Legend());
}

void TimeToTarget(const Layout& layout, Chart& chart) {
  layout.Each([&](std::size_t slot, double offset, double width, std::size_t p, const LevelStats& l) {
    // Without a median there is no bar height, so the text on the axis keeps a missing figure from
    // looking like zero seconds.
    if (!l.medianTimeToTarget) {
      chart.Label(slot, 0, "n/r", offset, layout.LabelSize());
      return;
    }
    chart.Bar(slot, 0, *l.medianTimeToTarget, SeriesColour(p), width * 0.9, offset);
    chart.Label(slot, *l.medianTimeToTarget, std::to_string(static_cast<int>(*l.medianTimeToTarget + 0.5)), offset,
                layout.LabelSize());
  });
  chart.Legend(layout.Legend());
}

void Deaths(const Layout& layout, Chart& chart) {
  const Rgb terrain{0.80, 0.45, 0.10}, pirates{0.20, 0.35, 0.75}, other{0.6, 0.6, 0.6};
  layout.Each([&](std::size_t slot, double offset, double width, std::size_t p, const LevelStats& l) {
    const double runs = std::max(1, l.runs);
    // from is the top of the stack so far. With 10 runs, 20 terrain deaths and 5 by pirates, the
    // bars span 0 to 2 and 2 to 2.5, and the initials go above 2.5.
    double from = 0;
    for (const auto& [n, colour] : {std::pair{l.deathGroups.terrain, terrain}, std::pair{l.deathGroups.pirates, pirates},
                                    std::pair{l.deathGroups.other, other}}) {
      if (n == 0) continue;
      chart.Bar(slot, from, from + n / runs, colour, width * 0.9, offset);
      from += n / runs;
    }
    // The bars share two colours: each says whose it is.
    if (layout.profiles.size() > 1) chart.Label(slot, from, layout.Initials(p), offset, 9);
  });
  std::vector<std::pair<std::string, Rgb>> legend = {
      {"terrain (fire, deadly zones)", terrain}, {"pirates (swords, bullets, bombs)", pirates}, {"other", other}};
  if (layout.profiles.size() > 1) {
    std::string key;
    for (std::size_t p = 0; p < layout.profiles.size(); ++p)
      key += (key.empty() ? "" : ", ") + layout.Initials(p) + ": " + layout.profiles[p];
    // The white swatch vanishes on the white background, so this entry reads as plain text, such
    // as "s: strong, w: weak".
    legend.push_back({key, {1, 1, 1}});
  }
  chart.Legend(legend);
}

void Blocks(const Layout& layout, Chart& chart) {
  layout.Each([&](std::size_t slot, double offset, double width, std::size_t p, const LevelStats& l) {
    const Spread& b = l.blocksEarned;
    chart.Range(slot, b.low, b.median, b.high, SeriesColour(p), width * 0.8, offset);
  });
  chart.Legend(layout.Legend());
}

}  // namespace

std::vector<Plot> DrawPlots(const std::vector<LevelStats>& levels, const std::string& folder) {
  // Holds pointers into levels, which stays unchanged for the whole call.
  const Layout layout(levels);
  const std::vector<std::string> names = layout.Names();
  const std::string each = layout.profiles.size() > 1 ? " (per profile)" : "";
  std::vector<Plot> written;
  // Only files that were really written enter the result. A failed one is reported on stderr and
  // the remaining charts are still drawn.
  auto save = [&](const Chart& chart, const std::string& file, const std::string& title, bool small = false) {
    const std::string path = (std::filesystem::path(folder) / file).string();
    if (chart.WritePng(path))
      written.push_back({file, title, small});
    else
      std::fprintf(stderr, "bonetide-lab: cannot write %s\n", path.c_str());
  };
  auto top = [&](double (*value)(const LevelStats&)) {
    // Starting from 0 gives an empty list, or one without any figures, a top of 0.
    double m = 0;
    for (const LevelStats& l : levels) m = std::max(m, value(l));
    return m;
  };
  {
    Chart chart("Win rate per level, 95 % interval" + each, "runs won (%)", 100, names);
    WinRate(layout, chart);
    save(chart, "win-rate.png", "Win rate per level, with its 95 % interval");
  }
  {
    // A level that has no median counts as 0 here. The 15 % and the extra 1 leave room for the
    // numbers above the bars and keep the axis from collapsing when the top is 0.
    const double t = top([](const LevelStats& l) { return l.medianTimeToTarget.value_or(0); });
    Chart chart("Median time to the target size over all runs" + each, "seconds of play", t * 1.15 + 1, names);
    TimeToTarget(layout, chart);
    save(chart, "time-to-target.png",
         "Median time from the start of play to the target size, over all runs (n/r: not reached by half of them)");
  }
  {
    // Scaled per run like the stacked bars, so both use the same unit. A top of 2.5 asks for
    // 3.625, which the chart rounds up to 4.
    const double t = top([](const LevelStats& l) { return static_cast<double>(l.deathGroups.Total()) / std::max(1, l.runs); });
    Chart chart("Zombie deaths per run by cause" + each, "zombies lost per run", t * 1.25 + 0.5, names);
    Deaths(layout, chart);
    if (t == 0) chart.Note("no zombie died");
    save(chart, "death-causes.png", "What killed the herd's zombies, per run");
  }
  {
    const double t = top([](const LevelStats& l) { return l.blocksEarned.high; });
    Chart chart("Blocks earned per run (median, quartiles)" + each, "blocks", t * 1.2 + 1, names);
    Blocks(layout, chart);
    save(chart, "blocks.png", "Blocks earned per run");
  }
  // The herd over time: one small chart per level, one line per profile, on shared axes so
  // that levels compare at a glance.
  double herdTop = 1, longest = 1;
  // Both maxima start at 1, so the axes have a usable range even without herd samples. Only
  // medians and targets count, as nothing else is drawn on these charts. A herd's sample count
  // serves as its length in seconds.
  for (const LevelStats& l : levels) {
    longest = std::max(longest, static_cast<double>(l.herd.size()));
    herdTop = std::max(herdTop, static_cast<double>(l.target));
    for (const Spread& s : l.herd) herdTop = std::max(herdTop, s.median);
  }
  for (int level : layout.levels) {
    const std::string name = "L" + std::to_string(level + 1);
    Chart chart("Level " + std::to_string(level + 1), "zombies", herdTop * 1.15, {}, Chart::kSmallWidth,
                Chart::kSmallHeight);
    // Must come before the lines: it makes X read sample indexes as seconds on the common axis, so
    // a shorter herd ends partway across.
    chart.SetXRange(longest, "seconds of play");
    // The highest target among the level's profiles gets the dashed line; if it stays 0, no line
    // is drawn.
    int target = 0;
    for (std::size_t p = 0; p < layout.profiles.size(); ++p) {
      auto it = layout.at.find({level, layout.profiles[p]});
      if (it == layout.at.end()) continue;
      target = std::max(target, it->second->target);
      std::vector<double> median;
      for (const Spread& s : it->second->herd) median.push_back(s.median);
      chart.Line(median, SeriesColour(p));
    }
    if (target > 0) chart.HLine(target, {0.3, 0.3, 0.3}, "target " + std::to_string(target));
    chart.Legend(layout.Legend());
    save(chart, "herd-" + name + ".png", "Herd size over time on level " + std::to_string(level + 1), true);
  }
  return written;
}

}  // namespace lab
